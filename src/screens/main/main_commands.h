// The main screen's commands that leave it for another screen.
#pragma once

#include "screens/main/main_screen.h"
#include "ui/session.h"

namespace lw {

// Acts on a pointer result that is not paging or Tab: a row (Enter) or a command code.
// Returns false when the user confirmed quitting.
bool RunMainCommand(Session& session, const MainPage& page, int choice);

}  // namespace lw
