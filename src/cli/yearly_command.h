// `ledgerwick --yearly [--csv]`: every year of the folder side by side on standard output.
#pragma once

#include <ostream>

#include "platform/files.h"

namespace lw {

struct YearlyArguments {
  bool csv = false;
};

// Writes the table and gives the exit status: 0, 1 when the settings or a year file cannot
// be read or the folder has no year file (the reason on `err`). Creates no file.
int RunYearlyCommand(const YearlyArguments& arguments, const FileSystem& files, std::ostream& out,
                     std::ostream& err);

}  // namespace lw
