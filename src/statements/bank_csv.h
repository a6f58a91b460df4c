// A bank statement's CSV text split into rows of fields, each row with the line it begins
// on, the delimiter found.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "statements/import_refusal.h"

namespace lw {

struct CsvRow {
  int line = 0;           // the line it begins on, from 1
  std::size_t first = 0;  // its first field in its table
  std::size_t count = 0;  // how many fields it has
};

// Rows of fields, the bytes of every field kept end to end in one buffer rather than a
// string each: a statement has tens of thousands of them.
struct CsvTable {
  std::vector<CsvRow> rows;
  // The fields' bytes, UTF-8, blanks around unquoted ones dropped; shared with what keeps
  // views into them, and not changed once the table is read.
  std::shared_ptr<std::string> bytes = std::make_shared<std::string>();
  // Where each is in `bytes`, its offset and size: a statement's bytes, within 64 MB before
  // they are made UTF-8, need no more than 32 bits.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> fields;

  // Field `column` (from 0) of `row`; empty when the row has fewer. Here, to be inlined:
  // it runs several times for every row of a statement.
  std::string_view Field(const CsvRow& row, int column) const {
    if (column < 0 || static_cast<std::size_t>(column) >= row.count) return {};
    const auto [at, size] = fields[row.first + static_cast<std::size_t>(column)];
    return {bytes->data() + at, size};
  }
  std::vector<std::string> Fields(const CsvRow& row) const;
};

// ';', tab or ',': the one that splits the most of the first lines that hold anything into
// the same number of fields, outside quotes (a preamble and the text of the rows split
// otherwise); of equal ones the one of more fields. ',' when none is found.
char FindDelimiter(std::string_view text);

// The rows of UTF-8 `text`: quoted fields may hold delimiters, doubled quotes and line
// ends; blanks around a delimiter are dropped (" ; "); empty lines are left out; fields in
// formula quoting (="...") are unquoted; a quote out of place is text; a quoted field that
// never ends is refused with its line. Line ends are LF (UnifyLineEnds).
CsvTable SplitCsvRows(std::string_view text, char delimiter);

}  // namespace lw
