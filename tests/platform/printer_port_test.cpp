// Printer ports: which names are ports, their commands from the environment and the
// failures of a command that is missing or fails.
#include "platform/printer_port.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/external_command.h"
#include "support/failure_of.h"
#include "support/temp_directory.h"

namespace lw {
namespace {

// Checks how a name becomes a port number, where a port's command comes from and what a send
// reports. The fixture tests share port 3 and its environment variable, which the destructor
// clears so that no later test inherits a command.
class PrinterPortTest : public ::testing::Test {
 protected:
  ~PrinterPortTest() override { unsetenv("LEDGERWICK_LPT3"); }
  TempDirectory dir;
};

// Port 0 means the name is no port. Case is ignored and one closing colon allowed, so "LPT3:"
// gives 3 but "LPT1::" gives 0.
TEST(PrinterPortNumber, TellsPortsFromFileNames) {
  const struct {
    const char* name;
    int port;
  } cases[] = {{"LPT1", 1},   {"lpt2", 2}, {"LPT3:", 3}, {"Lpt1:", 1},
               {"LPT4", 0},   {"LPT0", 0}, {"LPT", 0},   {"LPT1.txt", 0},
               {"LPT1::", 0}, {"PRN", 0},  {"", 0},      {"xLPT1", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PrinterPortNumber(c.name), c.port);
  }
}

TEST_F(PrinterPortTest, CommandComesFromTheEnvironmentWithLpByDefault) {
  unsetenv("LEDGERWICK_LPT3");
  EXPECT_EQ(PrinterCommand(3), "lp");
  setenv("LEDGERWICK_LPT3", "lpr -P office", 1);
  EXPECT_EQ(PrinterCommand(3), "lpr -P office");
}

TEST_F(PrinterPortTest, TheTextReachesTheCommandOrTheFailureSaysWhy) {
  const std::string out = QuoteShellArgument((dir / "printed").string());
  const struct {
    const char* what;
    std::string command;
    int failure;
  } cases[] = {
      {"a working command", "cat > " + out, 0},
      {"a failing command", "cat > /dev/null; exit 1", failures::kDeviceFault},
      {"a command killed", "kill -KILL $$", failures::kDeviceFault},
      {"a missing command", "no-such-printer-command", failures::kDeviceUnavailable},
      {"a blank command", "  ", failures::kDeviceUnavailable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The 1 lets a case overwrite the command of the case before it.
    setenv("LEDGERWICK_LPT3", c.command.c_str(), 1);
    EXPECT_EQ(FailureOf([] { SendToPrinter(3, "page\r\n\f\r\n"); }), c.failure);
  }
  // The first case alone writes this file. Line ends and form feeds have to arrive unchanged.
  EXPECT_EQ(dir.ReadFile("printed"), "page\r\n\f\r\n");
}

}  // namespace
}  // namespace lw
