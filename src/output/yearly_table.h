// The years side by side: the signed sum of every category in each year of the folder,
// and the income, expenses and net of each year, as a table or comma-delimited.
#pragma once

#include <string>
#include <vector>

#include "book/money.h"
#include "platform/files.h"

namespace lw {

// One year's counted records, as the read-only forms read them.
struct YearRecords {
  std::string digits;      // "2026"
  std::string entries;     // the year file's counted records
  std::string categories;  // the category file's counted records
};

struct YearlyRow {
  std::string code;              // two characters; blank for income, expenses and net
  std::string name;              // sixteen characters, code page 437
  std::vector<MoneySum> sums{};  // one per year, oldest first
};

struct YearlyTable {
  std::vector<std::string> years;  // the digits, oldest first
  std::vector<YearlyRow> categories;
  YearlyRow income;
  YearlyRow expenses;
  YearlyRow net;
};

// A row for every code that a category or an entry of any year has, in code order, named
// as the latest year's category file names it (by its code when none does). Entries whose
// stored date has no month 1 to 12 count nowhere, as in the month-by-month table.
// `years` oldest first.
YearlyTable TallyYears(const std::vector<YearRecords>& years, char dateOrder);

// The same for every year of the folder, each read as an unfinished change leaves it; a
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
