// Text import from the browser: the appended lines, the warning boxes and the refusals
// that leave the browsed file as it was.
#include "utilities/text_import.h"

#include <filesystem>

#include "utilities/browser_fixture.h"

namespace lw {
namespace {

// Drives a text import through the browser's keys and compares both the target file and the
// screens recorded before each key read. Import queues keys and Browse then consumes them, so
// Import must come first. A successful import appends to the browsed file and shows it again,
// while a refused one beeps and opens a warning box that waits for a key.
class ImportTest : public BrowserTest {
 protected:
  // I, the typed name and Enter in the browser.
  void Import(const std::string& name) {
    console.PushKey('i');
    console.Type(name);
    console.PushKey(keys::kEnter);
  }
  // A text blank-filled to the 46 cells inside the warning box.
  static std::string Padded(const std::string& text) {
    // The text may have at most 46 bytes, because the unsigned subtraction would wrap below zero.
    return text + std::string(46 - text.size(), ' ');
  }
  // Takes a string because a frame glyph is several bytes long in UTF-8.
  static std::string Repeat(const std::string& glyph, int count) {
    std::string out;
    for (int k = 0; k < count; ++k) out += glyph;
    return out;
  }
  // Key reads of one import before the box's "press a key".
  static std::size_t ImportReads(const std::string& name) { return 1 + name.size() + 1; }
};

TEST_F(ImportTest, AppendsTheLinesWithCrLfAndTheBrowserShowsThem) {
  dir.WriteFile("2026_LWK.NTS", "Notes\r\nold line");
  dir.WriteFile("more.txt", "new one\n\nlast without end");
  Import("more.txt");
  Browse("2026_LWK.NTS");

  // The import adds no line break before its text, so an unfinished last line runs into the first
  // new one. Bare LF endings become CR LF, and the last line gets one too.
  EXPECT_EQ(dir.ReadFile("2026_LWK.NTS"),
            "Notes\r\nold line"
            "new one\r\n\r\nlast without end\r\n");
  // One key for 'i', eight for the name and one for Enter make 10, the index of the first screen
  // after the import.
  const std::size_t after = ImportReads("more.txt");
  EXPECT_EQ(RowBefore(after, 2), Line("old linenew one"));
  EXPECT_EQ(RowBefore(after, 3), Blank());
  EXPECT_EQ(RowBefore(after, 4), Line("last without end"));
  // The box asked for the name.
  EXPECT_EQ(Cells(RowBefore(3, 9), 10, 43), "║ Type in the name of a file to import and ");
}

TEST_F(ImportTest, FailuresBeepAndShowTheirCodeInTheWarningBox) {
  dir.WriteFile("target.txt", "Target\r\nline\r\n");
  dir.WriteFile("readonly.txt", "Locked\r\n");
  dir.WriteFile("more.txt", "more\n");
  std::filesystem::permissions(dir / "readonly.txt", std::filesystem::perms::owner_read);
  std::filesystem::create_directory(dir / "folder");
  // Code 75 gets its own message, which names the browsed file in capitals even when the typed
  // folder is the cause. The other codes repeat the typed name as entered. "Target.txt" counts as
  // the browsed file although its case differs.
  const struct {
    const char* what;
    std::string browsed;
    std::string typed;
    const char* row16;
    std::string row17;
    const char* row18;
  } cases[] = {
      {"an empty name", "target.txt", "", " ( 64 ) ",
       "Can't find : ", "Make sure the file exists, try again."},
      {"a missing file", "target.txt", "nosuch.txt", " ( 53 ) ", "Can't find : nosuch.txt",
       "Make sure the file exists, try again."},
      {"a missing folder", "target.txt", "nowhere/x.txt", " ( 76 ) ", "Can't find : nowhere/x.txt",
       "Make sure the file exists, try again."},
      {"a read-only target", "readonly.txt", "more.txt", " ( 75 ) ", "File : READONLY.TXT",
       "is read-only! Can't add text to it."},
      {"a folder typed", "target.txt", "folder", " ( 75 ) ", "File : TARGET.TXT",
       "is read-only! Can't add text to it."},
      {"the browsed file itself", "target.txt", "Target.txt", " ( 55 ) ", "Can't find : Target.txt",
       "Make sure the file exists, try again."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Screen indexes count from the start of a case, so those of the previous one must go. Bells
    // keep adding up and are compared by difference.
    console.screens.clear();
    const int bells = console.Bells();
    Import(c.typed);
    console.PushKey(' ');  // "press a key"
    Browse(c.browsed);

    const std::size_t box = ImportReads(c.typed);
    EXPECT_EQ(console.Bells(), bells + 1);
    const std::string top = std::string("╔═") + c.row16;
    // The box is 49 cells wide: 2 for the corner and rule, 8 for the code, 38 of rule and 1 for
    // the right corner.
    EXPECT_EQ(Cells(RowBefore(box, 16), 10, 49), top + Repeat("═", 49 - 3 - 8) + "╗");
    EXPECT_EQ(Cells(RowBefore(box, 17), 10, 49), "║ " + Padded(c.row17) + "║");
    EXPECT_EQ(Cells(RowBefore(box, 18), 10, 49), "║ " + Padded(c.row18) + "║");
    EXPECT_EQ(Cells(RowBefore(box, 19), 10, 49), "╚" + Repeat("═", 33) + " press a key ═╝");
  }
  // Checked after the loop, so it covers all the refusals, the file imported into itself included.
  EXPECT_EQ(dir.ReadFile("target.txt"), "Target\r\nline\r\n");
  EXPECT_EQ(dir.ReadFile("readonly.txt"), "Locked\r\n");
}

}  // namespace
}  // namespace lw
