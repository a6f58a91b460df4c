// Printing from the browser: the printout's page breaks, files, printer commands and their
// failures.
#include "screens/tools/text_browser_print.h"

#include <stdlib.h>

#include <filesystem>

#include "support/browser_fixture.h"

namespace lw {
namespace {

// Checks what the browser's P key sends out, first by calling PrintoutOf alone, then by scripting
// whole browsing sessions and reading what reached a file or a command. The session tests queue
// their keys before Browse, which reads them as it runs. The LPT2 port is an environment variable
// holding a shell command, usually one that saves its input as "printed". Saved screens are looked
// up by the number of keys read before them, counting from 0.
class BrowserPrintTest : public BrowserTest {
 protected:
  BrowserPrintTest() {
    session.book.printLinesPerPage = 60;
    dir.WriteFile("printer.sh", "cat > \"$1\"\n");
  }
  // The environment belongs to the whole process, so a variable left set would reach the tests
  // that run afterwards.
  ~BrowserPrintTest() override { unsetenv("LEDGERWICK_LPT2"); }

  // P, then FILE and the typed name.
  void PrintToFile(const std::string& name) {
    // FILE is the fourth entry of the list, three Downs from the first; LPT2 is one Down away.
    console.PushKeys({'p', keys::kDown, keys::kDown, keys::kDown, keys::kEnter});
    console.Type(name);
    console.PushKey(keys::kEnter);
  }

  // LPT2 as a command that keeps its input in "printed".
  void SetPrinter(const std::string& command) { setenv("LEDGERWICK_LPT2", command.c_str(), 1); }
  // Running the script through sh means it needs no execute permission. The printout arrives on
  // its standard input, and its argument is the file to keep it in.
  std::string PrinterScript() const {
    return "sh '" + (dir / "printer.sh").string() + "' '" + (dir / "printed").string() + "'";
  }
};

// "TITLE" and `n` numbered lines, each with CR LF.
std::string Printed(int n) {
  std::string text = "TITLE\r\n";
  for (int k = 1; k <= n; ++k) text += "line " + std::to_string(k) + "\r\n";
  return text;
}

TEST(Printout, BreaksPagesByTheLinesPerPageAndEndsWithAFormFeed) {
  const std::string ff = "\f\r\n";
  std::string lines120 = "TITLE\n";
  for (int k = 1; k <= 119; ++k) lines120 += "line " + std::to_string(k) + "\n";
  std::string first60 = "TITLE\r\n";
  for (int k = 1; k <= 59; ++k) first60 += "line " + std::to_string(k) + "\r\n";
  std::string next60;
  for (int k = 60; k <= 119; ++k) next60 += "line " + std::to_string(k) + "\r\n";

  const struct {
    const char* what;
    std::string bytes;
    int perPage;
    std::string expected;
  } cases[] = {
      {"120 lines at 60", lines120, 60, first60 + ff + next60 + ff + ff},
      {"0 never breaks", "a\nb\n", 0, "a\r\nb\r\n" + ff},
      {"bytes unchanged, a last line gets its end", "T\r\n\f\n\xFF\xFE\tz", 0,
       "T\r\n\f\r\n\xFF\xFE\tz\r\n" + ff},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PrintoutOf(c.bytes, c.perPage), c.expected);
  }
}

TEST_F(BrowserPrintTest, FileDestinationReceivesThePrintoutAfterWhatItHeld) {
  dir.WriteFile("notes.txt", NumberedText(119));
  dir.WriteFile("out.prn", "kept\r\n");
  PrintToFile("out.prn");
  // The second print offers the last destination: Enter alone prints there again.
  console.PushKeys({'P', keys::kDown, keys::kDown, keys::kDown, keys::kEnter, keys::kEnter});
  Browse("notes.txt");

  const std::string once = PrintoutOf(NumberedText(119), 60);
  EXPECT_EQ(dir.ReadFile("out.prn"), "kept\r\n" + once + once);
  // Two full pages of 60 give two breaks, and the closing form feed is the third.
  EXPECT_EQ(std::count(once.begin(), once.end(), '\f'), 3);
  // The page is shown again after printing, over the boxes.
  const std::size_t afterPrint = 1 + 4 + 7 + 1;
  EXPECT_EQ(RowBefore(afterPrint, 12), Line("line 11"));
  EXPECT_EQ(RowBefore(afterPrint, 18), Line("line 17"));
}

TEST_F(BrowserPrintTest, PrinterPortRunsItsCommandWithThePrintout) {
  dir.WriteFile("notes.txt", "TITLE\nline 1\n");
  SetPrinter(PrinterScript());
  console.PushKeys({'P', keys::kDown, keys::kEnter});
  Browse("notes.txt");
  EXPECT_EQ(dir.ReadFile("printed"), Printed(1) + "\f\r\n");
}

TEST_F(BrowserPrintTest, PortNamesTypedAsFilesGoToThePrinterNotToAFile) {
  dir.WriteFile("notes.txt", "TITLE\nline 1\n");
  SetPrinter(PrinterScript());
  PrintToFile("lpt2:");
  Browse("notes.txt");
  EXPECT_EQ(dir.ReadFile("printed"), Printed(1) + "\f\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "lpt2:"));
}

TEST_F(BrowserPrintTest, FailuresOfTheDestinationTakeTheFailureExit) {
  dir.WriteFile("notes.txt", "TITLE\nline 1\n");
  std::filesystem::create_directory(dir / "folder");
  const struct {
    const char* what;
    std::string printer;  // LEDGERWICK_LPT2
    std::string destination;
    const char* message;
  } cases[] = {
      {"a failing command", "cat >/dev/null; exit 3", "LPT2", "Device fault: NOTES.TXT"},
      {"a missing command", "no-such-printer-command", "LPT2", "Device unavailable: NOTES.TXT"},
      {"an empty command", "", "LPT2", "Device unavailable: NOTES.TXT"},
      {"an empty name", "", "", "Bad file name or number: NOTES.TXT"},
      {"a folder", "", "folder", "Path/File access error: NOTES.TXT"},
      {"a missing folder", "", "nowhere/out.prn", "Path not found: NOTES.TXT"},
  };
  // The failing command reads all its input before it exits with 3, so what is reported is its
  // exit status and not a pipe closed early.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetPrinter(c.printer);
    if (c.destination == "LPT2") {
      console.PushKeys({'P', keys::kDown, keys::kEnter});
    } else {
      PrintToFile(c.destination);
    }
    Browse("notes.txt", false);
    EXPECT_EQ(console.Text(12, 20, 40), Line(c.message).substr(0, 40));
    EXPECT_EQ(console.PendingKeys(), 0u);
  }
  // No failure leaves a new file or folder behind, not even for nowhere/out.prn.
  EXPECT_EQ(dir.Listing(), "folder notes.txt printer.sh");
}

TEST_F(BrowserPrintTest, EscAtTheListPrintsNothingAndShowsTheSamePage) {
  dir.WriteFile("notes.txt", NumberedText(30));
  SetPrinter(PrinterScript());
  console.PushKeys({keys::kPgDn, 'P', keys::kEsc});
  Browse("notes.txt");
  // PgDn on 30 lines stops at the last full page, whose top is 30 - 22 + 1 = 9. The printer is set
  // up, so a printout sent in spite of Esc would have left "printed".
  EXPECT_EQ(RowBefore(3, 2), Line("line 9"));
  EXPECT_EQ(RowBefore(3, 12), Line("line 19"));
  EXPECT_FALSE(std::filesystem::exists(dir / "printed"));
}

}  // namespace
}  // namespace lw
