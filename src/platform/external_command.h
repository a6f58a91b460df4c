// Command lines run through /bin/sh and waited for: the external editor and the printer
// commands. Only the user's own command text is ever given to the shell; a file name
// goes in as one quoted argument. Also the editor that stands in for the default one.
#pragma once

#include <string>
#include <string_view>

namespace lw {

// `text` as one /bin/sh word: in single quotes, an embedded quote written '\''.
std::string QuoteShellArgument(std::string_view text);

// Exit status of a command run, or these when it did not run to an exit of its own.
namespace command_status {
constexpr int kNotStarted = -1;      // the shell could not be started
constexpr int kNotExecutable = 126;  // the shell found the command but could not run it
constexpr int kNotFound = 127;       // the shell found no such command
constexpr int kSignalBase = 128;     // 128 + the signal that ended it
}  // namespace command_status

// True when `status` says the command never ran: no shell, or a command the shell could
// not find or run.
bool CommandDidNotStart(int status);

// The editor a run starts when nobody names one. No Linux has the DOS program, so it
// stands for the first of Debian's editors found on the search path.
inline constexpr std::string_view kDefaultEditor = "EDIT";

// True when `name` is an executable file in a folder of `searchPath`, a PATH value whose
// empty entries stand for the working folder.
bool IsOnSearchPath(std::string_view name, std::string_view searchPath);

// `command` itself, unless it is the default editor and no program of that name is on
// `searchPath`: then the first of sensible-editor, editor and vi found there, or the
// default still when none is.
std::string ChooseEditor(std::string_view command, std::string_view searchPath);
// The same on the program's own PATH.
std::string ChooseEditor(std::string_view command);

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
