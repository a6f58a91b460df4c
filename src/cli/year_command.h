// The frame of a read-only command-line form over one whole year: --year checked, the
// year read as it stands, the form's text written, failures reported.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "cli/command_year.h"

namespace lw {

// Gives the exit status: 0, 1 when the year cannot be read or `write` raises a failure
// (its text on `err`), 2 for a bad --year or when the form's own arguments, checked by
// the caller with their reasons on `err`, are not `otherArgumentsValid`.
int RunYearCommand(const std::optional<std::string>& year, const FileSystem& files,
                   const CivilDate& today, std::ostream& out, std::ostream& err,
                   const std::function<void(const CommandYear&, std::ostream&)>& write,
                   bool otherArgumentsValid = true);

}  // namespace lw
