// The help page: its rows and colours, the keys that leave it or keep it, and M finding
// the manual in the working directory, beside the program, or not at all, when the
// browser says so.
#include "screens/reports/help_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "book/blanks.h"
#include "screens/tools/text_browser.h"
#include "support/case_session.h"
#include "support/entries_fixture.h"
#include "support/temp_directory.h"
#include "support/toolkit_fixture.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

struct BrowserCall {
  std::string fileName;
  int linesPerPage;
};

class HelpScreenTest : public EntriesTest {
 protected:
  HelpScreenTest() {
    // The browser stand-in notes what it was given and leaves the screen cleared, as
    // the browser does.
    session.screens.browseTextFile = [this](Session& s, const std::string& name, int lines) {
      browsed.push_back({name, lines});
      s.console.ClearScreen();
    };
  }

  // Queues the whole script before the page starts, because HelpScreen reads keys until one of
  // them leaves it. The script therefore has to end with a leaving key. With `shipped` left empty,
  // only the working directory can supply a manual.
  void Run(const std::vector<Key>& keys, const std::vector<fs::path>& shipped = {}) {
    for (const Key key : keys) console.PushKey(key);
    HelpScreen(session, shipped);
    // Zero keys left shows the page did not leave early: with M, m, Esc, a return after the first
    // M would leave two.
    EXPECT_EQ(console.PendingKeys(), 0u);
  }

  // Reduces the calls to file names for comparison and checks the page length of each call on the
  // way. EXPECT_EQ does not stop the loop, so a wrong length is reported and the names are still
  // compared.
  std::vector<std::string> Browsed() const {
    std::vector<std::string> names;
    for (const BrowserCall& call : browsed) {
      EXPECT_EQ(call.linesPerPage, 22);
      names.push_back(call.fileName);
    }
    return names;
  }

  void WriteManual(const fs::path& path, const std::string& text) {
    // A fresh temporary directory has no share/ledgerwick, so the parents are made first.
    // Directories that already exist are no error here.
    fs::create_directories(path.parent_path());
    WriteBytes(path, text);
  }

  std::vector<BrowserCall> browsed;
};

// The page's rows as the user sees them.
std::vector<std::string> HelpPage() {
  const std::string shade = "░";
  // Builds one 80-cell row: 3 shade, the border, a blank, 71 cells of text, the border, 3 shade.
  // The text must not exceed 71 cells, since the subtraction is unsigned and would wrap to a huge
  // padding length.
  auto framed = [&](const std::string& text) {
    std::size_t cells = 0;
    // Counts glyphs and not bytes by skipping UTF-8 continuation bytes (10xxxxxx). An arrow such
    // as ► takes three bytes but adds one cell, so its row gets the right padding.
    for (const char c : text) cells += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return Repeat(shade, 3) + "║ " + text + std::string(71 - cells, ' ') + "║" + Repeat(shade, 3);
  };
  // Element 0 is screen row 1, so row n is found at index n - 1. The 23 elements end above the
  // title bar on row 24, which the drawing test checks by itself.
  return {
      " <ESC>│   │<M>READ MANUAL" + Repeat("█", 55),
      Repeat(shade, 80),
      Repeat(shade, 3) + "╔═ Navigation " + Repeat("═", 59) + "╗" + Repeat(shade, 3),
      framed("Select items on screen by pointing with this cursor ►. Use the Up and"),
      framed("Down arrow keys to move cursor up and down. Use the Page Up and Page"),
      framed("Down keys to switch to the next or previous screenful of data. Press"),
      framed("the ENTER key to select the item or execute the function that the"),
      framed("cursor is pointing to."),
      framed(""),
      framed("Always see the top line of the screen for available functions. Note"),
      framed("the arrow key indicator  │←↕→│. This indicates which of the keys work"),
      framed("at a particular screen. For instance, press the right arrow (→) to"),
      framed("activate the category system from the main screen. Once you are in the"),
      framed("category system, the right arrow is no longer shown as an option │←↕ │"),
      framed("because it does not do anything there."),
      framed("F8 opens the extras: B the budget, Y years side by side, I an import."),
      framed("         PLEASE READ THE MANUAL FOR ADDITIONAL INFORMATION!"),
      Repeat(shade, 3) + "╚" + Repeat("═", 72) + "╝" + Repeat(shade, 3),
      Repeat(shade, 80),
      Repeat(shade, 3) + "╔" + Repeat("═", 72) + "╗" + Repeat(shade, 3),
      // Centred on the screen: 52 characters from column 14.
      framed(std::string(8, ' ') + "Ledgerwick 1.9 - personal cash book for the terminal"),
      Repeat(shade, 3) + "╚" + Repeat("═", 72) + "╝" + Repeat(shade, 3),
      Repeat(shade, 80),
  };
}

