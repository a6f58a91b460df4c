// CSV rows through libcsv, which reports every line end outside quotes, so that every row
// knows its line.
#include "statements/bank_csv.h"

#include <csv.h>

#include <algorithm>

namespace lw {

namespace {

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
