// The text file browser on the in-memory console: the page and its keys, loading of
// awkward files, the note file's creation and the failure exit.
#include "screens/tools/text_browser.h"

#include <sys/stat.h>

#include <filesystem>

#include "support/browser_fixture.h"

namespace lw {
namespace {

// Runs the browser on files in a temporary directory with keys queued beforehand, then checks the
// screens and work files saved at each key read, the files left on disk and the name handed back.
// Index 0 is the state before the first key, so index n shows the effect of the nth key. Row 1
// holds the file's first line as the title, rows 2 to 23 hold 22 lines of text, and rows 24 and 25
// are the fixed caption and key rows. Keys must be queued before Browse is called.
const std::string kCaptionRow =
    std::string(26, ' ') + "Fernwoodplace FILE BROWSER" + std::string(28, ' ');
// Both fixed rows are spelled out to the full 80 columns, so a comparison also catches leftovers
// in their blank ends.
const std::string kKeyRow =
    "   PGUP - PGDN - HOME - END - ESC - I IMPORT - P PRINT - E EDIT - S SEARCH      ";

TEST_F(BrowserTest, OneLineFileShowsItsTitleAndBlankPagesWhateverTheKey) {
  dir.WriteFile("one.txt", "Only line\r\n");
  console.PushKeys({keys::kEnd, keys::kPgDn, keys::kDown, keys::kDown});
  EXPECT_EQ(Browse("one.txt"), "ONE.TXT");

  // Four queued keys and the one that leaves make five reads. The only line went to the title, so
  // there is nothing to page through and the work file stays empty.
  for (std::size_t read = 0; read < 5; ++read) {
    SCOPED_TRACE(read);
    EXPECT_EQ(RowBefore(read, 1), Line("Only line"));
    for (int row = 2; row <= 23; ++row) EXPECT_EQ(RowBefore(read, row), Blank()) << row;
    EXPECT_EQ(RowBefore(read, 24), kCaptionRow);
    EXPECT_EQ(RowBefore(read, 25), kKeyRow);
    EXPECT_EQ(console.workFiles[read], "");
  }
  EXPECT_EQ(console.titleColors[0].first, session.Color(ColorRole::kMainBarFg));
  EXPECT_EQ(console.titleColors[0].second, session.Color(ColorRole::kMainBarBg));
  // Leaving clears the screen and removes the work file.
  EXPECT_EQ(console.Row(1), Blank());
  EXPECT_EQ(dir.Listing(), "one.txt");
}

TEST_F(BrowserTest, ShortFileKeepsItsFirstPageOnEndAndScrollsOnDown) {
  dir.WriteFile("short.txt", NumberedText(5));
  console.PushKeys({keys::kEnd, keys::kDown, keys::kUp, keys::kUp, keys::kPgUp});
  Browse("short.txt");

  for (std::size_t read : {0u, 1u, 3u, 4u, 5u}) {
    SCOPED_TRACE(read);
    EXPECT_EQ(RowBefore(read, 2), Line("line 1"));
    EXPECT_EQ(RowBefore(read, 6), Line("line 5"));
    EXPECT_EQ(RowBefore(read, 7), Blank());
  }
  EXPECT_EQ(RowBefore(2, 2), Line("line 2"));
  EXPECT_EQ(RowBefore(2, 5), Line("line 5"));
  EXPECT_EQ(RowBefore(2, 6), Blank());
  // Each line is a record of exactly 80 bytes with no line end, and the title is not among them.
  EXPECT_EQ(console.workFiles[0].size(), 5u * 80);
}

TEST_F(BrowserTest, PagingStopsAtAFullLastPageAndAtTheFirstPage) {
  dir.WriteFile("long.txt", NumberedText(50));
  console.PushKeys({keys::kPgDn, keys::kPgDn, keys::kPgDn, keys::kHome, keys::kEnd, keys::kPgUp,
                    keys::kPgUp, keys::kPgUp});
  Browse("long.txt");

  // The last full page starts at 50 - 22 + 1 = 29. The second PgDn would go from 23 to 45 and is
  // held at 29. From there PgUp goes to 7, and the next one, which would pass the top, stops at 1.
  const struct {
    std::size_t read;
    int firstLine;
  } cases[] = {{0, 1}, {1, 23}, {2, 29}, {3, 29}, {4, 1}, {5, 29}, {6, 7}, {7, 1}, {8, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.read);
    EXPECT_EQ(RowBefore(c.read, 2), Line("line " + std::to_string(c.firstLine)));
    EXPECT_EQ(RowBefore(c.read, 23), Line("line " + std::to_string(c.firstLine + 21)));
  }
}

// Up on the first page puts back the whole first page, its bottom line too: the Down
// after it fills the last row with the next line, not what it showed before.
TEST_F(BrowserTest, UpOnTheFirstPageThenDownShowsTheNextLineOnTheLastRow) {
  dir.WriteFile("long.txt", NumberedText(40));
  console.PushKeys({keys::kUp, keys::kDown, keys::kDown});
  Browse("long.txt");

  const struct {
    std::size_t read;
    int firstLine;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.read);
    EXPECT_EQ(RowBefore(c.read, 2), Line("line " + std::to_string(c.firstLine)));
    EXPECT_EQ(RowBefore(c.read, 23), Line("line " + std::to_string(c.firstLine + 21)));
  }
}

TEST_F(BrowserTest, FormFeedLinesKeepTheirNumbersAsEmptyRows) {
  dir.WriteFile("ff.txt", "T\nA\n\f\nB\n\f\n\f\n");
  console.PushKeys({keys::kEnd});
  Browse("ff.txt");

  EXPECT_EQ(RowBefore(0, 2), Line("A"));
  EXPECT_EQ(RowBefore(0, 3), Blank());
  EXPECT_EQ(RowBefore(0, 4), Line("B"));
  // The form feeds at the end are not stored, so the file holds three lines.
  EXPECT_EQ(console.workFiles[0], Line("A") + std::string(80, '\0') + Line("B"));
}

TEST_F(BrowserTest, AwkwardFilesLoadAsTheirLines) {
  const std::string longLine(1 << 20, 'x');
  // The expected rows are UTF-8 for the glyphs on the screen. In code page 437 a carriage return
  // shows as ♪, a tab as ○, byte 82 hex as é and B0 as ░. The case with NUL bytes gives its length
  // of 9, since a plain literal would end at the first NUL.
  const struct {
    const char* what;
    std::string bytes;
    std::string title;
    std::string row2;
    std::string row3;
  } cases[] = {
      {"CR LF and LF mixed", "Head\r\nfirst\nsecond\r\n", "Head", "first", "second"},
      {"last line without end", "Head\nfirst\nsecond", "Head", "first", "second"},
      {"a CR not before LF stays", "Head\na\rb\n", "Head", "a♪b", ""},
      {"NUL bytes show as blanks", std::string("He\0d\nx\0y\n", 9), "He d", "x y", ""},
      {"valid UTF-8", "Caf\xC3\xA9\n\xE2\x96\x91 shade\n", "Café", "░ shade", ""},
      {"invalid UTF-8 is code page 437", "Caf\x82\n\xB0 shade\xFF\n", "Café", "░ shade\u00a0", ""},
      {"tabs are kept", "Head\na\tb\n", "Head", "a○b", ""},
      {"a 1 MB line shows its first 80", "Head\n" + longLine + "\nend\n", "Head",
       std::string(80, 'x'), "end"},
      {"a 1 MB title", longLine + "\nnext", std::string(80, 'x'), "next", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Screens pile up from one Browse to the next; clearing them makes index 0 the first page of
    // this case.
    console.screens.clear();
    dir.WriteFile("odd.txt", c.bytes);
    Browse("odd.txt");
    // Counts glyphs, not bytes, by skipping UTF-8 continuation bytes: "Café" has five bytes but
    // four glyphs and gets 76 blanks. The cap at 80 keeps the unsigned subtraction from wrapping
    // around.
    auto Padded = [](const std::string& utf8) {
      std::size_t glyphs = 0;
      for (unsigned char ch : utf8) glyphs += (ch & 0xC0) != 0x80;
      return utf8 + std::string(80 - std::min<std::size_t>(glyphs, 80), ' ');
    };
    EXPECT_EQ(RowBefore(0, 1), Padded(c.title));
    EXPECT_EQ(RowBefore(0, 2), Padded(c.row2));
    EXPECT_EQ(RowBefore(0, 3), Padded(c.row3));
  }
}

TEST_F(BrowserTest, MissingNoteFileIsCreatedWithItsHeading) {
  // The name is in code page 437 and blank-filled to 28 characters. The file receives it as UTF-8
  // with its trailing blanks, and the heading's 31 + 28 columns leave 21 blanks on the screen.
  session.book.userName = std::string("Ren\x82", 4) + std::string(24, ' ');
  const std::string name = Browse("2026_lwk.nts");

  EXPECT_EQ(name, "2026_LWK.NTS");
  const std::string heading = "2026 Ledgerwick note file for: Ren\xC3\xA9" + std::string(24, ' ');
  EXPECT_EQ(dir.ReadFile("2026_LWK.NTS"), heading + "\r\n");
  EXPECT_EQ(RowBefore(0, 1), "2026 Ledgerwick note file for: René" + std::string(24 + 21, ' '));
  EXPECT_EQ(RowBefore(0, 2), Blank());
  struct stat st {};
  ASSERT_EQ(::stat((dir / "2026_LWK.NTS").c_str(), &st), 0);
  // The mask drops the file type bits; what remains lets only the owner read and write the notes.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(BrowserTest, ExistingNoteFileOfAnotherSpellingIsBrowsedNotCreated) {
  dir.WriteFile("2026_lwk.nts", "My notes\nrent due\n");
  Browse("2026_lwk.nts");
  EXPECT_EQ(RowBefore(0, 2), Line("rent due"));
  // A second file under the upper-case name would show up in this listing.
  EXPECT_EQ(dir.Listing(), "2026_lwk.nts");
}

TEST_F(BrowserTest, FailuresShowTheirTextAndTheNameThenReturn) {
  std::filesystem::create_directory(dir / "2026_LWK.NTS");
  dir.WriteFile("empty.txt", "");
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"empty.txt", "Input past end of file: EMPTY.TXT"},
      {"lwkdos.txt", "File not found: LWKDOS.TXT"},
      {"2026_LWK.NTS", "Path/File access error: 2026_LWK.NTS"},
      {"nowhere/2026_LWK.NTS", "Path not found: nowhere/2026_LWK.NTS"},
  };
  // Only a missing note file is created, so lwkdos.txt is reported as not found. The name is shown
  // in upper case when it stands alone, and as given when a folder precedes it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int pauses = console.Pauses();
    Browse(c.name, false);
    // Columns 20 to 80 are 61 characters, all the room the message has on its row.
    EXPECT_EQ(console.Text(12, 20, 61), Line(c.message).substr(0, 61));
    EXPECT_EQ(console.Pauses(), pauses + 1);
    EXPECT_EQ(console.PendingKeys(), 0u);
  }
  EXPECT_EQ(dir.Listing(), "2026_LWK.NTS empty.txt");
}

TEST_F(BrowserTest, ReadOnlyNoteFileIsBrowsed) {
  dir.WriteFile("2026_LWK.NTS", "Notes\nkept\n");
  // With only read permission, a load that asked to write as well would fail here, except when run
  // as root, whom the mode does not hold back.
  std::filesystem::permissions(dir / "2026_LWK.NTS", std::filesystem::perms::owner_read);
  Browse("2026_LWK.NTS");
  EXPECT_EQ(RowBefore(0, 2), Line("kept"));
}

}  // namespace
}  // namespace lw