TEST_F(HelpScreenTest, DrawsThePage) {
  Run({keys::kEsc});
  const std::vector<std::string> page = HelpPage();
  for (int row = 1; row <= 23; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(console.RowBefore(0, row), page[static_cast<std::size_t>(row - 1)]);
  }
  // The bar fills the row exactly: 17 blocks, 44 characters of text and 19 blocks make 80.
  EXPECT_EQ(Cells(console.RowBefore(0, 24), 1, 80),
            Repeat("█", 17) + "General Help  (PRESS M *NOW* TO READ MANUAL)" + Repeat("█", 19));
  // Column 6 is where framed text begins, after 3 shade cells, the border and a blank. Row 4 thus
  // samples the instructions' first letter, while row 3 samples the frame's title row and row 21
  // the version line.
  EXPECT_EQ(console.Fg(4, 6), session.Color(ColorRole::kSecondaryHighlight));
  EXPECT_EQ(console.Bg(4, 6), session.Color(ColorRole::kMainBg));
  EXPECT_EQ(console.Fg(3, 6), session.Color(ColorRole::kMainFg));
  EXPECT_EQ(console.Fg(21, 20), session.Color(ColorRole::kMainFg));
  EXPECT_EQ(console.Fg(2, 1), session.Color(ColorRole::kAltBarFg));
  EXPECT_EQ(console.Bg(2, 1), session.Color(ColorRole::kAltBarBg));
  EXPECT_EQ(console.Bg(1, 2), session.Color(ColorRole::kMainBarBg));
}

TEST_F(HelpScreenTest, EscAndFunctionOrCursorKeysLeaveOtherKeysStay) {
  struct Case {
    std::vector<Key> keys;
    std::size_t reads;
  };
  // In the last case x, Enter and Space each cost a read without leaving, and Esc is the fourth.
  // The others must leave on their single key.
  const Case cases[] = {
      {{keys::kEsc}, 1},
      {{keys::kF1}, 1},
      {{keys::kLeft}, 1},
      {{keys::kPgDn}, 1},
      {{'x', keys::kEnter, keys::kSpace, keys::kEsc}, 4},
  };
  for (const Case& c : cases) {
    // A new session for each case starts the read count at zero, so `reads` can be compared
    // directly and read 0 is this case's first wait.
    CaseSession run(files);
    for (const Key key : c.keys) run.console.PushKey(key);
    HelpScreen(run.session, {});
    EXPECT_EQ(run.console.PendingKeys(), 0u);
    EXPECT_EQ(run.console.KeysRead(), c.reads);
    // Each wait shows the whole page again.
    for (std::size_t read = 0; read < c.reads; ++read) {
      EXPECT_EQ(run.console.RowBefore(read, 4), HelpPage()[3]);
    }
  }
}

TEST_F(HelpScreenTest, MOpensTheWorkingDirectoryCopyAndThePageComesBack) {
  TempDirectory prefix;
  // The local copy is named in upper case and must still be found. A shipped copy exists too, so a
  // missed match would show up as a path under the prefix instead of the bare name.
  WriteManual(dir / "LWKDOS.TXT", "MANUAL\r\n");
  WriteManual(prefix / "share/ledgerwick/lwkdos.txt", "SHIPPED\r\n");
  Run({'M', 'm', keys::kEsc}, ShippedManualPaths(prefix / "bin/ledgerwick"));
  EXPECT_EQ(Browsed(), (std::vector<std::string>{"lwkdos.txt", "lwkdos.txt"}));
  EXPECT_EQ(console.RowBefore(2, 4), HelpPage()[3]);
}

