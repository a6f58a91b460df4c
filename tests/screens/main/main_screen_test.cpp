// The main screen: its full redraw, the status line, paging with its bells, the bars,
// the quit dialog and the keys that open other screens.
#include "screens/main/main_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "screens/main/screen_settings.h"
#include "screens/main/screen_table.h"
#include "support/main_screen_fixture.h"
#include "support/toolkit_fixture.h"

namespace lw {
namespace {

// Drives the main loop with keys queued beforehand and checks the text, colours and bells that
// come of them. The console keeps a picture of the screen for each key it reads, counted from 0
// across runs: RowBefore(0, row) is a row of the first drawing, and RowBefore(n, row) shows what
// the first n keys did. The loop returns through the quit dialog, so the keys, with the quit last,
// must be queued before it runs. Other screens are reached through session.screens, where tests
// put functions that note the call and wipe the screen.
constexpr char kRowThreeOfPanel[] = "│  ♦ categories ♦  │";

// An amount of 0 shows as diamonds around a question mark. The others are rounded from
// ten-thousandths: 12345678 is 1,234.57, and the total 12345678 - 125000 = 12220678 is 1,222.07.
// Notes are cut to 24 characters and the panel's category names to 10.
TEST_F(MainScreenTest, FullRedrawListsEveryKindOfEntryWithStatusAndPanel) {
  WriteEntries({MakeEntry("12-21-26", "FD", 0, "Pay the plumber before the holidays"),
                MakeEntry("12-20-26", "FD", -125000, "Groceries at the market today"),
                MakeEntry("12-19-26", "SA", 12345678, "Salary")});
  WriteCategories({MakeCategory("FD", "Food and drinks"), MakeCategory("SA", "Salary")});
  PushQuit();
  RunMainLoop(session);

  EXPECT_EQ(console.RowBefore(0, 2),
            "╔══════════════════════════════════════════════════════════╗"
            "┌──────────────────┐");
  EXPECT_EQ(console.RowBefore(0, 3),
            "║ ► 12-21-26   ♦♦♦♦♦ ? ♦♦♦♦♦  FD  Pay the plumber before t ║" +
                std::string(kRowThreeOfPanel));
  EXPECT_EQ(console.RowBefore(0, 4),
            "║   12-20-26 $         12.50  FD  Groceries at the market  ║"
            "│  FD Food and d   │");
  EXPECT_EQ(console.RowBefore(0, 5),
            "║   12-19-26 $      1,234.57  SA  Salary                   ║"
            "│  SA Salary       │");
  EXPECT_EQ(console.RowBefore(0, 6), ListRow(std::string(54, ' ')));
  EXPECT_EQ(console.RowBefore(0, 23),
            "╚══════════════════════════════════════════════════════════╝"
            "└──────────────────┘");
  EXPECT_EQ(console.RowBefore(0, 24),
            "        3  2026 records for all categories  (Totaling $      1,222.07)"
            "          ");

  // Only the foreground changes along a line; the list's background stays.
  struct Case {
    int row;
    int column;
    int fg;
  };
  // Here 12 is the colour of a negative amount, 10 of a positive one and 13 of the category code.
  // Fg takes no read number: it looks at the screen as the loop left it.
  const std::vector<Case> cases = {
      {3, 5, 14},   {3, 20, 14},  {3, 31, 14},  {3, 35, 14},  // the open item, all highlighted
      {4, 5, 15},   {4, 14, 15},  {4, 20, 12},  {4, 29, 13},  {4, 31, 13},
      {4, 35, 15},  {5, 20, 10},  {5, 31, 13},  {5, 35, 15},  {3, 3, 14},  // the pointer
      {24, 8, 15},  {24, 47, 14}, {24, 55, 14}, {24, 65, 10}, {24, 70, 14},
      {24, 72, 15}, {4, 64, 13},  // the panel's lines
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(c.column));
    EXPECT_EQ(console.Fg(c.row, c.column), c.fg);
  }
  EXPECT_EQ(console.Bg(4, 20), 1);
  EXPECT_EQ(console.Bg(24, 65), 1);
  EXPECT_EQ(console.Bg(4, 64), session.Color(ColorRole::kPopUpBg));
}

// The sum -300000 + 100000 = -200000 shows as 20.00 without a sign, so only the colour tells that
// it is negative. Column 65 is its first digit; the dollar sign at 55 and the bracket at 70 keep
// their own colour.
TEST_F(MainScreenTest, NegativeTotalShowsInTheNegativeColour) {
  WriteEntries({MakeEntry("12-20-26", "FD", -300000, "Rent"),
                MakeEntry("12-19-26", "SA", 100000, "Refund")});
  PushQuit();
  RunMainLoop(session);
  EXPECT_EQ(console.RowBefore(0, 24),
            "        2  2026 records for all categories  (Totaling $         20.00)"
            "          ");
  EXPECT_EQ(console.Fg(24, 65), 12);
  EXPECT_EQ(console.Fg(24, 55), 14);
  EXPECT_EQ(console.Fg(24, 70), 14);
}

// PgDn and PgUp ring once each, as a year without entries has no other page. The file must exist
// afterwards with a size of 0, so opening the main screen creates it but writes no record.
TEST_F(MainScreenTest, MissingYearFileShowsAnEmptyListAndIsCreated) {
  console.PushKeys({keys::kPgDn, keys::kPgUp});
  PushQuit();
  RunMainLoop(session);
  EXPECT_EQ(console.RowBefore(0, 24),
            "        0  2026 records for all categories  (Totaling $          0.00)"
            "          ");
  EXPECT_EQ(console.RowBefore(0, 4), ListRow(std::string(54, ' ')));
  EXPECT_EQ(console.Bells(), 2);
  EXPECT_TRUE(std::filesystem::exists(YearPath()));
  EXPECT_EQ(std::filesystem::file_size(YearPath()), 0U);
}

// A page is 20 entries on rows 3 to 22. With 41 entries the first PgDn goes to 21-40 in silence,
// and the second is cut to 22-41 and rings. End goes straight to the last full page, 26-45 of 45,
// without a bell.
TEST_F(MainScreenTest, PagingKeepsToTheYearAndBellsAtItsEnds) {
  struct Case {
    int entries;
    std::vector<Key> keys;
    int firstShown;
    int lastShown;
    int bells;
  };
  const std::vector<Case> cases = {
      {25, {keys::kPgDn}, 6, 25, 1},
      {25, {keys::kPgDn, keys::kPgDn}, 6, 25, 2},
      {25, {keys::kPgDn, keys::kPgDn, keys::kPgUp}, 1, 20, 3},
      {40, {keys::kPgDn}, 21, 40, 0},
      {41, {keys::kPgDn, keys::kPgDn}, 22, 41, 1},
      {5, {keys::kPgDn}, 1, 5, 1},
      {45, {keys::kEnd}, 26, 45, 0},
      {45, {keys::kEnd, keys::kPgUp}, 6, 25, 0},
      {12, {keys::kEnd}, 1, 12, 0},
      {60, {keys::kPgDn, keys::kPgDn, keys::kPgUp}, 21, 40, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entries) + " entries, " + std::to_string(c.keys.size()) +
                 " keys");
    WriteNumberedEntries(c.entries);
    // The cases share one console whose counts run on, so bells and reads are measured from where
    // the last case stopped.
    const int bellsBefore = console.Bells();
    const std::size_t readsBefore = console.KeysRead();
    for (Key key : c.keys) console.PushKey(key);
    PushQuit();
    RunMainLoop(session);
    // This is the picture before the first quit key, when all the keys of the case have acted.
    const std::size_t shown = readsBefore + c.keys.size();
    EXPECT_EQ(console.Bells() - bellsBefore, c.bells);
    const int lastRow = 3 + c.lastShown - c.firstShown;
    EXPECT_EQ(NoteBefore(shown, 3), FitText("Entry " + std::to_string(c.firstShown), 24));
    EXPECT_EQ(NoteBefore(shown, lastRow), FitText("Entry " + std::to_string(c.lastShown), 24));
    // A page that reaches row 22 has the frame right below it, so there is no blank line to check.
    if (lastRow < 22) {
      EXPECT_EQ(NoteBefore(shown, lastRow + 1), std::string(24, ' '));
    }
    // The status line counts the whole year whatever the page.
    EXPECT_EQ(console.RowBefore(shown, 24), console.RowBefore(readsBefore, 24));
  }
}

