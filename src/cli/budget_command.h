// `ledgerwick --budget [--year YYYY] [--months B-E] [--csv]` and `ledgerwick --set-budget
// CODE AMOUNT [--month M] [--year YYYY]`: the budget table of a year on standard output,
// and one category's monthly budget set.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/civil_date.h"
#include "platform/files.h"

namespace lw {

struct BudgetArguments {
  std::optional<std::string> year;
  // "B-E" or one month; without, January to the clock's month in the clock's year and all
  // twelve months in any other.
  std::optional<std::string> months;
  bool csv = false;
};

// Writes the table and gives the exit status: 0, 1 when the year or its budget file cannot
// be read, 2 for bad arguments (the reason on `err`). Creates no file.
int RunBudgetCommand(const BudgetArguments& arguments, const FileSystem& files,
                     const CivilDate& today, std::ostream& out, std::ostream& err);

struct SetBudgetArguments {
  std::string code;
  std::string amount;  // signed as entries are: "-300" an expense budget, "2000" an income
  std::optional<std::string> month;
  std::optional<std::string> year;
};

// Sets the budget while holding the folder's lock and says what it did. Gives the exit
// status: 0, 1 when the year cannot be read, the budget is refused (a code the category
// file lacks, a damaged budget file, a sum past the largest amount) or another program
// holds the folder, 2 for an amount that does not read or a month outside 1 to 12.
int RunSetBudgetCommand(const SetBudgetArguments& arguments, FileSystem& files,
                        const CivilDate& today, std::ostream& out, std::ostream& err);

}  // namespace lw
