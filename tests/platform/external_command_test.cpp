// Commands run through /bin/sh: one quoted argument stays one argument whatever it holds,
// exit statuses come back, a fed command gets its input, and the default editor stands
// for the first of Debian's editors on the search path.
#include "platform/external_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_directory.h"

namespace lw {
namespace {

// The command makes the quoted text its positional parameters with set, then writes how many there
// are and the first of them. "two words" left unquoted would come out as "2|two", so the count and
// the text together prove that nothing was split.
TEST(ShellArgument, ReachesTheCommandAsOneUnchangedArgument) {
  TempDirectory dir;
  const char* names[] = {"plain",       "two words",   "it's",       "'",           "$(touch bad)",
                         "`touch bad`", "a;touch bad", "\"q\" \\ *", "line\nbreak", "",
                         "-n"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const std::string out = (dir / "out").string();
    // The "--" ends the options of set, so the name "-n" becomes a parameter like the others.
    const int status =
        RunShellCommand("set -- " + QuoteShellArgument(name) + "; printf '%s|%s' \"$#\" \"$1\" > " +
                        QuoteShellArgument(out));
    EXPECT_EQ(status, 0);
    // The format has no newline at its end, so a newline in the text is compared as it stands. The
    // empty name gives "1|": it still counts as an argument.
    EXPECT_EQ(dir.ReadFile("out"), std::string("1|") + name);
  }
  EXPECT_EQ(dir.Listing(), "out");
}

TEST(ShellCommand, GivesTheExitStatusOrTheSignal) {
  EXPECT_EQ(RunShellCommand("exit 0"), 0);
  EXPECT_EQ(RunShellCommand("exit 3"), 3);
  EXPECT_EQ(RunShellCommand("no-such-command-here 2>/dev/null"), command_status::kNotFound);
  // $$ is the shell's own process id, so the shell itself dies of SIGTERM, signal 15, and leaves
  // no exit status of its own.
  EXPECT_EQ(RunShellCommand("kill -TERM $$"), command_status::kSignalBase + 15);
}

TEST(ShellCommand, TellsACommandThatNeverRanFromOneThatFailed) {
  TempDirectory dir;
  // Had this file run, it would have exited with 0, so the status expected below can only come
  // from the shell failing to run it.
  dir.WriteFile("not-a-program", "exit 0\n");
  const std::string notExecutable = (dir / "not-a-program").string();
  struct Case {
    std::string commandLine;
    int status;
    bool notStarted;
  };
  // 125 lies just under 126 and 127, which a POSIX shell gives for a command it found but could
  // not run and for one it did not find. It must still count as a command that ran.
  const std::vector<Case> cases = {
      {"exit 0", 0, false},
      {"exit 1", 1, false},
      {"exit 125", 125, false},
      {"kill -TERM $$", command_status::kSignalBase + 15, false},
      {notExecutable + " 2>/dev/null", command_status::kNotExecutable, true},
      {"no-such-command-here 2>/dev/null", command_status::kNotFound, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commandLine);
    const int status = RunShellCommand(c.commandLine);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(CommandDidNotStart(status), c.notStarted);
  }
  // None of the command lines above gives this status, so it is handed over directly.
  EXPECT_TRUE(CommandDidNotStart(command_status::kNotStarted));
}

// Folders of fake programs stand for the search path. Each program is named
// "folder/name"; a trailing "-" makes it a file without execute bits, a trailing "/" a
// folder of that name.
TEST(EditorChoice, TheDefaultStandsForTheFirstDebianEditorOnThePath) {
  namespace fs = std::filesystem;
  struct Case {
    std::string what;
    std::string command;
    std::vector<std::string> programs;
    std::vector<std::string> path;  // folders, in order
    std::string chosen;
  };
  // The order of names outweighs the order of folders: with a/vi and b/editor on the path a:b the
  // choice is editor, though a comes first.
  const std::vector<Case> cases = {
      {"an EDIT program is there", "EDIT", {"a/EDIT", "a/vi"}, {"a"}, "EDIT"},
      {"sensible-editor first",
       "EDIT",
       {"a/vi", "b/editor", "b/sensible-editor"},
       {"a", "b"},
       "sensible-editor"},
      {"then editor", "EDIT", {"a/vi", "b/editor"}, {"a", "b"}, "editor"},
      {"then vi", "EDIT", {"b/vi"}, {"a", "b"}, "vi"},
      {"a name without execute bits is none", "EDIT", {"a/sensible-editor-", "a/vi"}, {"a"}, "vi"},
      {"a folder is none", "EDIT", {"a/sensible-editor/", "a/editor"}, {"a"}, "editor"},
      {"case counts", "EDIT", {"a/edit", "a/vi"}, {"a"}, "vi"},
      {"a folder off the path is not searched", "EDIT", {"a/vi", "b/editor"}, {"a"}, "vi"},
      {"none: the default stays", "EDIT", {"a/nano"}, {"a"}, "EDIT"},
      {"a named editor is kept", "nano", {"a/vi"}, {"a"}, "nano"},
      {"the default with arguments is named", "EDIT -n", {"a/vi"}, {"a"}, "EDIT -n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDirectory dir;
    for (const std::string& program : c.programs) {
      fs::path place = dir / program;
      // The path itself is made a folder, and the turn ends before a file could be written there.
      if (program.ends_with('/')) {
        fs::create_directories(place);
        continue;
      }
      const bool executable = !program.ends_with('-');
      if (!executable) place = dir / program.substr(0, program.size() - 1);
      fs::create_directories(place.parent_path());
      dir.WriteFile(fs::relative(place, dir.Path()).string(), "#!/bin/sh\n");
      fs::permissions(place, executable ? fs::perms::owner_all
                                        : fs::perms::owner_read | fs::perms::owner_write);
    }
    std::string searchPath;
    for (const std::string& folder : c.path) {
      // Only folders that hold a program have been made. In "then vi" nothing is in a, so the
      // search must pass a missing folder to reach b/vi.
      searchPath += (searchPath.empty() ? "" : ":") + (dir / folder).string();
    }
    EXPECT_EQ(ChooseEditor(c.command, searchPath), c.chosen);
  }
}

TEST(FedCommand, ReadsTheWholeInputAndItsOutputIsDiscarded) {
  TempDirectory dir;
  // A mebibyte is more than a pipe holds by default on Linux, so the input has to be fed while the
  // command reads. The "end" shows that the last bytes arrived too.
  std::string big(1 << 20, 'x');
  big += "end";
  const FedCommandResult result = RunShellCommandWithInput(
      "echo on the screen; cat > " + QuoteShellArgument((dir / "got").string()), big);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.inputTaken);
  EXPECT_EQ(dir.ReadFile("got"), big);
}

// The shell closes its standard input and exits with 0, so the status alone looks like success and
// only inputTaken tells the difference. A short input could fit into the pipe unread and seem
// taken.
TEST(FedCommand, ACommandThatStopsReadingIsToldApart) {
  const FedCommandResult result =
      RunShellCommandWithInput("exec 0<&-; exit 0", std::string(1 << 20, 'x'));
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.inputTaken);
}

}  // namespace
}  // namespace lw
