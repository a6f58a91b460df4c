// The month-by-month table.
#include "output/monthly_table.h"

#include <algorithm>

#include "book/blanks.h"
#include "book/number_text.h"
#include "output/exact_amount.h"
#include "output/report_text.h"
#include "output/table_cells.h"

namespace lw {

namespace {

constexpr std::array<const char*, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::size_t kYearColumn = 12;
constexpr std::size_t kWidestMonth = 7;
constexpr std::size_t kWidestYear = 15;

MonthlyRow TotalRow(const char* name) {
  return {"  ", FitText(name, 16), {}};
}

void AddTo(MonthlyRow& row, int month, Money amount) {
  row.sums[static_cast<std::size_t>(month - 1)].Add(amount);
  row.sums[kYearColumn].Add(amount);
}

}  // namespace

MonthlyTable TallyMonths(const std::vector<EntryView>& entries,
                         const std::vector<CategoryRecord>& categories, char dateOrder) {
  MonthlyTable table{{}, TotalRow("Income"), TotalRow("Expenses"), TotalRow("Net")};
  // A row number from 1 for every code; 0 for one without a row yet.
  CodeTable<std::size_t> rowOf;
  for (const CategoryRecord& category : WithUncategorisedCodes(categories, entries)) {
    std::size_t& row = rowOf[FitText(category.code, 2)];
    if (row != 0) continue;
    table.categories.push_back({FitText(category.code, 2), FitText(category.name, 16), {}});
    row = table.categories.size();
  }
  for (const EntryView& entry : entries) {
    const int month = EntryMonth(entry.Date(), dateOrder);
    if (month < 1 || month > 12) continue;
    const Money amount = entry.Amount();
    AddTo(table.categories[rowOf[entry.Code()] - 1], month, amount);
    AddTo(amount.raw < 0 ? table.expenses : table.income, month, amount);
    AddTo(table.net, month, amount);
  }
  return table;
}

std::string MonthlyText(const MonthlyTable& table, const MonthlyHeading& heading) {
  std::vector<const MonthlyRow*> rows;
  for (const MonthlyRow& row : table.categories) rows.push_back(&row);
  for (const MonthlyRow* row : {&table.income, &table.expenses, &table.net}) rows.push_back(row);
  std::vector<std::array<std::string, 13>> cells;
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
  std::string header = "Category" + std::string(11, ' ');
  for (const char* month : kMonthNames) AppendCell(header, month, monthWidth);
  AppendCell(header, "Total", yearWidth);
  const std::string rule(header.size(), '-');
  text += header + "\n" + rule + "\n";
  for (std::size_t r = 0; r < rows.size(); ++r) {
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
    for (const MoneySum& sum : row.sums) {
      const std::optional<Money> amount = sum.Total();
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
