// Command lines run through /bin/sh and waited for: the external editor and the printer
// commands. Only the user's own command text is ever given to the shell; a file name
// goes in as one quoted argument.
#pragma once

#include <string>
#include <string_view>

namespace lw {

// `text` as one /bin/sh word: in single quotes, an embedded quote written '\''.
std::string QuoteShellArgument(std::string_view text);

// Exit status of a command run, or these when it did not run to an exit of its own.
namespace command_status {
constexpr int kNotStarted = -1;   // the shell could not be started
constexpr int kNotFound = 127;    // the shell found no such command
constexpr int kSignalBase = 128;  // 128 + the signal that ended it
}  // namespace command_status

// Runs `commandLine` through /bin/sh -c with the program's standard streams and waits
// for it. Interrupt and quit keys go to the command alone while it runs.
int RunShellCommand(const std::string& commandLine);

// The result of a command fed on its standard input.
struct FedCommandResult {
  int status = command_status::kNotStarted;
  bool inputTaken = false;  // false when the command stopped reading before the end
};

// Runs `commandLine` through /bin/sh -c with `input` on its standard input and its
// output discarded (it must not write over the screen), and waits for it.
FedCommandResult RunShellCommandWithInput(const std::string& commandLine, std::string_view input);

}  // namespace lw
