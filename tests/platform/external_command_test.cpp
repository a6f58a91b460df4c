// Commands run through /bin/sh: one quoted argument stays one argument whatever it holds,
// exit statuses come back, and a fed command gets its input.
#include "platform/external_command.h"

#include <gtest/gtest.h>

#include "platform/temp_directory.h"

namespace lw {
namespace {

TEST(ShellArgument, ReachesTheCommandAsOneUnchangedArgument) {
  TempDirectory dir;
  const char* names[] = {"plain",       "two words",   "it's",       "'",           "$(touch bad)",
                         "`touch bad`", "a;touch bad", "\"q\" \\ *", "line\nbreak", "",
                         "-n"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const std::string out = (dir / "out").string();
    const int status =
        RunShellCommand("set -- " + QuoteShellArgument(name) + "; printf '%s|%s' \"$#\" \"$1\" > " +
                        QuoteShellArgument(out));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(dir.ReadFile("out"), std::string("1|") + name);
  }
  EXPECT_EQ(dir.Listing(), "out");
}

TEST(ShellCommand, GivesTheExitStatusOrTheSignal) {
  EXPECT_EQ(RunShellCommand("exit 0"), 0);
  EXPECT_EQ(RunShellCommand("exit 3"), 3);
  EXPECT_EQ(RunShellCommand("no-such-command-here 2>/dev/null"), command_status::kNotFound);
  EXPECT_EQ(RunShellCommand("kill -TERM $$"), command_status::kSignalBase + 15);
}

TEST(FedCommand, ReadsTheWholeInputAndItsOutputIsDiscarded) {
  TempDirectory dir;
  std::string big(1 << 20, 'x');
  big += "end";
  const FedCommandResult result = RunShellCommandWithInput(
      "echo on the screen; cat > " + QuoteShellArgument((dir / "got").string()), big);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.inputTaken);
  EXPECT_EQ(dir.ReadFile("got"), big);
}

TEST(FedCommand, ACommandThatStopsReadingIsToldApart) {
  const FedCommandResult result =
      RunShellCommandWithInput("exec 0<&-; exit 0", std::string(1 << 20, 'x'));
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.inputTaken);
}

}  // namespace
}  // namespace lw
