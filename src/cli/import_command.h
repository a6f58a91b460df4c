// `ledgerwick --import FILE`: a bank statement's rows put into a year as entries.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/civil_date.h"
#include "platform/files.h"

namespace lw {

struct ImportArguments {
  std::string file;
  std::optional<std::string> year;
  std::optional<std::string> rules;
  std::optional<std::string> code;
  std::optional<std::string> columns;    // "3,5,4": date, description, amount (or debit, credit)
  std::optional<std::string> dateOrder;  // "ymd", "mdy" or "dmy"
  std::optional<std::string> encoding;   // a charset iconv knows
  bool negate = false;                   // every amount's sign turned
  bool dryRun = false;
  bool skipBad = false;
};

// Adds the statement's rows that the year lacks, with any category code they bring, in one
// change of the year's files, while holding the folder's lock; a dry run only lists them
// and takes no lock. Gives the exit status: 0, 1 when the statement, the rules or the year
// cannot be used or another program holds the folder, 2 for bad arguments (the reason on
// `err`).
int RunImportCommand(const ImportArguments& arguments, FileSystem& files, const CivilDate& today,
                     std::ostream& out, std::ostream& err);

}  // namespace lw
