// CSV rows through libcsv, which reports every line end outside quotes, so that every row
// knows its line.
#include "statements/bank_csv.h"

#include <csv.h>

#include <algorithm>
#include <array>

namespace lw {

namespace {

// Of equal scores the first: a decimal comma is more common than a semicolon in a text.
constexpr std::array kDelimiters = {';', '\t', ','};
// Enough lines to see past a preamble of account, period and balances into the rows.
constexpr int kLinesSampled = 50;

// How many lines hold each number of one delimiter.
class FieldCounts {
 public:
  void Add(int delimiters) {
    if (delimiters == 0) return;
    const auto found =
        std::find_if(counts_.begin(), counts_.end(),
                     [delimiters](const auto& count) { return count.first == delimiters; });
    if (found == counts_.end()) {
      counts_.emplace_back(delimiters, 1);
    } else {
      ++found->second;
    }
  }
  // How many lines hold the most common number, and that number: the delimiter of a
  // table splits its lines alike, one in a text does not.
  std::pair<int, int> Score() const {
    std::pair<int, int> best{0, 0};
    for (const auto& [delimiters, lines] : counts_) best = std::max(best, {lines, delimiters});
    return best;
  }

 private:
  std::vector<std::pair<int, int>> counts_;  // a number of delimiters, the lines that hold it
};

struct RowCollector {
  CsvTable table;
  std::size_t rowFirst = 0;  // the first field of the row being read
  int line = 1;  // the line the next row begins on, line ends inside quoted fields left out
};

// A field in spreadsheet-formula quoting, ="01.07.2023", which keeps a spreadsheet from
// reading it as a number: its text is what the quotes hold.
std::string_view WithoutFormula(std::string_view field) {
  if (field.size() >= 3 && field.starts_with("=\"") && field.ends_with('"')) {
    return field.substr(2, field.size() - 3);
  }
  return field;
}

void TakeField(void* data, std::size_t size, void* context) {
  auto& collector = *static_cast<RowCollector*>(context);
  std::string& bytes = *collector.table.bytes;
  const std::string_view field =
      WithoutFormula(data == nullptr ? std::string_view()
                                     : std::string_view(static_cast<const char*>(data), size));
  collector.table.fields.emplace_back(static_cast<std::uint32_t>(bytes.size()),
                                      static_cast<std::uint32_t>(field.size()));
  bytes.append(field);
}

// Called for every line end outside quotes, so empty rows come too and are left out. The
// line ends inside quoted fields are counted once the table is read (CountLinesInFields).
void TakeRow(int end, void* context) {
  auto& collector = *static_cast<RowCollector*>(context);
  CsvTable& table = collector.table;
  if (table.fields.size() > collector.rowFirst) {
    table.rows.push_back(
        {collector.line, collector.rowFirst, table.fields.size() - collector.rowFirst});
    collector.rowFirst = table.fields.size();
  }
  if (end == '\n') ++collector.line;
}

// The line ends that quoted fields hold, `bytes` of them read, counted into the lines of
// the rows after them; none in most statements, found so in one search.
int CountLinesInFields(CsvTable& table, std::size_t bytes) {
  const std::string_view read = std::string_view(*table.bytes).substr(0, bytes);
  if (read.find('\n') == std::string_view::npos) return 0;
  int inFields = 0;
  for (CsvRow& row : table.rows) {
    row.line += inFields;
    const std::size_t from = table.fields[row.first].first;
    const auto& [lastAt, lastSize] = table.fields[row.first + row.count - 1];
    const std::string_view rowBytes = read.substr(from, lastAt + lastSize - from);
    inFields += static_cast<int>(std::count(rowBytes.begin(), rowBytes.end(), '\n'));
  }
  return inFields;
}

class CsvParser {
 public:
  // Not strict: a quote inside an unquoted field, or one inside a quoted field that no
  // delimiter follows, is text, as spreadsheets read it.
  explicit CsvParser(char delimiter) {
    if (csv_init(&parser_, CSV_REPALL_NL) != 0) {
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
    // Strict at the end alone, so that a quoted field still open is refused rather than
    // taken to hold the rest of the file; it is in the row that began after the last line
    // end.
    csv_set_opts(&parser_, CSV_REPALL_NL | CSV_STRICT | CSV_STRICT_FINI);
    if (csv_fini(&parser_, TakeField, TakeRow, &collector) != 0) {
      CsvTable& table = collector.table;
      const std::size_t rowsBytes = collector.rowFirst < table.fields.size()
                                        ? table.fields[collector.rowFirst].first
                                        : table.bytes->size();
      Refuse(collector.line + CountLinesInFields(table, rowsBytes));
    }
    CountLinesInFields(collector.table, collector.table.bytes->size());
  }

 private:
  [[noreturn]] void Refuse(int line) {
    if (csv_error(&parser_) == CSV_EPARSE)
      throw ImportRefusal(line, "a quoted field that never ends");
    throw ImportRefusal(line, csv_strerror(csv_error(&parser_)));
  }
  csv_parser parser_{};
};

}  // namespace

char FindDelimiter(std::string_view text) {
  std::array<FieldCounts, kDelimiters.size()> counts{};
  std::array<int, kDelimiters.size()> line{};
  bool quoted = false;
  bool fieldStart = true;
  int lines = 0;
  for (std::size_t i = 0; i < text.size() && lines < kLinesSampled; ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') continue;
      if (i + 1 < text.size() && text[i + 1] == '"') {
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    if (c == '"' && fieldStart) {
      quoted = true;
      continue;
    }
    const auto delimiter = std::find(kDelimiters.begin(), kDelimiters.end(), c);
    if (delimiter != kDelimiters.end())
      ++line[static_cast<std::size_t>(delimiter - kDelimiters.begin())];
    if (c == '\n') {
      lines += static_cast<int>(std::any_of(line.begin(), line.end(), [](int n) { return n > 0; }));
      for (std::size_t d = 0; d < line.size(); ++d) counts[d].Add(line[d]);
      line = {};
    }
    fieldStart =
        delimiter != kDelimiters.end() || c == '\n' || ((c == ' ' || c == '\r') && fieldStart);
  }
  for (std::size_t d = 0; d < line.size(); ++d) counts[d].Add(line[d]);
  std::size_t best = kDelimiters.size() - 1;  // ',' when no line has any
  std::pair<int, int> bestScore{0, 0};
  for (std::size_t d = 0; d < kDelimiters.size(); ++d) {
    const std::pair<int, int> score = counts[d].Score();
    if (score > bestScore) {
      best = d;
      bestScore = score;
    }
  }
  return kDelimiters[best];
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
