// The function bars of the screens, with the title line below them.
#pragma once

#include "ui/color_pair.h"
#include "ui/session.h"

namespace lw {

// The function bar of each screen that has one; the new entry's bar is left blank.
enum class FunctionBar {
  kMain,
  kMainAlternate,
  kNoteSearch,
  kEditEntry,
  kCategoryPicker,
  kNewEntry,
  kCategoryRegister,
  kReportParameters,
  kHelp,
  kScreenColors,
  kBudget,
  kYearly,
};

// Repaints rows 1, 24 and 25, writes the title line and the bar with its caption.
// Leaves the given colours as the current ones.
void ShowFunctionBar(Session& session, FunctionBar bar, ColorPair colors);

}  // namespace lw
