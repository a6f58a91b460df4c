// The import's plan: the entries a statement adds to a year, those it already has, the bad
// rows and the new categories, and the plan put in place.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book/records.h"
#include "book/year_files.h"
#include "platform/files.h"
#include "statements/bank_statement.h"
#include "statements/import_rules.h"

namespace lw {

// The year an import goes into, as its files stand.
struct ImportYear {
  int number = 0;  // rows dated in another year are left for that year
  YearFiles files;
  std::string_view entries;     // the counted records of the year data file
  std::string_view categories;  // the counted records of the year category file
  char dateOrder = 'A';
};

struct Planned {
  std::vector<int> lines;
  std::string records;  // the entries, encoded end to end in the statement's order
};

struct Plan {
  Planned added;
  Planned skipped;
  std::vector<BadRow> bad;
  std::vector<CategoryRecord> newCategories;
  std::map<int, int> otherYears;  // how many rows each other year has, left out
  int pending = 0;                // rows the bank has not booked yet, left out

  // Every row of the statement that does not go into the year.
  std::size_t LeftOut() const;
};

// The plan of `statement` for `year`: a row's category is the first rule that matches its
// description, else `code`; a row equal to an entry of the year is skipped; a row of
// another year is only counted.
Plan PlanImport(const Statement& statement, const std::vector<ImportRule>& rules,
                const std::optional<std::string>& code, const ImportYear& year);

// How many entries the year holds with the plan's added; more than kMaxRecords is refused
// before anything is written.
std::size_t EntriesAfterImport(const ImportYear& year, const Plan& plan);

// Puts the year with the plan's new entries in place, in one-at-a-time order, together
// with the category file when codes were added, so that a kill leaves both old or both new.
void WriteImport(FileSystem& files, const ImportYear& year, const Plan& plan);

}  // namespace lw
