// The years side by side: the signed sum of every category in each year of the folder,
// and the income, expenses and net of each year, as a table or comma-delimited.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "book/money.h"
#include "output/exact_amount.h"
#include "output/report_selection.h"
#include "platform/files.h"

namespace lw {

struct YearlyRow {
  std::string code;  // two characters; blank for income, expenses and net
  std::string name;  // sixteen characters, code page 437
  // One per year, oldest first; empty for a sum past the range of a Money.
  std::vector<std::optional<Money>> sums{};
};

struct YearlyTable {
  std::vector<std::string> years;  // the digits, oldest first
  std::vector<YearlyRow> categories;
  YearlyRow income;
  YearlyRow expenses;
  YearlyRow net;
};

// The table taken a year at a time, oldest first: a row for every code that a category or
// an entry of any year has, in code order, named as the latest year's category file names
// it (by its code when none does). Entries whose stored date has no month 1 to 12 count
// nowhere, as in the month-by-month table.
class YearlyTally {
 public:
  explicit YearlyTally(char dateOrder);
  // The next year, with the counted records of its category file.
  void StartYear(const std::string& digits, std::string_view categories);
  // Whole entry records of the year at hand, in as many pieces as they come.
  void AddEntries(std::string_view records);
  YearlyTable Finish() &&;

 private:
  static constexpr std::uint8_t kAskEntryMonth = 2;
  // The two bytes of a date's month field as one index, in the host's order.
  static std::uint16_t PairKey(char first, char second);
  std::uint32_t RowOf(std::string_view code);
  void EndYear();

  char dateOrder_;
  YearlyTable table_;
  // A row number from 1 for every code met, by CodeKey: read through a pointer in the walk.
  std::vector<std::uint32_t> rowOf_ = std::vector<std::uint32_t>(1U << 16);
  // By PairKey of its month field: 1 for an entry that counts, 0 for one that does not,
  // kAskEntryMonth where EntryMonth has to read the field.
  std::vector<std::uint8_t> monthCounts_ = std::vector<std::uint8_t>(1U << 16);
  std::vector<ExactSum> sums_;  // each row's sum in the year at hand
  ExactSum expenses_ = 0;
};

// The table of every year of the folder, each read as an unfinished change leaves it; a
// file that cannot be read raises its failure. A folder without a year file gives a table
// without years.
YearlyTable YearlyTableOfFolder(const FileSystem& files, char dateOrder);

struct YearlyHeading {
  std::string userName;  // code page 437, padded or not
  char currencySymbol = '$';
};

// The table in UTF-8 with LF ends, in whole units, in blocks of as many years as keep a
// line under 100 columns; a value too wide for its column is written whole after " %".
std::string YearlyText(const YearlyTable& table, const YearlyHeading& heading);

// The same rows with exact amounts as comma-delimited quoted fields with CR LF ends,
// after the line of column names "Code","Category" and the years.
std::string YearlyCsv(const YearlyTable& table);

}  // namespace lw