// The pointer's row on the current page picks the entry, and the pointer also moves over rows
// without one: with 5 entries, six Downs and Enter open nothing. On page 6-25, Up from the top row
// lands on row 22, which is entry 25.
TEST_F(MainScreenTest, EnterOpensTheEntryOnItsRowOnlyWhenThereIsOne) {
  struct Case {
    int entries;
    std::vector<Key> keys;
    std::vector<int> opened;
  };
  auto down = [](int times, std::vector<Key> after) {
    std::vector<Key> keys(static_cast<std::size_t>(times), keys::kDown);
    keys.insert(keys.end(), after.begin(), after.end());
    return keys;
  };
  const std::vector<Case> cases = {
      {5, down(2, {keys::kEnter}), {3}},
      {5, down(6, {keys::kEnter}), {}},
      {5, down(4, {keys::kEnter}), {5}},
      {0, {keys::kEnter}, {}},
      {25, {keys::kPgDn, keys::kEnter}, {6}},
      // The pointer wraps from the top row to the last.
      {25, {keys::kPgDn, keys::kUp, keys::kEnter}, {25}},
      // After an entry the screen is back at its first page and its first row.
      {30, {keys::kPgDn, keys::kEnter, keys::kDown, keys::kEnter}, {11, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entries) + " entries, " + std::to_string(c.keys.size()) +
                 " keys");
    WriteNumberedEntries(c.entries);
    std::vector<int> opened;
    // The record number comes by reference; it is noted here and left unchanged. The wipe makes
    // sure that what shows next was drawn again.
    session.screens.editEntry = [&](Session&, int& recno) {
      opened.push_back(recno);
      session.console.ClearScreen();
    };
    for (Key key : c.keys) console.PushKey(key);
    PushQuit();
    RunMainLoop(session);
    EXPECT_EQ(opened, c.opened);
  }
}