TEST_F(HelpScreenTest, WithoutALocalCopyMOpensTheOneThatShipsWithTheProgram) {
  struct Case {
    const char* name;
    const char* program;  // under the prefix
    const char* manual;
  };
  const Case cases[] = {
      {"installed", "bin/ledgerwick", "share/ledgerwick/lwkdos.txt"},
      {"build tree", "build/ledgerwick", "build/lwkdos.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share the fixture's list, so the previous case's call has to go before this one is
    // compared.
    browsed.clear();
    TempDirectory prefix;
    WriteManual(prefix / c.manual, "SHIPPED\r\n");
    // Both candidates are derived from the program's own path: prefix/bin/ledgerwick leads to
    // prefix/share/ledgerwick, and prefix/build/ledgerwick to its own directory. The browser must
    // receive the full path, not the bare name.
    Run({'m', keys::kEsc}, ShippedManualPaths(prefix / c.program));
    EXPECT_EQ(Browsed(), std::vector<std::string>{(prefix / c.manual).string()});
  }
}

// Keeps row 12 at every pause, where the browser's failure message stands.
class PauseRecorder : public ScreenRecorder {
 public:
  void Pause(int seconds) override {
    // The row is taken before the base class handles the pause, so it is the screen as the pause
    // begins. One element is added per pause, which lets the test count them too.
    pausedRows12.push_back(Row(12));
    ScreenRecorder::Pause(seconds);
  }
  std::vector<std::string> pausedRows12;
};

// The real browser reports a manual it cannot show as it reports any file: its failure
// text and the upper-cased name at row 12, column 20, for two seconds; then the page
// comes back and no box waits for a key.
TEST_F(HelpScreenTest, AManualTheBrowserCannotShowGetsItsMessage) {
  // `make` prepares the failing manual and `message` gives the expected text. Both receive the
  // shipped path because it lies in a temporary directory that is new for each case.
  struct Case {
    const char* name;
    std::function<void(const fs::path& shipped)> make;
    std::function<std::string(const fs::path& shipped)> message;
  };
  const Case cases[] = {
      {"missing", [](const fs::path&) {},
       [](const fs::path&) { return std::string("File not found: LWKDOS.TXT"); }},
      {"empty here", [&](const fs::path&) { WriteBytes(dir / "lwkdos.txt", ""); },
       [](const fs::path&) { return std::string("Input past end of file: LWKDOS.TXT"); }},
      {"empty shipped", [&](const fs::path& shipped) { WriteManual(shipped, ""); },
       [](const fs::path& shipped) {
         // Only the file name is expected in upper case; the directory part keeps its spelling.
         return "Input past end of file: " + (shipped.parent_path() / "LWKDOS.TXT").string();
       }},
      {"a folder here", [&](const fs::path&) { fs::create_directory(dir / "lwkdos.txt"); },
       [](const fs::path&) { return std::string("Path/File access error: LWKDOS.TXT"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The working directory is shared by the cases, and a file or folder left from one would be
    // found before the shipped manual of the next. remove_all handles both kinds and accepts a
    // missing path.
    fs::remove_all(dir / "lwkdos.txt");
    TempDirectory prefix;
    const std::vector<fs::path> shipped = ShippedManualPaths(prefix / "bin/ledgerwick");
    c.make(shipped.front());
    PauseRecorder pausing;
    Book runBook(files);
    Session run(pausing, runBook);
    SetDefaultColors(run.colors);
    run.screens.browseTextFile = [](Session& s, const std::string& name, int lines) {
      std::string fileName = name;
      BrowseTextFile(s, fileName, lines);
    };
    for (const Key key : {Key{'M'}, Key{'x'}, keys::kEsc}) pausing.PushKey(key);
    HelpScreen(run, shipped);
    EXPECT_EQ(pausing.PendingKeys(), 0u);
    EXPECT_EQ(pausing.PauseSeconds(), std::vector<int>{2});
    // This must be an ASSERT, because element 0 is read below.
    ASSERT_EQ(pausing.pausedRows12.size(), 1u);
    const std::string message = c.message(shipped.front());
    // 19 blanks put the message at column 20, leaving 61 cells. "File not found: LWKDOS.TXT" has
    // 26 characters and ends at column 45; a message with a long temporary path is cut at column
    // 80, as the substr does here.
    EXPECT_EQ(Cells(pausing.pausedRows12[0], 1, 80),
              (std::string(19, ' ') + message + std::string(80, ' ')).substr(0, 80));
    // The page is drawn again for the next key, which stays a command of the page.
    EXPECT_EQ(pausing.RowBefore(1, 12), HelpPage()[11]);
    EXPECT_EQ(pausing.RowBefore(2, 12), HelpPage()[11]);
    EXPECT_EQ(fs::exists(dir / "temptext.@@@"), false);
  }
}

}  // namespace
}  // namespace lw
