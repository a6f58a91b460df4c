// The budget table: for chosen months of a year, each budgeted category's budget, what
// its entries add up to, what is left and how much of it is used, then the categories
// without a budget that have entries in the months, and the totals of the expense and the
// income budgets. Exact in the book's money; no console.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book/book.h"
#include "book/budget_file.h"
#include "book/money.h"
#include "book/records.h"
#include "output/report_selection.h"
#include "platform/civil_date.h"

namespace lw {

// Budget: the monthly budgets of the months summed. Actual: the signed sum of the entries
// dated in them. Left: (Budget - Actual) times the sign of the budget, above zero while
// the category stays inside it. Used: Actual / Budget as a whole percentage, halves to
// even. A figure past the range of its type is empty; Used is empty too when the
// months hold no budget.
struct BudgetFigures {
  Money budget;
  std::optional<Money> actual;
  std::optional<Money> left;
  std::optional<std::int64_t> used;
};

struct BudgetLine {
  std::string code;  // two characters
  std::string name;  // sixteen characters, code page 437; the code for a code without one
  int sign = 0;      // -1 an expense budget, 1 an income budget, 0 no budget
  BudgetFigures figures;
};

struct BudgetTable {
  MonthRange months;
  std::vector<BudgetLine> budgeted;    // in the budget file's order (of codes)
  std::vector<BudgetLine> unbudgeted;  // entries in the months but no budget, in code order
  BudgetFigures expenses;              // the expense budgets' lines summed
  BudgetFigures income;                // the income budgets' lines summed
};

// The table from the year's entries, categories (for the names) and budgets. Entries
// whose stored date has no month 1 to 12 count nowhere, as in the reports.
// `records` are the counted records of the year file.
BudgetTable TallyBudgets(std::string_view records, const std::vector<CategoryRecord>& categories,
                         const std::vector<BudgetRecord>& budgets, MonthRange months,
                         char dateOrder);

// The months a budget shows unless told: January to the clock's month in the clock's year,
// all twelve in a past or a future one, which the clock's month says nothing about.
MonthRange DefaultBudgetMonths(std::string_view yearDigits, const CivilDate& today);

// The same for the open year's files as they are on disk; a damaged budget file raises
// BudgetRefusal.
BudgetTable BudgetTableOfYear(Book& book, MonthRange months);

struct BudgetHeading {
  std::string year;
  std::string userName;  // code page 437, padded or not
  char currencySymbol = '$';
};

// The table in UTF-8 with LF ends, signed amounts with two decimals and thousands groups,
// aligned in columns under 100 wide: a value too wide for its column is written whole
// after " %", a figure past the range of an amount as the overflow mark.
std::string BudgetText(const BudgetTable& table, const BudgetHeading& heading);

// One comma-delimited line per budgeted category after the line of column names, quoted
// fields, exact amounts, Used a whole number (empty without a budget), CR LF ends.
std::string BudgetCsv(const BudgetTable& table);

}  // namespace lw
