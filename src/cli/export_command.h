// `ledgerwick --export BEGIN END [--year YYYY]`: the delimited lines of all categories,
// and of the codes no category has, on standard output.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/civil_date.h"
#include "platform/files.h"

namespace lw {

struct ExportArguments {
  std::string begin;
  std::string end;
  std::optional<std::string> year;
};

// Writes the lines byte for byte as the export appends them to a file (CR LF kept) and
// gives the exit status: 0, 1 when the year cannot be read, 2 for bad arguments (the
// reason on `err`). Creates no file.
int RunExportCommand(const ExportArguments& arguments, const FileSystem& files,
                     const CivilDate& today, std::ostream& out, std::ostream& err);

}  // namespace lw
