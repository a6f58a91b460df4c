// The settings screen: every user setting of the settings record on one list, each
// changed by pointing at its line, written at once and taken into the run at once.
#pragma once

#include "ui/session.h"

namespace lw {

// Returns on Esc or Left arrow, leaving its screen for the caller to repaint.
void RunSetup(Session& session);

}  // namespace lw
