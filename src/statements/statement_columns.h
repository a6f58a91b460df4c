// The columns of a bank statement: found by the names of its header row, in the languages
// banks write them, or given by number.
#pragma once

#include <cstddef>
#include <vector>

#include "statements/bank_csv.h"

namespace lw {

constexpr int kNoColumn = -1;

// Columns from 0, kNoColumn where the statement has none.
struct StatementColumns {
  int date = kNoColumn;
  int description = kNoColumn;  // the text of the row: a description, memo or details
  int name = kNoColumn;         // the other party, written before the text
  int amount = kNoColumn;
  int debit = kNoColumn;
  int credit = kNoColumn;
  int sign = kNoColumn;      // debit or credit marks for the amount
  int currency = kNoColumn;  // the same code on every row: one book keeps one currency
  // A transaction type in place of marks: a sign only when it holds nothing but marks.
  bool signByType = false;

  // How many fields a row holds when it reaches every column taken.
  std::size_t FieldsNeeded() const;
};

struct StatementHeader {
  std::size_t row = 0;  // in the table's rows
  StatementColumns columns;
};

// The header: the first row of the first rows that names a date and an amount (or a debit
// and a credit column). Refused with the headers found when there is none, when it names
// no description, or when the name of a column taken stands twice.
StatementHeader FindHeader(const CsvTable& table);

// From 1: date, description, amount; or date, description, debit, credit.
StatementColumns ColumnsByNumber(const std::vector<int>& numbers);

}  // namespace lw