// Read 1 follows the first Tab, read 2 the help screen, reads 3 and 4 the last two Tabs. Read 2
// must show the main bar although the alternate one was up when F1 was pressed, and so the next
// Tab leads to the alternate bar again.
TEST_F(MainScreenTest, TabSwitchesTheBarAndEveryFullRedrawBringsBackTheMainBar) {
  WriteNumberedEntries(3);
  session.screens.helpScreen = [](Session& s) { s.console.ClearScreen(); };
  console.PushKeys({keys::kTab, keys::kF1, keys::kTab, keys::kTab});
  PushQuit();
  RunMainLoop(session);
  const std::string mainBar = console.RowBefore(0, 1);
  const std::string alternateBar = console.RowBefore(1, 1);
  EXPECT_NE(mainBar.find("<F1>HELP"), std::string::npos) << mainBar;
  EXPECT_NE(alternateBar.find("<F10>SETUP"), std::string::npos) << alternateBar;
  EXPECT_EQ(console.RowBefore(2, 1), mainBar);
  EXPECT_EQ(console.RowBefore(3, 1), alternateBar);
  EXPECT_EQ(console.RowBefore(4, 1), mainBar);
  // The bar repaints row 24; the status line and the list are written again after it.
  for (std::size_t read = 1; read <= 4; ++read) {
    SCOPED_TRACE("read " + std::to_string(read));
    EXPECT_EQ(console.RowBefore(read, 24), console.RowBefore(0, 24));
    EXPECT_EQ(console.RowBefore(read, 3), console.RowBefore(0, 3));
    EXPECT_EQ(console.RowBefore(read, 2), console.RowBefore(0, 2));
  }
  EXPECT_EQ(console.Fg(1, 3), session.Color(ColorRole::kMainBarFg));
  EXPECT_EQ(console.Bg(1, 3), session.Color(ColorRole::kMainBarBg));
}

