// `ledgerwick --monthly [--year YYYY] [--csv]`: the year month by month on standard
// output, as a table or comma-delimited.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/civil_date.h"
#include "platform/files.h"

namespace lw {

struct MonthlyArguments {
  std::optional<std::string> year;
  bool csv = false;
};

// Writes the table and gives the exit status: 0, 1 when the year cannot be read, 2 for
// bad arguments (the reason on `err`). Creates no file.
int RunMonthlyCommand(const MonthlyArguments& arguments, const FileSystem& files,
                      const CivilDate& today, std::ostream& out, std::ostream& err);

}  // namespace lw
