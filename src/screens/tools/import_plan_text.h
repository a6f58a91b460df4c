// The import's plan as the text the browser shows: the entries it would add, those already
// there, the rows it leaves out and the new categories, then what the question will do.
#pragma once

#include <string>
#include <string_view>

#include "statements/import_plan.h"

namespace lw {

// Code page 437 lines ending in CR LF, the first the title naming `statementName` (screen
// text) and the year.
std::string ImportPlanText(const Plan& plan, const ImportYear& year,
                           std::string_view statementName);

}  // namespace lw