// Unlike a command key, Tab stays on the page that is up. PgDn on 30 entries is pulled back to
// 11-30, and those lines must still be there once the bar has changed.
TEST_F(MainScreenTest, TabKeepsThePageOnDisplay) {
  WriteNumberedEntries(30);
  console.PushKeys({keys::kPgDn, keys::kTab});
  PushQuit();
  RunMainLoop(session);
  EXPECT_EQ(NoteBefore(2, 3), FitText("Entry 11", 24));
  EXPECT_EQ(NoteBefore(2, 22), FitText("Entry 30", 24));
}

// The functions put in the table log a name and their arguments, so a key that opens the wrong
// screen or passes the wrong file, height or position fails. Home and Del open nothing, yet they
// too bring back the first page.
TEST_F(MainScreenTest, CommandKeysOpenTheirScreensAndComeBackToAFullRedraw) {
  struct Case {
    Key key;
    std::string opened;
  };
  const std::vector<Case> cases = {
      {keys::kIns, "new entry"},
      {keys::kF1, "help"},
      {keys::kF2, "browse 2026_LWK.NTS 22"},
      {keys::kF3, "macros"},
      {keys::kF4, "reports"},
      {keys::kF5, "sort"},
      {keys::kF6, "search 2026LWK.DAT"},
      {keys::kF7, "backup"},
      {keys::kF9, "year"},
      {keys::kF10, "setup"},
      {' ', "calculator 3 63"},
      {keys::kHome, ""},
      {keys::kDel, ""},
  };
  WriteNumberedEntries(30);
  std::string opened;
  // Each screen wipes the main screen, so the redraw afterwards shows.
  auto log = [&](Session& s, std::string what) {
    opened = std::move(what);
    s.console.ClearScreen();
  };
  ScreenTable& screens = session.screens;
  screens.newEntry = [&](Session& s) { log(s, "new entry"); };
  screens.helpScreen = [&](Session& s) { log(s, "help"); };
  screens.browseTextFile = [&](Session& s, const std::string& name, int lines) {
    log(s, "browse " + name + " " + std::to_string(lines));
  };
  screens.macroMenu = [&](Session& s) { log(s, "macros"); };
  screens.reportParameters = [&](Session& s) { log(s, "reports"); };
  screens.sortEntries = [&](Session& s) { log(s, "sort"); };
  screens.noteSearch = [&](Session& s, const std::string& name) { log(s, "search " + name); };
  screens.backupFiles = [&](Session& s) { log(s, "backup"); };
  screens.selectYear = [&](Session& s) { log(s, "year"); };
  screens.runSetup = [&](Session& s) { log(s, "setup"); };
  screens.tinyCalc = [&](Session& s, int row, int column) {
    log(s, "calculator " + std::to_string(row) + " " + std::to_string(column));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.key));
    // Without this, a key that opens nothing would be compared with the name left by the case
    // before.
    opened.clear();
    const std::size_t reads = console.KeysRead();
    // Paged on first: the redraw afterwards is back at the first page.
    console.PushKeys({keys::kPgDn, c.key});
    PushQuit();
    RunMainLoop(session);
    EXPECT_EQ(opened, c.opened);
    // PgDn and the key are two reads, so this is the picture before the quit. The one at `reads`
    // is the first drawing of this run, which the redraw must match.
    const std::size_t after = reads + 2;
    EXPECT_EQ(NoteBefore(after, 3), FitText("Entry 1", 24));
    EXPECT_EQ(console.RowBefore(after, 24), console.RowBefore(reads, 24));
    EXPECT_EQ(console.RowBefore(after, 2), console.RowBefore(reads, 2));
    EXPECT_EQ(console.RowBefore(after, 1), console.RowBefore(reads, 1));
  }
}

