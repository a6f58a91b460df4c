// The external editor started from a screen: the notice before it, and a message box when
// it cannot start at all.
#pragma once

#include <string>

#include "ui/session.h"

namespace lw {

// Writes "starting external editor <command> ..." at row 12, column 20, pauses, clears the
// screen and runs the session's editor command, as ChooseEditor makes it, on
// `fileArgument` (none when empty) as one quoted word. An editor that cannot be started
// gets a message box naming it, which waits for a key. Returns true when the editor ran.
bool RunExternalEditor(Session& session, const std::string& fileArgument);

}  // namespace lw
