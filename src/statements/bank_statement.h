// The rows of a bank statement read as dated, signed amounts with their descriptions: the
// columns found by their header names (statement_columns) or given by number, the date
// order and the decimal separator found from the whole file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book/money.h"
#include "platform/civil_date.h"
#include "statements/statement_dates.h"

namespace lw {

struct StatementOptions {
  // From 1: date, description, amount; or date, description, debit, credit.
  std::vector<int> columns;
  std::optional<DateOrder> dateOrder;
  std::string encoding;  // the charset, as iconv names it; none for UTF-8 or Windows-1252
  bool negate = false;   // every amount's sign turned: a card's charges written above zero
};

struct StatementRow {
  int line = 0;
  CivilDate date;
  Money amount;                  // income above zero, an expense below
  std::string_view description;  // UTF-8, blanks around it dropped; in the statement's bytes
};

// Why a row is left out: it does not read, or the plan finds it dated in another year or
// with no category to take, which each way of importing tells in words of its own.
enum class BadRowKind { kUnread, kNoCategory };

struct BadRow {
  int line = 0;
  std::string reason;
  BadRowKind kind = BadRowKind::kUnread;
};

struct Statement {
  std::vector<StatementRow> rows;
  std::vector<BadRow> bad;
  int pending = 0;                                  // rows the bank has not booked yet, left out
  std::shared_ptr<const std::string> descriptions;  // keeps the rows' descriptions
  int headerLine = 0;           // the header's line, whatever stands before it passed over
  std::vector<int> passedOver;  // the lines of totals, balances and titles among the rows
};

// Reads the statement file's bytes. A file that cannot be read as a statement at all (no
// columns to take, dates that read both ways, a quoted field that never ends, binary data)
// raises ImportRefusal; rows that do not read are listed in `bad`. An amount beside a debit
// mark goes out, beside a credit mark comes in.
Statement ReadStatement(std::string_view bytes, const StatementOptions& options);

}  // namespace lw
