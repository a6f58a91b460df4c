// `ledgerwick --report S|F BEGIN END [--year YYYY]`: the cash-flow report of all
// categories, and of the codes no category has, on standard output.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/civil_date.h"
#include "platform/files.h"

namespace lw {

struct ReportArguments {
  std::string form;  // "S" or "F", either case
  std::string begin;
  std::string end;
  std::optional<std::string> year;
};

// Writes the report's lines with LF ends in UTF-8, without a note, and gives the exit
// status: 0, 1 when the year cannot be read, 2 for bad arguments (the reason on `err`).
// Creates no file.
int RunReportCommand(const ReportArguments& arguments, const FileSystem& files,
                     const CivilDate& today, std::ostream& out, std::ostream& err);

}  // namespace lw
