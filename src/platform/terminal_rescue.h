// Putting the terminal back when a fatal signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT) ends
// the program: the saved terminal mode, the terminal's reset strings, the scratch files.
#pragma once

#include <sys/types.h>

#include <string_view>

namespace lw {

// Saves the terminal mode of standard input and installs the handlers. Call before the
// terminal is taken over, so the mode saved is the user's own.
void ArmTerminalRescue();

// The bytes that leave the program's screen mode (attributes, cursor, keypad, alternate
// screen), written by a handler; empty once the terminal has been given back.
void SetTerminalResetBytes(std::string_view bytes);

// The command running (0: none; a negative id is its process group), which a handler ends
// with the same signal before the program goes.
void SetRescuedCommand(pid_t command);

}  // namespace lw