// An empty std::function throws when it is called, so the loop has to pass over table entries that
// are not set. The Down puts the pointer on entry 2 of 3, so that Enter has an entry to open and
// really comes to the unset editor.
TEST_F(MainScreenTest, KeysOfScreensNotInstalledOnlyRedraw) {
  WriteNumberedEntries(3);
  console.PushKeys({keys::kF3, keys::kIns, ' ', keys::kDown, keys::kEnter});
  PushQuit();
  RunMainLoop(session);
  for (std::size_t read = 1; read <= 5; ++read) {
    SCOPED_TRACE("read " + std::to_string(read));
    EXPECT_EQ(console.RowBefore(read, 24), console.RowBefore(0, 24));
  }
}

// Both Esc and Left open the dialog. Enter, a second Esc and a letter such as q count as a yes; n
// in either case goes back.
TEST_F(MainScreenTest, QuitDialogReturnsOnlyOnN) {
  struct Case {
    Key opener;
    Key answer;
    bool quits;
  };
  const std::vector<Case> cases = {
      {keys::kEsc, 'Y', true},        {keys::kEsc, 'y', true},  {keys::kEsc, keys::kEnter, true},
      {keys::kEsc, keys::kEsc, true}, {keys::kLeft, 'q', true}, {keys::kEsc, 'N', false},
      {keys::kLeft, 'n', false},
  };
  WriteNumberedEntries(3);
  for (const Case& c : cases) {
    SCOPED_TRACE("opener " + std::to_string(c.opener) + " answer " + std::to_string(c.answer));
    const std::size_t reads = console.KeysRead();
    console.PushKeys({c.opener, c.answer});
    // Only a run that goes on needs quit keys; pushed in the other cases they would stay queued
    // and be read by the next one. PushQuit adds two keys, hence 4 reads here against 2.
    if (!c.quits) PushQuit();
    RunMainLoop(session);
    EXPECT_EQ(console.PendingKeys(), 0U);
    EXPECT_EQ(console.KeysRead() - reads, c.quits ? 2U : 4U);
    EXPECT_EQ(TextBefore(reads + 1, 13, 30, 21), "║ Really Quit (Y/n) ║");
    if (!c.quits) {
      // After N the row that the dialog covered must look as it did before it opened.
      EXPECT_EQ(console.RowBefore(reads + 2, 13), console.RowBefore(reads, 13));
    }
  }
}

// Eighteen lines fill rows 4 to 21, and row 22 is kept for the mark: with 19 categories it shows
// the mark, not the nineteenth line. The eighteenth is AR, Category 18, whose name is cut to ten
// characters and so reads Category 1.
TEST_F(MainScreenTest, PanelShowsEighteenCategoriesAndMoreBeyondThem) {
  struct Case {
    int categories;
    std::string row21;
    std::string row22;
  };
  const std::vector<Case> cases = {
      {20, "│  AR Category 1   │", "│  (MORE...)       │"},
      {19, "│  AR Category 1   │", "│  (MORE...)       │"},
      {18, "│  AR Category 1   │", "│                  │"},
      {3, "│                  │", "│                  │"},
      {0, "│                  │", "│                  │"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.categories) + " categories");
    WriteNumberedCategories(c.categories);
    const std::size_t reads = console.KeysRead();
    PushQuit();
    RunMainLoop(session);
    EXPECT_EQ(TextBefore(reads, 21, 61, 20), c.row21);
    EXPECT_EQ(TextBefore(reads, 22, 61, 20), c.row22);
  }
}

// The lock screen is up at read 1, and 'x' is the key it waits for; read 2 is the first of the
// quit keys, with the main screen back.
TEST_F(MainScreenTest, HLocksTheScreenAndSignsOnAgain) {
  WriteNumberedEntries(3);
  SettingsRecord settings = CreateSettingsRecord('A');
  settings.reminderMode = 1;
  SaveSettings(session.book, settings);
  console.PushKeys({'h', 'x'});
  PushQuit();
  RunMainLoop(session);
  // The row holds nothing but the prompt: 34 blanks, 10 characters and 36 blanks make up the 80
  // columns, so no part of the list or the panel shows through.
  EXPECT_EQ(console.RowBefore(1, 12), std::string(34, ' ') + "any key..." + std::string(36, ' '));
  // The sign-on stamped the settings file; the main screen then came back whole.
  EXPECT_EQ(LoadSettings(session).lastUseDate, "12-22-2026");
  EXPECT_EQ(console.RowBefore(2, 24), console.RowBefore(0, 24));
  EXPECT_EQ(console.RowBefore(2, 3), console.RowBefore(0, 3));
}

