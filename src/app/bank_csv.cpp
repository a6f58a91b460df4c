// CSV rows through libcsv, fed one line at a time so that every row knows its line.
#include "app/bank_csv.h"

#include <csv.h>

#include <algorithm>

#include "platform/cp437.h"

namespace lw {

namespace {

// Turns the bytes of a statement into rows of fields, each with the line it starts on.
// DecodeStatementText makes UTF-8 of the bytes or refuses them, FindDelimiter picks comma or
// semicolon, and SplitCsvRows feeds the text to libcsv. The parser reports fields and rows through
// two callbacks that share one RowCollector, whose line number has to be kept in step with the
// feeding. Input that cannot be read ends in an ImportRefusal.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  // A Latin-1 byte has the same number as its Unicode character, so 0xE9 is appended as U+00E9,
  // two bytes in UTF-8. The cast keeps such bytes from turning negative.
  for (const char c : bytes) AppendUtf8(out, static_cast<unsigned char>(c));
  return out;
}

// Refuses zero bytes and the other control characters but tab and the line ends, naming
// the line of the first; true when a byte above ASCII is found.
bool CheckTextBytes(std::string_view text) {
  unsigned char high = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    high |= byte;
    if ((byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7F) {
      const auto line =
          1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(i), '\n');
      throw ImportRefusal(static_cast<int>(line), "binary data (a byte " + std::to_string(byte) +
                                                      "), not the text of a statement");
    }
  }
  return (high & 0x80) != 0;
}

struct RowCollector {
  std::vector<CsvRow> rows;
  std::vector<std::string> fields;
  int line = 1;         // the line being fed
  int fieldLines = 0;   // line ends inside the quoted fields of the row so far
  int lastRowLine = 0;  // the line the last whole row ended on
};

// libcsv calls this at the end of a field. The bytes are copied because they lie in the parser's
// own buffer, which the next field overwrites.
void TakeField(void* data, std::size_t size, void* context) {
  auto& collector = *static_cast<RowCollector*>(context);
  std::string field(static_cast<const char*>(data), data == nullptr ? 0 : size);
  if (field.find('\n') != std::string::npos) {
    collector.fieldLines += static_cast<int>(std::count(field.begin(), field.end(), '\n'));
  }
  collector.fields.push_back(std::move(field));
}

void TakeRow(int, void* context) {
  auto& collector = *static_cast<RowCollector*>(context);
  const std::size_t width = collector.fields.size();
  collector.rows.push_back({collector.line - collector.fieldLines, std::move(collector.fields)});
  collector.fields.clear();
  // Moving the fields out gave their storage away, so room is made for a next row of the same
  // width.
  collector.fields.reserve(width);
  collector.fieldLines = 0;
  collector.lastRowLine = collector.line;
}

class CsvParser {
 public:
  explicit CsvParser(char delimiter) {
    // CSV_STRICT makes a misplaced quote an error, and CSV_STRICT_FINI does the same for a quoted
    // field still open at the end. Refuse depends on both.
    if (csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) != 0) {
      throw ImportRefusal(0, "the CSV reader could not start");
    }
    csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
  }
  // The parser owns a buffer that csv_free releases, so a copy would release it twice.
  CsvParser(const CsvParser&) = delete;
  CsvParser& operator=(const CsvParser&) = delete;
  ~CsvParser() { csv_free(&parser_); }

  void Feed(std::string_view bytes, RowCollector& collector) {
    // csv_parse returns the number of bytes it handled, and fewer than it was given means it
    // stopped at an error.
    if (csv_parse(&parser_, bytes.data(), bytes.size(), TakeField, TakeRow, &collector) !=
        bytes.size()) {
      Refuse(collector.line);
    }
  }
  void Finish(RowCollector& collector) {
    if (csv_fini(&parser_, TakeField, TakeRow, &collector) != 0) {
      // A field still open at the end began after the last whole row.
      Refuse(collector.lastRowLine + 1);
    }
  }

 private:
  [[noreturn]] void Refuse(int line) {
    if (csv_error(&parser_) == CSV_EPARSE) {
      throw ImportRefusal(line, "a quote out of place, or a quoted field that never ends");
    }
    throw ImportRefusal(line, csv_strerror(csv_error(&parser_)));
  }
  csv_parser parser_{};
};

}  // namespace

std::string DecodeStatementText(std::string_view bytes) {
  // This comes before the byte check, which would refuse most UTF-16 as binary data because of its
  // zero bytes and hide the real reason.
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    throw ImportRefusal(1, "UTF-16 text; save the statement as UTF-8 or Latin-1");
  }
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  const bool beyondAscii = CheckTextBytes(bytes);
  // Valid UTF-8 is kept as it is, and anything else with high bytes is read as Latin-1, where no
  // byte sequence is invalid.
  return !beyondAscii || IsValidUtf8(bytes) ? std::string(bytes) : Latin1ToUtf8(bytes);
}

// Counts both characters outside quotes on the first line that has either, so title lines without
// them are passed over. A line like 1,5;x;y has one comma and two semicolons and gives the
// semicolon; a tie gives the comma.
char FindDelimiter(std::string_view text) {
  int commas = 0;
  int semicolons = 0;
  bool quoted = false;
  for (const char c : text) {
    // A doubled quote inside a quoted field flips the state twice and so leaves it unchanged.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' && commas + semicolons > 0) break;
    if (c == ',') ++commas;
    if (c == ';') ++semicolons;
  }
  return semicolons > commas ? ';' : ',';
}

std::vector<CsvRow> SplitCsvRows(std::string_view text, char delimiter) {
  RowCollector collector;
  CsvParser parser(delimiter);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
    parser.Feed(text.substr(0, length), collector);
    text.remove_prefix(length);
    // The number goes up only after the line is fed, so the callbacks see the line being read. A
    // last line without an LF keeps its number for Finish.
    if (end != std::string_view::npos) ++collector.line;
  }
  // A last row without a line end is delivered only here, through the same callbacks.
  parser.Finish(collector);
  return std::move(collector.rows);
}

}  // namespace lw
