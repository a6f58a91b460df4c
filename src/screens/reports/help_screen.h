// The general help page and the way to the manual.
#pragma once

#include <filesystem>
#include <vector>

#include "ui/session.h"

namespace lw {

// The manual's name as the program spells it.
constexpr const char* kManualName = "lwkdos.txt";

// Where the copy of the manual that ships with the program lies, given the running
// program's file: the installed share folder beside its bin folder, then the program's
// own folder (a build tree).
std::vector<std::filesystem::path> ShippedManualPaths(const std::filesystem::path& programFile);

// The help page; M opens the manual in the text browser: the copy in the working
// directory, or else the first of `shippedManuals` that exists. A manual that is
// missing or empty is the browser's to report, as for any file it cannot show.
void HelpScreen(Session& session, const std::vector<std::filesystem::path>& shippedManuals);
// The same, the shipped copy looked for beside the running program.
void HelpScreen(Session& session);

}  // namespace lw
