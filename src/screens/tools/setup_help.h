// The help boxes that Setup shows above or below a line before it is edited.
#pragma once

#include "ui/session.h"

namespace lw {

enum class SetupHelp { kLinesPerPage, kPasscode, kScratchPath, kReminder };

// Draws the box in bright white on black, with shadow, and its lines.
void ShowSetupHelp(Session& session, SetupHelp help);

}  // namespace lw
