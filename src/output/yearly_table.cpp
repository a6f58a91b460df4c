// The years side by side.
#include "output/yearly_table.h"

#include <algorithm>

#include "book/blanks.h"
#include "book/category_file.h"
#include "book/folder_years.h"
#include "book/number_text.h"
#include "book/records.h"
#include "output/exact_amount.h"
#include "output/report_selection.h"
#include "output/report_text.h"
#include "output/table_cells.h"
#include "platform/joint_replacement.h"

namespace lw {

namespace {

constexpr std::size_t kLabelWidth = 19;  // the code, a blank and the sixteen-character name
constexpr std::size_t kLineLimit = 100;  // every line shorter
constexpr std::size_t kNarrowestYear = 4;
constexpr std::size_t kWidestYear = 11;

YearlyRow TotalRow(const char* name, std::size_t years) {
  return {"  ", FitText(name, 16), std::vector<MoneySum>(years)};
}

// The counted records of a file as the change leaves it; none when it is missing.
std::string CountedRecords(const FileSystem& files, const std::string& name, int recordSize) {
  const std::string path = AsTheChangeLeavesIt(files, name).string();
  if (!files.Exists(path)) return {};
  std::string bytes = files.ReadWhole(path);
  bytes.resize(static_cast<std::size_t>(files.CountRecords(path, recordSize)) *
                   static_cast<std::size_t>(recordSize),
               '\0');
  return bytes;
}

}  // namespace

YearlyTable TallyYears(const std::vector<YearRecords>& years, char dateOrder) {
  const std::size_t count = years.size();
  YearlyTable table{
      {}, {}, TotalRow("Income", count), TotalRow("Expenses", count), TotalRow("Net", count)};
  // A row number from 1 for every code met.
  CodeTable<std::uint32_t> rowOf;
  const auto row = [&](std::string_view code) -> YearlyRow& {
    std::uint32_t& number = rowOf[code];
    if (number == 0) {
      table.categories.push_back(
          {std::string(code), FitText(code, 16), std::vector<MoneySum>(count)});
      number = static_cast<std::uint32_t>(table.categories.size());
    }
    return table.categories[number - 1];
  };
  for (std::size_t y = 0; y < count; ++y) {
    table.years.push_back(years[y].digits);
    // Backwards, so that of a code listed twice the first name stands.
    const std::vector<CategoryRecord> categories = ReadSelection(years[y].categories);
    for (auto category = categories.rbegin(); category != categories.rend(); ++category) {
      row(FitText(category->code, 2)).name = FitText(category->name, 16);
    }
    for (const EntryView& entry : ViewEntries(years[y].entries)) {
      const int month = EntryMonth(entry.Date(), dateOrder);
      if (month < 1 || month > 12) continue;
      const Money amount = entry.Amount();
      row(entry.Code()).sums[y].Add(amount);
      (amount.raw < 0 ? table.expenses : table.income).sums[y].Add(amount);
      table.net.sums[y].Add(amount);
    }
  }
  std::stable_sort(
      table.categories.begin(), table.categories.end(),
      [](const YearlyRow& a, const YearlyRow& b) { return UpperCode(a.code) < UpperCode(b.code); });
  return table;
}

YearlyTable YearlyTableOfFolder(const FileSystem& files, char dateOrder) {
  std::vector<YearRecords> years;
  for (const YearFiles& year : YearsInFolder(files)) {
    years.push_back({year.Digits(), CountedRecords(files, year.Entries(), EntryRecord::kSize),
                     CountedRecords(files, year.Categories(), CategoryRecord::kSize)});
  }
  return TallyYears(years, dateOrder);
}

std::string YearlyText(const YearlyTable& table, const YearlyHeading& heading) {
  std::vector<const YearlyRow*> rows;
  for (const YearlyRow& row : table.categories) rows.push_back(&row);
  for (const YearlyRow* row : {&table.income, &table.expenses, &table.net}) rows.push_back(row);
  std::vector<std::vector<std::string>> cells;
  std::size_t width = kNarrowestYear;
  for (const YearlyRow* row : rows) {
    std::vector<std::string>& texts = cells.emplace_back();
    for (const MoneySum& sum : row->sums) {
      texts.push_back(WholeUnits(sum));
      width = std::max(width, texts.back().size());
    }
  }
  width = std::min(width, kWidestYear);
  const std::size_t perBlock = (kLineLimit - 1 - kLabelWidth) / (width + 1);

  std::string text;
  const std::string user = TrimBlanks(heading.userName);
  AppendAsUtf8(text, "Years side by side" + (user.empty() ? "" : " for " + user) + ", in whole " +
                         std::string(1, heading.currencySymbol));
  text += "\n";
  for (std::size_t first = 0; first < table.years.size(); first += perBlock) {
    const std::size_t last = std::min(table.years.size(), first + perBlock);
    std::string header = "Category" + std::string(kLabelWidth - 8, ' ');
    for (std::size_t y = first; y < last; ++y) AppendCell(header, table.years[y], width);
    const std::string rule(header.size(), '-');
    text += "\n" + header + "\n" + rule + "\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (r == table.categories.size()) text += rule + "\n";
      std::string line = RowLabel(rows[r]->code, rows[r]->name);
      for (std::size_t y = first; y < last; ++y) AppendCell(line, cells[r][y], width);
      text += line + "\n";
    }
  }
  return text;
}

std::string YearlyCsv(const YearlyTable& table) {
  std::string text = "\"Code\",\"Category\"";
  for (const std::string& year : table.years) text += ",\"" + year + "\"";
  text += "\r\n";
  const auto line = [&text](const YearlyRow& row) {
    text += CsvField(row.code) + "," + CsvField(row.name);
    for (const MoneySum& sum : row.sums) {
      const std::optional<Money> amount = sum.Total();
      text += ",\"" + (amount ? ExactAmountText(*amount) : std::string(kOverflowMark)) + "\"";
    }
    text += "\r\n";
  };
  for (const YearlyRow& row : table.categories) line(row);
  line(table.income);
  line(table.expenses);
  line(table.net);
  return text;
}

}  // namespace lw