// Reads 0 to 3 cover the first two visits to the picker, reads 4 to 7 the third and its register.
// At read 2 the blank name has been picked and the main status line still stands; at read 7 the
// register's own line has replaced it, and at read 8 the main one is back.
TEST_F(MainScreenTest, RightPicksACategoryAndOpensItsRegisterUnlessTheNameIsBlank) {
  WriteCategories({MakeCategory("AA", ""), MakeCategory("FD", "Food")});
  WriteEntries({MakeEntry("12-20-26", "FD", -50000, "Bread")});
  // The blank-named category: picked, but no register; then Esc leaves the picker.
  console.PushKeys({keys::kRight, keys::kEnter, keys::kRight, keys::kEsc});
  // The named one: its register, left with Esc.
  console.PushKeys({keys::kRight, keys::kDown, keys::kEnter, keys::kEsc});
  PushQuit();
  RunMainLoop(session);
  EXPECT_EQ(console.RowBefore(2, 24), console.RowBefore(0, 24));
  EXPECT_EQ(console.RowBefore(4, 24), console.RowBefore(0, 24));
  EXPECT_NE(console.RowBefore(7, 24), console.RowBefore(0, 24)) << console.LastScreen();
  EXPECT_EQ(console.RowBefore(8, 24), console.RowBefore(0, 24));
}

// Bytes appear as code page 437 characters: 01 as ☺, 0d as ♪, 00 as a blank, ff as a no-break
// space. Control bytes such as 0a and 1b must come out as glyphs too, since acting on them would
// break up the line.
TEST_F(MainScreenTest, GarbageBytesShowThroughTheCodePage) {
  EntryRecord entry = MakeEntry("12-20-26", "AA", -10000, "");
  // The literal is split before the 6 because \xff6 would be read as a single hex escape. The
  // length of 8 is given because the string would otherwise end at the NUL.
  entry.entryDate = std::string(
      "\x01\x0d\xc8\x00"
      "-2\xff"
      "6",
      8);
  entry.categoryCode = "\xdb\x7f";
  // The eight bytes are padded to the record's 40 and the list shows 24. That leaves 16 blanks,
  // and one more before the frame makes the 17 expected below.
  entry.note = FitText(std::string("a\x00\x07\x0a\x1b\xe4\xfe"
                                   "z",
                                   8),
                       40);
  WriteEntries({entry});
  PushQuit();
  RunMainLoop(session);
  EXPECT_EQ(console.RowBefore(0, 3), "║ ► ☺♪╚ -2\u00a06 $          1.00  █⌂  a •◙←Σ■z" +
                                         std::string(17, ' ') + "║" +
                                         std::string(kRowThreeOfPanel));
}

// The mark ends where an amount would: it fills columns 61 to 69, with the bracket at 70 as usual.
// It takes the negative colour although both amounts are positive.
TEST_F(MainScreenTest, ASumPastTheRangeShowsTheOverflowMarkOnBothStatusLines) {
  // Two amounts of 2^62 each: the year and the category sum to 2^63, one past the range.
  const std::int64_t half = std::numeric_limits<std::int64_t>::max() / 2 + 1;
  WriteCategories({MakeCategory("FD", "Food")});
  WriteEntries(
      {MakeEntry("12-20-26", "FD", half, "Big"), MakeEntry("12-19-26", "FD", half, "Big")});
  // The register through the picker, left with Esc.
  console.PushKeys({keys::kRight, keys::kEnter, keys::kEsc});
  PushQuit();
  RunMainLoop(session);
  const std::string mainStatus =
      "        2  2026 records for all categories  (Totaling $     %OVERFLOW)          ";
  EXPECT_EQ(console.RowBefore(0, 24), mainStatus);
  // Read 2 is the register, opened by Enter in the picker; read 3 is the main screen after Esc.
  EXPECT_EQ(console.RowBefore(2, 24),
            "  2  2026 records for category -> Food             (Totaling $     %OVERFLOW)"
            "   ");
  EXPECT_EQ(console.RowBefore(3, 24), mainStatus);
  EXPECT_EQ(console.Fg(24, 61), session.Color(ColorRole::kNegative));
  EXPECT_EQ(console.Fg(24, 69), session.Color(ColorRole::kNegative));
  EXPECT_EQ(console.Fg(24, 70), session.Color(ColorRole::kSecondaryHighlight));
}

