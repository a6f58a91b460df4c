// The month-by-month table.
#include "output/monthly_table.h"

#include <algorithm>
#include <cstdint>

#include "book/blanks.h"
#include "book/number_text.h"
#include "output/exact_amount.h"
#include "output/report_text.h"
#include "output/table_cells.h"

namespace lw {

namespace {

// Sums a year's entries by category code and month in one walk, then writes the sums as a padded
// table or as comma-delimited lines. TallyMonths adds in exact sums and turns them into amounts
// through FillSums only after the walk, so that a sum too large for an amount leaves just its own
// cell empty. MonthlyText and MonthlyCsv read the finished table and put income, expenses and net
// after the categories.
constexpr std::array<const char*, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::size_t kYearColumn = 12;
constexpr std::size_t kWidestMonth = 7;
constexpr std::size_t kWidestYear = 15;

MonthlyRow TotalRow(const char* name) {
  return {"  ", FitText(name, 16), {}};
}

constexpr std::size_t kMonths = 12;

// A row's exact sums of the twelve months.
using MonthSums = std::array<ExactSum, kMonths>;

// The months as the table's cells, and the year after them.
void FillSums(MonthlyRow& row, const MonthSums& sums) {
  // The year is added from the exact sums, not from the cells, so a month that does not fit an
  // amount still counts in it.
  ExactSum year = 0;
  for (std::size_t m = 0; m < kMonths; ++m) {
    row.sums[m] = FittingMoney(sums[m]);
    year += sums[m];
  }
  row.sums[kYearColumn] = FittingMoney(year);
}

}  // namespace

MonthlyTable TallyMonths(std::string_view records, const std::vector<CategoryRecord>& categories,
                         char dateOrder) {
  MonthlyTable table{{}, TotalRow("Income"), TotalRow("Expenses"), TotalRow("Net")};
  // A row number from 1 for every code met: the categories' first, then each code of an
  // entry as the walk meets it.
  CodeTable<std::uint16_t> rowOf;
  std::vector<std::string_view> codes;
  for (const CategoryRecord& category : categories) {
    const std::string code = FitText(category.code, 2);
    // A new table holds 0 for every code, so 0 means no row yet and row number r stands at index r
    // - 1. A code listed twice keeps its first name.
    std::uint16_t& row = rowOf[code];
    if (row != 0) continue;
    table.categories.push_back({code, FitText(category.name, 16), {}});
    row = static_cast<std::uint16_t>(table.categories.size());
  }
  const std::size_t categorised = table.categories.size();
  // Up to `categorised`, sums[r] belongs to table.categories[r]; after that, sums[categorised + k]
  // belongs to codes[k].
  std::vector<MonthSums> sums(categorised);
  MonthSums expenses{};
  constexpr auto kSize = static_cast<std::size_t>(EntryRecord::kSize);
  // Bytes at the end that do not fill a record are left out.
  for (std::size_t at = 0; at + kSize <= records.size(); at += kSize) {
    const char* record = records.data() + at;
    const std::string_view code(record + EntryRecord::kCodeAt, 2);
    std::uint16_t& row = rowOf[code];
    // A code without a category has its row whether or not its entries count.
    if (row == 0) {
      // Both vectors grow together to keep their indexes in step: after two categories the first
      // unlisted code gets row 3, which is sums[2] and codes[0].
      codes.push_back(code);
      sums.emplace_back();
      row = static_cast<std::uint16_t>(sums.size());
    }
    const int month = RecordMonth(record, dateOrder);
    if (month < 1 || month > 12) continue;
    // Shifted right by 63, the amount is -1 when negative and 0 otherwise, so the mask below keeps
    // -500 and turns 500 into 0.
    const std::int64_t amount = EntryAmountAt(records, at).raw;
    const auto m = static_cast<std::size_t>(month - 1);
    sums[row - 1U][m] += amount;
    // Without a branch: the signs of a year come in no order.
    expenses[m] += amount & (amount >> 63);
  }

  MonthSums net{};
  for (const MonthSums& row : sums) {
    for (std::size_t m = 0; m < kMonths; ++m) net[m] += row[m];
  }
  MonthSums income{};
  // Expenses are zero or below, so taking them from the net leaves the income: a net of 300 with
  // expenses of -500 gives 800.
  for (std::size_t m = 0; m < kMonths; ++m) income[m] = net[m] - expenses[m];
  FillSums(table.income, income);
  FillSums(table.expenses, expenses);
  FillSums(table.net, net);
  for (std::size_t r = 0; r < categorised; ++r) FillSums(table.categories[r], sums[r]);
  // The codes without a category in code order, each after the rows before it.
  std::vector<std::size_t> byCode(codes.size());
  for (std::size_t k = 0; k < byCode.size(); ++k) byCode[k] = k;
  // Indexes are sorted instead of the codes, since k is also what finds the sums of a code.
  std::sort(byCode.begin(), byCode.end(),
            [&codes](std::size_t a, std::size_t b) { return codes[a] < codes[b]; });
  for (const std::size_t k : byCode) {
    // The reference holds only until the next emplace_back, which may move the rows; it is filled
    // before that.
    MonthlyRow& row =
        table.categories.emplace_back(MonthlyRow{std::string(codes[k]), FitText(codes[k], 16), {}});
    FillSums(row, sums[categorised + k]);
  }
  return table;
}

std::string MonthlyText(const MonthlyTable& table, const MonthlyHeading& heading) {
  // Pointers into `table`, in print order; cells[r] below holds the texts of rows[r].
  std::vector<const MonthlyRow*> rows;
  for (const MonthlyRow& row : table.categories) rows.push_back(&row);
  for (const MonthlyRow* row : {&table.income, &table.expenses, &table.net}) rows.push_back(row);
  std::vector<std::array<std::string, 13>> cells;
  // The widths start at the lengths of "Jan" and "Total", so that a heading fits over narrow
  // values. They are final only after every row is measured, which is why the cells are made
  // before any line is written.
  std::size_t monthWidth = 3;
  std::size_t yearWidth = 5;
  for (const MonthlyRow* row : rows) {
    std::array<std::string, 13>& texts = cells.emplace_back();
    for (std::size_t k = 0; k < texts.size(); ++k) {
      texts[k] = WholeUnits(row->sums[k]);
      std::size_t& width = k == kYearColumn ? yearWidth : monthWidth;
      width = std::max(width, texts[k].size());
    }
  }
  monthWidth = std::min(monthWidth, kWidestMonth);
  yearWidth = std::min(yearWidth, kWidestYear);

  std::string text;
  const std::string user = TrimBlanks(heading.userName);
  AppendAsUtf8(text, "Month by month " + heading.year + (user.empty() ? "" : " for " + user) +
                         ", in whole " + std::string(1, heading.currencySymbol));
  text += "\n\n";
  // These 19 characters have to match the width of RowLabel, or the headings stand off their
  // columns.
  std::string header = "Category" + std::string(11, ' ');
  for (const char* month : kMonthNames) AppendCell(header, month, monthWidth);
  AppendCell(header, "Total", yearWidth);
  const std::string rule(header.size(), '-');
  text += header + "\n" + rule + "\n";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Sets the three totals apart from the categories; with no categories this rule directly
    // follows the one under the header.
    if (r == table.categories.size()) text += rule + "\n";
    std::string line = RowLabel(rows[r]->code, rows[r]->name);
    for (std::size_t k = 0; k < kYearColumn; ++k) AppendCell(line, cells[r][k], monthWidth);
    AppendCell(line, cells[r][kYearColumn], yearWidth);
    text += line + "\n";
  }
  return text;
}

std::string MonthlyCsv(const MonthlyTable& table) {
  std::string text = "\"Code\",\"Category\"";
  for (const char* month : kMonthNames) text += std::string(",\"") + month + "\"";
  text += ",\"Total\"\r\n";
  const auto line = [&text](const MonthlyRow& row) {
    text += CsvField(row.code) + "," + CsvField(row.name);
    for (const std::optional<Money>& amount : row.sums) {
      text += ",\"" + (amount ? ExactAmountText(*amount) : std::string(kOverflowMark)) + "\"";
    }
    text += "\r\n";
  };
  for (const MonthlyRow& row : table.categories) line(row);
  line(table.income);
  line(table.expenses);
  line(table.net);
  return text;
}

}  // namespace lw
