// The year month by month: the signed sum of every category in each month and the
// year, and the income, expenses and net of all of them, as a table or comma-delimited.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book/money.h"
#include "book/records.h"
#include "output/report_selection.h"

namespace lw {

struct MonthlyRow {
  std::string code;  // two characters; blank for the income, expenses and net rows
  std::string name;  // sixteen characters, code page 437
  // Months 1 to 12, then the year; empty for a sum past the range of an amount.
  std::array<std::optional<Money>, 13> sums{};
};

struct MonthlyTable {
  std::vector<MonthlyRow> categories;
  MonthlyRow income;
  MonthlyRow expenses;
  MonthlyRow net;
};

// A row for each category in file order (a code listed twice once), then one for each
// code of an entry that no category has, named by its code, in code order. Entries
// whose stored date has no month 1 to 12 count nowhere, as in the report. `records` are
// the counted records of the year file, taken in one walk.
MonthlyTable TallyMonths(std::string_view records, const std::vector<CategoryRecord>& categories,
                         char dateOrder);

struct MonthlyHeading {
  std::string year;
  std::string userName;  // code page 437, padded or not
  char currencySymbol = '$';
};

// The table in UTF-8 with LF ends, in whole units of the currency, "-" before a value
// below zero, the main screen's overflow mark for a sum past the range of an amount.
// Every month column is as wide as its widest value and the year's column too, so that a
// line stays under 132 columns: a value wider than a month's 7 places or the year's 15 is
// written whole after " %", as the amount fields of the program do.
std::string MonthlyText(const MonthlyTable& table, const MonthlyHeading& heading);

// The same rows with exact amounts (or the overflow mark) as comma-delimited lines of
// quoted fields (double quotes in a name blanked) with CR LF ends, after a line of column
// names.
std::string MonthlyCsv(const MonthlyTable& table);

}  // namespace lw
