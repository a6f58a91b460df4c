// A child process that runs one operation on a year folder and kills itself at its k-th
// create, write, flush, rename or remove, and the next start after it.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "book/data_folder.h"
#include "platform/files.h"
#include "platform/virtual_console.h"
#include "screens/main/screen_table.h"
#include "ui/draw.h"
#include "ui/session.h"

namespace lw {

using Operation = std::function<void(Session&, VirtualConsole&)>;

inline bool IsChange(FileOp op) {
  return op == FileOp::kCreate || op == FileOp::kWrite || op == FileOp::kFlush ||
         op == FileOp::kRename || op == FileOp::kRemove;
}

// The session as the program has it on the year of 2026, with every screen wired.
inline void OpenYear(Session& session, VirtualConsole& console) {
  console.SetToday({12, 22, 2026});
  InstallScreens(session);
  session.book.year = YearFiles("2026");
  SetDefaultColors(session.colors);
  session.book.dateOrder = 'A';
}

// Runs `operation` in a child process on the year of 2026 in `dir`, after `arm` has set up
// the child's files; the child exits 0 when the operation comes back, 3 when something
// escapes it, and never returns into the test program. Gives the wait status.
inline int RunInChildWith(const std::filesystem::path& dir, const Operation& operation,
                          const std::function<void(FileSystem&)>& arm) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    try {
      VirtualConsole console;
      FileSystem files(dir);
      Book book(files);
      Session session(console, book);
      OpenYear(session, console);
      arm(files);
      operation(session, console);
    } catch (...) {
      ::_exit(3);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

// The same, the child killing itself just before its `killAt`-th change (0: never).
inline int RunInChild(const std::filesystem::path& dir, const Operation& operation, int killAt) {
  return RunInChildWith(dir, operation, [killAt](FileSystem& files) {
    files.SetFaultHook([changes = 0, killAt](FileOp op, const std::filesystem::path&) mutable {
      if (IsChange(op) && ++changes == killAt) ::raise(SIGKILL);
    });
  });
}

inline bool ExitedCleanly(int status) {
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
inline bool WasKilled(int status) {
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// What the next start does first: take the folder, finish or undo a cut-off change and
// remove stale scratch files.
inline void StartAgain(const std::filesystem::path& dir) {
  const FileSystem files(dir);
  ASSERT_TRUE(TakeDataFolder(files).has_value());
}

}  // namespace lw
