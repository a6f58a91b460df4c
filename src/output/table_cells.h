// The cells that the command-line tables share: a right-aligned column of the text
// table and a quoted field of the comma-delimited form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "book/money.h"
#include "output/report_selection.h"

namespace lw {

// The month of a whole entry record as EntryMonth reads its date, which lies before the
// code: the tables take it for every entry of a year.
inline int RecordMonth(const char* record, char dateOrder) {
  return EntryMonth(std::string_view(record, EntryRecord::kCodeAt), dateOrder);
}

// A row's code and sixteen-character name as the text tables begin it, in UTF-8.
std::string RowLabel(std::string_view code, std::string_view name);

// Whole units, halves to even, "-" in front of a value that is below zero after rounding,
// thousands grouped; the overflow mark for a sum past the range of an amount.
std::string WholeUnits(std::optional<Money> value);
std::string WholeUnits(const MoneySum& sum);

// One blank and `text` right-aligned in `width`, or " %" and the whole text when it is
// wider (the overflow mark has its "%" already).
void AppendCell(std::string& line, const std::string& text, std::size_t width);

// A code page 437 text trimmed of blanks as a quoted UTF-8 field, double quotes blanked.
std::string CsvField(std::string_view cp437);

}  // namespace lw
