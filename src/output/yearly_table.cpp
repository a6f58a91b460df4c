// The years side by side.
#include "output/yearly_table.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "book/ascii_digit.h"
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

// Slices of 116 KiB: each still in the cache when walked, and small enough to come from
// the heap; a buffer that malloc maps afresh starts 16 bytes into a page, where the
// kernel's copy of the file into it runs at a third of its speed.
constexpr int kSliceRecords = 2048;

YearlyRow TotalRow(const char* name) {
  return {"  ", FitText(name, 16), {}};
}

}  // namespace

YearlyTally::YearlyTally(char dateOrder)
    : dateOrder_(dateOrder),
      table_{{}, {}, TotalRow("Income"), TotalRow("Expenses"), TotalRow("Net")} {
  // Of the two-digit pairs, those of a month count; anything else is read by EntryMonth.
  std::fill(monthCounts_.begin(), monthCounts_.end(), kAskEntryMonth);
  for (char tens = '0'; tens <= '9'; ++tens) {
    for (char ones = '0'; ones <= '9'; ++ones) {
      const int month = (tens - '0') * 10 + (ones - '0');
      monthCounts_[PairKey(tens, ones)] = month >= 1 && month <= 12 ? 1 : 0;
    }
  }
}

std::uint16_t YearlyTally::PairKey(char first, char second) {
  const std::array<char, 2> pair = {first, second};
  std::uint16_t key = 0;
  std::memcpy(&key, pair.data(), sizeof key);
  return key;
}

void YearlyTally::StartYear(const std::string& digits, std::string_view categories) {
  if (!table_.years.empty()) EndYear();
  table_.years.push_back(digits);
  // Backwards, so that of a code listed twice the first name stands.
  const std::vector<CategoryRecord> records = ReadSelection(categories);
  for (auto category = records.rbegin(); category != records.rend(); ++category) {
    table_.categories[RowOf(FitText(category->code, 2))].name = FitText(category->name, 16);
  }
}

std::uint32_t YearlyTally::RowOf(std::string_view code) {
  std::uint32_t& number = rowOf_[CodeKey(code)];
  if (number == 0) {
    // Zero in the years before the first that has the code.
    table_.categories.push_back(
        {std::string(code), FitText(code, 16),
         std::vector<std::optional<Money>>(table_.years.size() - 1, Money())});
    sums_.push_back(0);
    number = static_cast<std::uint32_t>(table_.categories.size());
  }
  return number - 1;
}

void YearlyTally::AddEntries(std::string_view records) {
  // No other order has a month (EntryMonth).
  const char order = dateOrder_;
  if (order != 'A' && order != 'E') return;
  const std::size_t monthAt = order == 'E' ? 3 : 0;
  constexpr auto kSize = static_cast<std::size_t>(EntryRecord::kSize);
  // The walk covers every entry of every year: the fields are read where they lie, an
  // entry that does not count adds zero rather than taking a branch, and the sums and
  // the tables are read through pointers held for it, taken again when a row is added.
  ExactSum expenses = 0;
  ExactSum* sums = sums_.data();
  const std::uint32_t* rows = rowOf_.data();
  const std::uint8_t* counts = monthCounts_.data();
  const char* const end = records.data() + records.size() / kSize * kSize;
  for (const char* record = records.data(); record != end; record += kSize) {
    std::uint16_t pair = 0;
    std::memcpy(&pair, record + monthAt, sizeof pair);
    std::int64_t counted = counts[pair];
    if (counted == kAskEntryMonth) [[unlikely]] {
      const int month = EntryMonth(std::string_view(record, EntryRecord::kCodeAt), order);
      counted = month >= 1 && month <= 12 ? 1 : 0;
    }
    std::int64_t amount = 0;
    std::memcpy(&amount, record + EntryRecord::kAmountAt, sizeof amount);
    amount &= -counted;
    const std::string_view code(record + EntryRecord::kCodeAt, 2);
    std::uint32_t number = rows[CodeKey(code)];
    if (number == 0) [[unlikely]] {
      // Only an entry that counts gives its code a row.
      if (counted == 0) continue;
      number = RowOf(code) + 1;
      sums = sums_.data();
    }
    sums[number - 1] += amount;
    // Without a branch: the signs of a year come in no order.
    expenses += amount & (amount >> 63);
  }
  expenses_ += expenses;
}

void YearlyTally::EndYear() {
  ExactSum net = 0;
  for (std::size_t r = 0; r < sums_.size(); ++r) {
    table_.categories[r].sums.push_back(FittingMoney(sums_[r]));
    net += sums_[r];
    sums_[r] = 0;
  }
  table_.income.sums.push_back(FittingMoney(net - expenses_));
  table_.expenses.sums.push_back(FittingMoney(expenses_));
  table_.net.sums.push_back(FittingMoney(net));
  expenses_ = 0;
}

YearlyTable YearlyTally::Finish() && {
  if (!table_.years.empty()) EndYear();
  std::stable_sort(
      table_.categories.begin(), table_.categories.end(),
      [](const YearlyRow& a, const YearlyRow& b) { return UpperCode(a.code) < UpperCode(b.code); });
  return std::move(table_);
}

YearlyTable YearlyTableOfFolder(const FileSystem& files, char dateOrder) {
  YearlyTally tally(dateOrder);
  const auto size = static_cast<std::size_t>(EntryRecord::kSize);
  std::string slice;
  // Looked for once: a folder without a journal has no change to read through, and each
  // look for the missing journal is a search of the folder.
  const bool unfinished = files.Exists(kJournalName);
  const auto asLeft = [&files, unfinished](const std::string& name) {
    return (unfinished ? AsTheChangeLeavesIt(files, name) : files.Resolve(name)).string();
  };
  for (const YearFiles& year : YearsInFolder(files)) {
    const std::string categories = asLeft(year.Categories());
    std::string categoryRecords;
    if (files.Exists(categories)) {
      categoryRecords = files.ReadWhole(categories);
      categoryRecords.resize(
          static_cast<std::size_t>(files.CountRecords(categories, CategoryRecord::kSize)) *
              CategoryRecord::kSize,
          '\0');
    }
    tally.StartYear(year.Digits(), categoryRecords);
    // A slice at a time into one buffer; a partial last record that the count takes in
    // reads filled with zero bytes.
    const RecordFile file = files.OpenToRead(asLeft(year.Entries()), EntryRecord::kSize);
    const int count = file.Count();
    for (int first = 1; first <= count; first += kSliceRecords) {
      const int n = std::min(kSliceRecords, count - first + 1);
      file.ReadRange(first, n, slice);
      slice.resize(static_cast<std::size_t>(n) * size, '\0');
      tally.AddEntries(slice);
    }
  }
  return std::move(tally).Finish();
}

std::string YearlyText(const YearlyTable& table, const YearlyHeading& heading) {
  std::vector<const YearlyRow*> rows;
  for (const YearlyRow& row : table.categories) rows.push_back(&row);
  for (const YearlyRow* row : {&table.income, &table.expenses, &table.net}) rows.push_back(row);
  std::vector<std::vector<std::string>> cells;
  std::size_t width = kNarrowestYear;
  for (const YearlyRow* row : rows) {
    std::vector<std::string>& texts = cells.emplace_back();
    for (const std::optional<Money>& sum : row->sums) {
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
    text += "\n";
    text += header;
    text += "\n";
    text += rule;
    text += "\n";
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
    for (const std::optional<Money>& amount : row.sums) {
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