// A line has 54 columns, so what the amount gains the note loses. 99,999,999.99 fits the 13 places
// and leaves 24 characters of note, %9,999,999,999.00 takes 17 and leaves 20, and the smallest
// 64-bit value takes 23 and leaves 14. That value has no positive counterpart in 64 bits, so plain
// negation cannot give its digits.
TEST_F(MainScreenTest, AWideAmountTakesItsRoomFromTheNoteAndLeavesTheFrameAndPanel) {
  const std::string note = "A note long enough to fill every column";
  WriteEntries({MakeEntry("12-21-26", "FD", 999999999900, note),
                MakeEntry("12-20-26", "FD", -99999999990000, note),  // ten typed digits
                MakeEntry("12-19-26", "FD", std::numeric_limits<std::int64_t>::min(), note)});
  // A page redraw lists over the old lines without clearing the panel.
  console.PushKey(keys::kTab);
  PushQuit();
  RunMainLoop(session);
  for (const std::size_t read : {0u, 1u}) {
    SCOPED_TRACE(read);
    EXPECT_EQ(console.RowBefore(read, 3),
              "║ ► 12-21-26 $ 99,999,999.99  FD  A note long enough to fi ║" +
                  std::string(kRowThreeOfPanel));
    EXPECT_EQ(console.RowBefore(read, 4),
              ListRow("12-20-26 $ %9,999,999,999.00  FD  A note long enough t"));
    EXPECT_EQ(console.RowBefore(read, 5),
              ListRow("12-19-26 $ %922,337,203,685,477.58  FD  A note long en"));
  }
  // On row 4 the amount runs from column 16 to 32, four places more than usual, so the code moves
  // from 31 to 35 and the note from 35 to 39. The colours must move with them.
  EXPECT_EQ(console.Fg(4, 15), session.Color(ColorRole::kNegative));
  EXPECT_EQ(console.Fg(4, 32), session.Color(ColorRole::kNegative));
  EXPECT_EQ(console.Fg(4, 35), session.Color(ColorRole::kPrimaryHighlight));
  EXPECT_EQ(console.Fg(4, 39), session.Color(ColorRole::kMainFg));
}

// Bytes of a damaged year file: `records` whole records of random bytes and a partial
// one that the count takes in, the same every run.
std::string RandomYearBytes(int records) {
  // The fixed seed makes a failure repeatable. The generator's numbers are set by the standard,
  // but the distribution may turn them into other bytes under another library, so no test should
  // count on particular values.
  std::mt19937 generator(20261222);
  std::uniform_int_distribution<int> byte(0, 255);
  // The tail of 40 bytes is more than half of a 58-byte record, so 300 records and this tail count
  // as 301.
  std::string bytes(static_cast<std::size_t>(records) * EntryRecord::kSize + 40, '\0');
  for (char& b : bytes) b = static_cast<char>(byte(generator));
  return bytes;
}

