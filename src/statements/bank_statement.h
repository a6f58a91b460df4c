// The rows of a bank statement read as dated, signed amounts with their descriptions: the
// columns found by their header names or given by number, the date order and the decimal
// separator found from the whole file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book/money.h"
#include "platform/civil_date.h"

namespace lw {

enum class DateOrder { kYmd, kMdy, kDmy };

struct StatementOptions {
  // From 1: date, description, amount; or date, description, debit, credit.
  std::vector<int> columns;
  std::optional<DateOrder> dateOrder;
};

struct StatementRow {
  int line = 0;
  CivilDate date;
  Money amount;                  // income above zero, an expense below
  std::string_view description;  // UTF-8, blanks around it dropped; in the statement's bytes
};

// Why a row is left out: it does not read, or the plan finds it dated in another year or
// with no category to take, which each way of importing tells in words of its own.
enum class BadRowKind { kUnread, kOtherYear, kNoCategory };

struct BadRow {
  int line = 0;
  std::string reason;
  BadRowKind kind = BadRowKind::kUnread;
};

struct Statement {
  std::vector<StatementRow> rows;
  std::vector<BadRow> bad;
  std::shared_ptr<const std::string> descriptions;  // keeps the rows' descriptions
};

// "ymd", "mdy" or "dmy".
std::optional<DateOrder> ParseDateOrder(std::string_view text);

// Reads the statement file's bytes. A file that cannot be read as a statement at all (no
// columns to take, dates that read both ways, broken quoting, binary data) raises
// ImportRefusal; rows that do not read are listed in `bad`.
Statement ReadStatement(std::string_view bytes, const StatementOptions& options);

// An amount as banks write it: a sign in front or behind, or parentheses; a currency
// symbol or code at either end; thousands grouped by '.', ',', blanks or apostrophes.
// `decimalSeparator` decides a lone separator followed by three digits.
std::optional<Money> ReadBankAmount(std::string_view text, char decimalSeparator);

}  // namespace lw
