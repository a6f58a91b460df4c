// Starting the external editor from a screen, and saying so when it cannot start.
#include "ui/external_editor.h"

#include "book/blanks.h"
#include "platform/external_command.h"
#include "ui/error_box.h"

namespace lw {

namespace {

constexpr int kNoticeRow = 12;
constexpr int kNoticeColumn = 20;
constexpr int kNoticePause = 2;
// What the message box holds on its row: its inside, columns 13 to 67, less a blank at
// either side.
constexpr std::size_t kMessageWidth = 53;

}  // namespace

bool RunExternalEditor(Session& session, const std::string& fileArgument) {
  Console& console = session.console;
  const std::string editor = ChooseEditor(TrimBlanks(session.book.editorCommand));
  console.Print(kNoticeRow, kNoticeColumn, "starting external editor " + editor + " ...");
  console.Pause(kNoticePause);
  console.ClearScreen();
  std::string commandLine = editor;
  if (!fileArgument.empty()) commandLine += " " + QuoteShellArgument(fileArgument);
  if (!CommandDidNotStart(console.RunCommand(commandLine))) return true;
  // The shell's own complaint went by with the terminal; this one stays until a key.
  const std::string message = "Can't start the editor: " + editor;
  ShowMessageBox(session, message.substr(0, kMessageWidth));
  return false;
}

}  // namespace lw
