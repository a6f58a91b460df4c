// Program start, sign-on (settings record, passcode, reminders), the title screen and
// the screen lock.
#pragma once

#include <string>

#include "ui/session.h"

namespace lw {

// Sets the year file names from the console's date and the editor command from the
// command-line text (empty: $VISUAL, then $EDITOR, then "EDIT", for which the editor's
// start takes another where no EDIT program is).
void StartSession(Session& session, const std::string& commandLine);

// The whole run: start-up steps, sign-on, title screen, main loop, final clear.
// Three wrong passcodes throw ProgramEnd with a non-zero status.
void RunProgram(Session& session);

void SignOn(Session& session);
void ShowReminders(Session& session);
void ShowTitleScreen(Session& session);
void TypeOut(Session& session, int row, const std::string& text);
void LockScreen(Session& session);

// A passcode typed into a four-place numeric field at (row, column) that draws nothing:
// the field's place is blanked and the cursor stays at its start. Returns the typed text.
std::string ReadHiddenPasscode(Session& session, int row, int column);

}  // namespace lw
