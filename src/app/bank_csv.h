// A bank statement's CSV text split into rows of fields, each row with the line it begins
// on: the bytes decoded (UTF-8 when valid, Latin-1 otherwise), the delimiter found.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

// Input that cannot be imported, with the line of the statement or rules file it is on
// (0 when it concerns the whole file).
class ImportRefusal : public std::runtime_error {
 public:
  ImportRefusal(int lineIn, const std::string& message)
      : std::runtime_error(message), line(lineIn) {}
  int line;
};

struct CsvRow {
  int line = 0;                     // the line it begins on, from 1
  std::vector<std::string> fields;  // UTF-8, blanks around them dropped
};

// The file's bytes as UTF-8: a byte order mark dropped, text that is not valid UTF-8 read
// as Latin-1. Zero bytes and other control characters are refused with their line.
std::string DecodeStatementText(std::string_view bytes);

// ';' when the first line that holds anything has more semicolons than commas outside
// quotes, ',' otherwise.
char FindDelimiter(std::string_view text);

// The rows of UTF-8 `text`: quoted fields may hold delimiters, doubled quotes and line
// ends; empty lines are left out; a quote out of place is refused with its line.
std::vector<CsvRow> SplitCsvRows(std::string_view text, char delimiter);

}  // namespace lw
