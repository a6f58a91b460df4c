// CSV rows through libcsv, which reports every line end outside quotes, so that every row
// knows its line.
#include "statements/bank_csv.h"

#include <csv.h>

#include <algorithm>

#include "platform/cp437.h"

namespace lw {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char c : bytes) AppendUtf8(out, static_cast<unsigned char>(c));
  return out;
}

constexpr bool IsControlByte(unsigned char byte) {
  return ((byte < 0x20) & (byte != '\t') & (byte != '\r') & (byte != '\n')) | (byte == 0x7F);
}

struct RowCollector {
  CsvTable table;
  std::size_t rowFirst = 0;  // the first field of the row being read
  int line = 1;              // the line the next row begins on
};

void TakeField(void* data, std::size_t size, void* context) {
  auto& collector = *static_cast<RowCollector*>(context);
  std::string& bytes = *collector.table.bytes;
  collector.table.fields.emplace_back(bytes.size(), data == nullptr ? 0 : size);
  bytes.append(static_cast<const char*>(data), data == nullptr ? 0 : size);
}

// Called for every line end outside quotes, so empty rows come too and are left out.
void TakeRow(int end, void* context) {
  auto& collector = *static_cast<RowCollector*>(context);
  CsvTable& table = collector.table;
  if (table.fields.size() > collector.rowFirst) {
    table.rows.push_back(
        {collector.line, collector.rowFirst, table.fields.size() - collector.rowFirst});
    // Its fields' bytes are the last ones taken: the line ends in its quoted fields.
    const std::string_view rowBytes =
        std::string_view(*table.bytes).substr(table.fields[collector.rowFirst].first);
    if (rowBytes.find('\n') != std::string_view::npos) {
      collector.line += static_cast<int>(std::count(rowBytes.begin(), rowBytes.end(), '\n'));
    }
    collector.rowFirst = table.fields.size();
  }
  if (end == '\n') ++collector.line;
}

class CsvParser {
 public:
  explicit CsvParser(char delimiter) {
    if (csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL) != 0) {
      throw ImportRefusal(0, "the CSV reader could not start");
    }
    csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
  }
  CsvParser(const CsvParser&) = delete;
  CsvParser& operator=(const CsvParser&) = delete;
  ~CsvParser() { csv_free(&parser_); }

  void Feed(std::string_view text, RowCollector& collector) {
    const std::size_t read =
        csv_parse(&parser_, text.data(), text.size(), TakeField, TakeRow, &collector);
    if (read != text.size()) {
      Refuse(1 + static_cast<int>(std::count(text.begin(), text.begin() + read, '\n')));
    }
  }
  void Finish(RowCollector& collector) {
    // A field still open at the end is in the row that began after the last line end.
    if (csv_fini(&parser_, TakeField, TakeRow, &collector) != 0) Refuse(collector.line);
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

bool CheckTextBytes(std::string_view text) {
  // The first pass has no way out early, and takes the bytes in blocks of a fixed size,
  // which the compiler turns into vector instructions: a statement is megabytes long.
  constexpr std::size_t kBlock = 64;
  unsigned char high = 0;
  unsigned char control = 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t i = 0;
  for (; i + kBlock <= text.size(); i += kBlock) {
    for (std::size_t k = 0; k < kBlock; ++k) {
      high |= bytes[i + k];
      control |= static_cast<unsigned char>(IsControlByte(bytes[i + k]));
    }
  }
  for (; i < text.size(); ++i) {
    high |= bytes[i];
    control |= static_cast<unsigned char>(IsControlByte(bytes[i]));
  }
  if (control != 0) {
    const auto at = std::find_if(text.begin(), text.end(), [](char c) {
      return IsControlByte(static_cast<unsigned char>(c));
    });
    const auto line = 1 + std::count(text.begin(), at, '\n');
    throw ImportRefusal(static_cast<int>(line),
                        "binary data (a byte " + std::to_string(static_cast<unsigned char>(*at)) +
                            "), not the text of a statement");
  }
  return (high & 0x80) != 0;
}

std::string DecodeStatementText(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    throw ImportRefusal(1, "UTF-16 text; save the statement as UTF-8 or Latin-1");
  }
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  const bool beyondAscii = CheckTextBytes(bytes);
  return !beyondAscii || IsValidUtf8(bytes) ? std::string(bytes) : Latin1ToUtf8(bytes);
}

char FindDelimiter(std::string_view text) {
  int commas = 0;
  int semicolons = 0;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' && commas + semicolons > 0) break;
    if (c == ',') ++commas;
    if (c == ';') ++semicolons;
  }
  return semicolons > commas ? ';' : ',';
}

std::vector<std::string> CsvTable::Fields(const CsvRow& row) const {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < row.count; ++i) out.emplace_back(Field(row, static_cast<int>(i)));
  return out;
}

CsvTable SplitCsvRows(std::string_view text, char delimiter) {
  RowCollector collector;
  // Unquoting only drops bytes, so the fields fit in the text's size.
  collector.table.bytes->reserve(text.size());
  CsvParser parser(delimiter);
  parser.Feed(text, collector);
  parser.Finish(collector);
  return std::move(collector.table);
}

}  // namespace lw
