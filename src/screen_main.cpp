// The cash book on the terminal: `ledgerwick` starts this program in its place for any
// command line that is not a command-line form, with the editor command's words as the
// arguments.
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "book/data_folder.h"
#include "cli/failure_report.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/terminal_console.h"
#include "screens/main/screen_table.h"
#include "screens/main/sign_on.h"
#include "ui/session.h"

namespace {

std::string JoinArguments(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

bool OnTerminal() {
  return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1;
}

// The console and everything on it are gone, and the terminal restored, before the
// caller reports how the run ended.
int RunCashBook(const std::string& commandLine) {
  try {
    lw::FileSystem files(std::filesystem::current_path());
    const std::optional<lw::FolderLock> lock = lw::TakeDataFolder(files);
    if (!lock) {
      std::cerr << "Ledgerwick: another Ledgerwick is using the data folder "
                << files.WorkingDir().string()
                << "\n  Leave that one first; two programs on one folder would lose records.\n";
      return 1;
    }
    lw::TerminalConsole console;
    lw::Book book(files);
    lw::Session session(console, book);
    lw::InstallScreens(session);
    lw::StartSession(session, commandLine);
    lw::RunProgram(session);
    return 0;
  } catch (const lw::ProgramEnd& end) {
    return end.status;
  } catch (const lw::Failure& failure) {
    std::cerr << lw::DescribeFailure(failure);
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "Ledgerwick: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!OnTerminal()) {
    std::cerr << "Ledgerwick: needs an interactive terminal; standard input and output must "
                 "both be one.\n";
    return 1;
  }
  return RunCashBook(JoinArguments(argc, argv));
}
