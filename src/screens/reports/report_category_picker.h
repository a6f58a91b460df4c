// The pop-up list from which single categories are picked for a report.
#pragma once

#include <string>

#include "ui/session.h"

namespace lw {

// The code a leaving picker returns.
inline constexpr const char* kAllDonePicking = "all_done_picking";

// Shows the year's categories 18 a page, pages overlapping by one; Enter on a category
// gives its 2-character code and 16-character name, Esc or Left the code
// "all_done_picking".
void PickReportCategory(Session& session, std::string& code, std::string& name);

}  // namespace lw