// True when every field of the records holds a NUL byte and a byte above 127 somewhere.
bool EveryFieldHoldsNulAndHighBytes(const std::string& bytes) {
  struct Field {
    std::size_t offset;
    std::size_t width;
  };
  // These are the date, the category code, the amount and the note, in file order: 8 + 2 + 8 + 40
  // = 58 bytes. Both flags start afresh for each field, so one field cannot pass on the bytes of
  // another.
  for (const Field field : {Field{0, 8}, Field{8, 2}, Field{10, 8}, Field{18, 40}}) {
    bool nul = false;
    bool high = false;
    // The bound stops before the partial record, whose last field is cut short.
    for (std::size_t at = 0; at + EntryRecord::kSize <= bytes.size(); at += EntryRecord::kSize) {
      for (const char b : bytes.substr(at + field.offset, field.width)) {
        nul = nul || b == '\0';
        // Where char is signed, a byte above 127 is negative and would never pass the comparison
        // without the cast.
        high = high || static_cast<unsigned char>(b) > 127;
      }
    }
    if (!nul || !high) return false;
  }
  return true;
}

// The real screens are installed here, and the numbers beside the keys are the read numbers used
// in the checks. Picture 6 shows the box that key 5 opened, and picture 16 the register that key
// 15 opened, so a key added or dropped shifts the pictures after it.
TEST_F(MainScreenTest, AYearOfRandomBytesListsOpensItsRegisterAndItsEntries) {
  InstallScreens(session);
  const std::string bytes = RandomYearBytes(300);
  // Stops the test if the generated bytes no longer put a NUL and a high byte into each field, as
  // the checks below would then prove less.
  ASSERT_TRUE(EveryFieldHoldsNulAndHighBytes(bytes));
  // The file starts with 300 * 58 + 40 = 17440 bytes. Deleting one record takes 58 and filling out
  // the tail adds 18, so it ends with 17400, which is 300 whole records.
  WriteBytes(YearPath(), bytes);
  // A category under the code of the fifth record, which stays after the first goes.
  const std::string code = bytes.substr(4 * EntryRecord::kSize + 8, 2);
  WriteCategories({MakeCategory(code, "Damaged")});
  console.PushKeys({
      keys::kPgDn,  keys::kPgDn,  keys::kEnd,  keys::kPgUp,  keys::kHome,  // 0-4: paging
      keys::kEnter, keys::kDown,  keys::kDown, keys::kEnter,               // 5-8: edit the amount
      keys::kEnter, keys::kF2,                                             // 9-10: kept and saved
      keys::kEnter, keys::kDel,   'y',                                     // 11-13: deleted
      keys::kRight, keys::kEnter,                                          // 14-15: the register
      keys::kEnter, keys::kEsc,   keys::kEsc,                              // 16-18: its entry, back
  });
  PushQuit();
  RunMainLoop(session);
  EXPECT_EQ(console.PendingKeys(), 0u);
  // Whatever the amounts, every line stays inside the list's frame.
  for (int row = 3; row <= 22; ++row) {
    SCOPED_TRACE(row);
    // Column 59 is the blank inside the frame, 60 the frame and 61 the panel's left edge. An
    // amount that did not take its room from the note would run over them.
    EXPECT_EQ(Cells(console.RowBefore(0, row), 59, 3), " ║│");
    EXPECT_EQ(Cells(console.RowBefore(2, row), 59, 3), " ║│");
  }
  // 301 records counted; random amounts of so many records sum past the range.
  EXPECT_EQ(Cells(console.RowBefore(0, 24), 1, 80),
            "        301  2026 records for all categories  (Totaling $     %OVERFLOW)        ");
  EXPECT_EQ(Cells(console.RowBefore(6, 8), 10, 49), "╔" + Repeat("═", 47) + "╗");
  EXPECT_EQ(Cells(console.RowBefore(16, 24), 1, 61),
            "  1  2026 records for category -> Damaged          (Totaling ");
  EXPECT_EQ(Cells(console.RowBefore(17, 8), 10, 49), "╔" + Repeat("═", 47) + "╗");
  // The first record was saved and then deleted; the rest stands, the partial record
  // filled out with zero bytes by the rewrite.
  EXPECT_EQ(YearBytes(), bytes.substr(EntryRecord::kSize) + std::string(18, '\0'));
}

}  // namespace
}  // namespace lw
