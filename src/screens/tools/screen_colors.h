// The colour screen: the sixteen colour roles with their numbers and live samples of
// every role; Enter on a role steps its number and the whole screen is drawn again.
#pragma once

#include "book/records.h"
#include "ui/session.h"

namespace lw {

// Changes the session's colours in place, for the rest of the run. " Save Colors and EXIT"
// also writes them into `record` (the settings record Setup has just read) and the
// settings file; Esc or Left arrow returns without writing. The screen stays on display.
void ConfigureColors(Session& session, SettingsRecord& record);

}  // namespace lw
