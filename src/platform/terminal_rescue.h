// Putting the terminal back when a fatal signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT) ends
// the program: the saved terminal mode, the terminal's reset strings, the scratch files.
#pragma once

#include <string_view>

namespace lw {

// Saves the terminal mode of standard input and installs the handlers. Call before the
// terminal is taken over, so the mode saved is the user's own.
void ArmTerminalRescue();

// The bytes that leave the program's screen mode (attributes, cursor, keypad, alternate
// screen), written by a handler; empty once the terminal has been given back.
void SetTerminalResetBytes(std::string_view bytes);

}  // namespace lw
