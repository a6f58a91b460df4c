// The program's command line and start-up: the help and version texts, or the cash book
// on the terminal with the whole command line as the editor command.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/screen_table.h"
#include "core/sign_on.h"
#include "iface10/session.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/terminal_console.h"

namespace {

constexpr std::string_view kVersion = "Ledgerwick 1.9";

constexpr std::string_view kHelp =
    "Usage: ledgerwick [EDITOR COMMAND]\n"
    "       ledgerwick --help | --version\n"
    "\n"
    "A keyboard-driven personal cash book for an 80 x 25 terminal. The data files are\n"
    "kept in the working directory. Any text on the command line is, whole, the command\n"
    "that starts the external editor; without one, $VISUAL, then $EDITOR, then EDIT.\n";

std::string JoinArguments(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

// The console and everything on it are gone, and the terminal restored, before the
// caller reports how the run ended.
int RunCashBook(const std::string& commandLine) {
  try {
    lw::FileSystem files(std::filesystem::current_path());
    lw::TerminalConsole console;
    lw::Session session(console, files);
    lw::InstallScreens(session);
    lw::StartSession(session, commandLine);
    lw::RunProgram(session);
    return 0;
  } catch (const lw::ProgramEnd& end) {
    return end.status;
  } catch (const lw::Failure& failure) {
    std::cerr << "Ledgerwick: Error " << failure.Number() << ": " << failure.Text() << '\n';
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "Ledgerwick: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string commandLine = JoinArguments(argc, argv);
  if (commandLine == "--help") {
    std::cout << kHelp;
    return 0;
  }
  if (commandLine == "--version") {
    std::cout << kVersion << '\n';
    return 0;
  }
  return RunCashBook(commandLine);
}
