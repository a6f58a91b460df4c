// The category register on an in-memory console: the copy, the status line, paging, the
// commands, opening an entry and the scratch copy on every way out.
#include "screens/categories/category_register.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "support/entries_fixture.h"
#include "ui/pointer_select.h"

namespace lw {
namespace {

// Runs the category register against a year file and checks the list, the status line, the record
// opened and the life of the scratch copy it lists from. The fixture replaces the entry editor
// with a recorder and watches file creation, so tests can tell which year record was opened and
// how often the copy was built. Keys pushed before Run are read ahead of those given to it, and
// the script must end the register or the console runs out of keys. The copy must be gone before
// the editor or a sign-on starts and after the register ends, also when it ends by an exception.
constexpr int kNoteColumn = 35;  // the list starts at column 5, its note 30 further on

// A row of the dump: the text (UTF-8) filled with blanks to 80 characters.
std::string Padded(const std::string& text) {
  std::size_t characters = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are left out, so the three bytes of "►"
  // count as one character. The text may have at most 80 characters, because the subtraction below
  // is unsigned.
  for (const char byte : text) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return text + std::string(80 - characters, ' ');
}

std::string Trimmed(const std::string& text) {
  // A row of blanks has no last character to find and gives an empty string.
  const auto end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string FoodNote(int i) {
  // Two digits for each number, so 7 gives "Food 07" and the notes all have the same length.
  return "Food " + std::string(i < 10 ? "0" : "") + std::to_string(i);
}

// Shared ground for the register tests: a recorder in place of the editor, a log of the copies
// made, and a year with more food entries than fit on one page.
class CategoryRegisterTest : public EntriesTest {
 protected:
  CategoryRegisterTest() {
    // Positive apart from the list's own colour, so the Home pointer shows its colour.
    session.colors[ColorRole::kPositive] = 10;
    // Records the year record number the register hands over and looks for the copy at that very
    // moment, since it must be removed before the editor opens.
    session.screens.editEntry = [this](Session&, int& recno) {
      openedRecords.push_back(recno);
      copyPresentInEditor = std::filesystem::exists(copyPath);
    };
    files.SetFaultHook([this](FileOp op, const std::filesystem::path& path) {
      // One path is logged for each building of the register, so the size of the log tells how
      // often it started again.
      if (op == FileOp::kCreate && path.filename() == "tempcont.$$$") copiesCreated.push_back(path);
    });
  }

  // 25 food entries (notes Food 01..25, amount -i) between rent entries and one entry
  // whose code differs only in case, so copy numbers differ from year numbers.
  void WriteFoodYear() {
    std::vector<EntryRecord> entries;
    for (int i = 1; i <= 25; ++i) {
      // Rent goes before food entries 1, 4, 7 and so on up to 25, nine in all. Food 01 is
      // therefore year record 2 and Food 04 is record 6, although they are 1 and 4 in the copy.
      if (i % 3 == 1) entries.push_back(MakeEntry("12-20-26", "RE", -500000, "Rent"));
      // A raw amount of 10000 shows as 1.00, so the 25 entries total 1 + 2 + ... + 25 = 325.00.
      entries.push_back(MakeEntry("12-19-26", "FO", -10000 * i, FoodNote(i)));
    }
    entries.push_back(MakeEntry("12-01-26", "fo", -10000, "lower-case code"));
    WriteEntries(entries);
  }

  void Run(std::initializer_list<Key> keys, const std::string& code = "FO") {
    // Added behind keys already queued; tests with a list of keys push those first and let Run
    // supply the closing Esc.
    console.PushKeys(keys);
    // Any code other than FO gets the name Travel, which appears only in the texts on screen.
    ShowCategoryRegister(session, FitText(code == "FO" ? "Food" : "Travel", 16), code);
  }

  std::string NoteOnRow(int row) const { return Trimmed(console.Text(row, kNoteColumn, 40)); }

  std::vector<int> openedRecords;
  std::filesystem::path copyPath = dir / "tempcont.$$$";
  bool copyPresentInEditor = false;
  std::vector<std::filesystem::path> copiesCreated;
};

TEST_F(CategoryRegisterTest, StatusLineCountsAndTotalsTheCategoryOnly) {
  WriteFoodYear();
  const std::string before = YearBytes();
  Run({keys::kEsc});
  // Neither the rent nor the entry coded "fo" is in the count or the total. The total is negative
  // but is printed without a sign, so its colour is what tells.
  EXPECT_EQ(
      console.Row(24),
      Padded("  25  2026 records for category -> Food             (Totaling $        325.00)"));
  EXPECT_EQ(console.Fg(24, 77), session.Color(ColorRole::kNegative));
  EXPECT_EQ(console.Fg(24, 2), session.Color(ColorRole::kSecondaryHighlight));
  EXPECT_EQ(console.Fg(24, 78), session.Color(ColorRole::kSecondaryHighlight));
  EXPECT_EQ(console.Bg(24, 2), session.Color(ColorRole::kMainBg));
  EXPECT_EQ(YearBytes(), before);
}

TEST_F(CategoryRegisterTest, PagingShowsTheCopyTwentyAtATime) {
  struct Case {
    std::vector<Key> keys;
    int bells;
    int firstShown;
    int lastShown;
    ColorRole pointer;
  };
  // With 25 entries and 20 rows the last page is 6 to 25, and a further PgDn stays there but still
  // rings. PgDn and PgUp ring once each; Home and End are silent. The space keeps the page, while
  // Tab, Right and F1 go back to the first. Just after Home the pointer has its own colour, which
  // later keys do not keep.
  const std::vector<Case> cases = {
      {{keys::kPgDn}, 1, 6, 25, ColorRole::kSecondaryHighlight},
      {{keys::kPgDn, keys::kPgDn}, 2, 6, 25, ColorRole::kSecondaryHighlight},
      {{keys::kEnd}, 0, 6, 25, ColorRole::kSecondaryHighlight},
      {{keys::kPgDn, keys::kHome}, 1, 1, 20, ColorRole::kPositive},
      {{keys::kEnd, keys::kPgUp}, 1, 1, 20, ColorRole::kSecondaryHighlight},
      {{keys::kPgDn, keys::kHome, keys::kDown, keys::kPgDn},
       2,
       6,
       25,
       ColorRole::kSecondaryHighlight},
      {{keys::kPgDn, ' '}, 1, 6, 25, ColorRole::kSecondaryHighlight},
      {{keys::kPgDn, keys::kTab}, 1, 1, 20, ColorRole::kSecondaryHighlight},
      {{keys::kPgDn, keys::kRight}, 1, 1, 20, ColorRole::kSecondaryHighlight},
      {{keys::kPgDn, keys::kF1}, 1, 1, 20, ColorRole::kSecondaryHighlight},
  };
  WriteFoodYear();
  for (const Case& c : cases) {
    // The address of the element minus the start of the vector is its index, which names the case
    // in a failure.
    SCOPED_TRACE("case " + std::to_string(&c - cases.data()));
    for (Key key : c.keys) console.PushKey(key);
    // Pushing keys rings nothing; the bells come when Run has them read.
    const int bellsBefore = console.Bells();
    Run({keys::kEsc});
    EXPECT_EQ(console.Bells() - bellsBefore, c.bells);
    EXPECT_EQ(NoteOnRow(3), FoodNote(c.firstShown));
    // The last entry shown sits as far below row 3 as it is from the first: for 6 to 25 that is
    // row 22.
    EXPECT_EQ(NoteOnRow(3 + c.lastShown - c.firstShown), FoodNote(c.lastShown));
    EXPECT_EQ(console.Text(3, 3, 1), "►");
    EXPECT_EQ(console.Fg(3, 3), session.Color(c.pointer));
    EXPECT_EQ(console.Bg(3, 3), session.Color(ColorRole::kMainBg));
  }
}

TEST_F(CategoryRegisterTest, HomeListsTheFirstPageInTheListColoursWhateverThePointerLeft) {
  // With a colour no other role has, a cell drawn in the pointer's colour by mistake cannot look
  // right.
  session.colors[ColorRole::kMainFg] = 11;  // apart from every other role
  const std::vector<std::vector<Key>> cases = {
      {keys::kHome}, {keys::kPgDn, keys::kHome}, {keys::kEnd, keys::kDown, keys::kHome}};
  WriteFoodYear();
  for (const std::vector<Key>& before : cases) {
    SCOPED_TRACE("case " + std::to_string(&before - cases.data()));
    for (Key key : before) console.PushKey(key);
    Run({keys::kEsc});
    EXPECT_EQ(NoteOnRow(3), FoodNote(1));
    EXPECT_EQ(console.Fg(3, 3), session.Color(ColorRole::kPositive));  // the pointer
    // Row 3 has the pointer beside it and row 4 does not; both must have the same list colours.
    for (const int row : {3, 4}) {
      SCOPED_TRACE(row);
      // Columns 5 and 12 are the ends of the date, 13 the gap, 14 the currency sign and 35 the
      // note. Column 28 is the last digit of the amount and 31 the start of the code, which have
      // colours of their own.
      for (const int column : {5, 12, 13, 14, kNoteColumn}) {
        EXPECT_EQ(console.Fg(row, column), 11) << "column " << column;
      }
      EXPECT_EQ(console.Fg(row, 28), session.Color(ColorRole::kNegative));
      EXPECT_EQ(console.Fg(row, 31), session.Color(ColorRole::kPrimaryHighlight));
    }
  }
}

TEST_F(CategoryRegisterTest, CommandsOpenTheirScreensAndRebuildTheRegister) {
  int calcCalls = 0, helpCalls = 0, newCalls = 0;
  std::optional<std::pair<int, int>> calcPlace;
  session.screens.tinyCalc = [&](Session&, int row, int column) {
    ++calcCalls;
    calcPlace = {row, column};
  };
  session.screens.helpScreen = [&](Session&) { ++helpCalls; };
  // The new entry lands in the year file, so the rebuilt register must count it.
  session.screens.newEntry = [&](Session&) {
    ++newCalls;
    std::vector<EntryRecord> entries = ReadEntries();
    // Put at the front of the year, so the refunds must also come first in the rebuilt list.
    entries.insert(entries.begin(), MakeEntry("12-21-26", "FO", 30000, "Refund"));
    WriteEntries(entries);
  };
  WriteFoodYear();
  Run({' ', keys::kF1, keys::kIns, keys::kF2, keys::kEsc});
  EXPECT_EQ(calcCalls, 1);
  EXPECT_EQ(calcPlace, std::make_optional(std::make_pair(3, 63)));
  EXPECT_EQ(helpCalls, 1);
  // Ins and F2 both open the new-entry screen.
  EXPECT_EQ(newCalls, 2);
  // Two refunds of 3.00 raise the count to 27 and bring the total from -325.00 to -319.00.
  EXPECT_EQ(
      console.Row(24),
      Padded("  27  2026 records for category -> Food             (Totaling $        319.00)"));
  EXPECT_EQ(NoteOnRow(3), "Refund");
  EXPECT_EQ(NoteOnRow(4), "Refund");
  EXPECT_EQ(NoteOnRow(5), FoodNote(1));
  // One copy at the start and one each after F1, Ins and F2. The calculator returns to the
  // register without a new copy.
  EXPECT_EQ(copiesCreated.size(), 4u);
}

TEST_F(CategoryRegisterTest, StatusTotalColourFollowsTheSignAndOpenItemsAddNothing) {
  struct Case {
    std::vector<std::int64_t> amounts;
    std::string status;
    ColorRole amountColour;
  };
  // An amount of 0 is counted but adds nothing: -100000 + 0 + 25000 is -75000, shown as 7.50 in
  // the negative colour. A total of exactly 0 takes the positive colour.
  const std::vector<Case> cases = {
      {{-100000, 0, 25000},
       "  3  2026 records for category -> Food             (Totaling $          7.50)",
       ColorRole::kNegative},
      {{0},
       "  1  2026 records for category -> Food             (Totaling $          0.00)",
       ColorRole::kPositive},
      {{50000, 0},
       "  2  2026 records for category -> Food             (Totaling $          5.00)",
       ColorRole::kPositive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    std::vector<EntryRecord> entries;
    for (std::int64_t raw : c.amounts) entries.push_back(MakeEntry("12-19-26", "FO", raw, "x"));
    WriteEntries(entries);
    Run({keys::kEsc});
    EXPECT_EQ(console.Row(24), Padded(c.status));
    // The status text is plain ASCII and columns start at 1, so its length is the column of its
    // last character. That column moves with the digits of the count: 77 for a single digit, 78
    // for 25.
    const int closing = static_cast<int>(c.status.size());  // the column of ")"
    EXPECT_EQ(console.Fg(24, closing - 1), session.Color(c.amountColour));
    EXPECT_EQ(console.Fg(24, closing), session.Color(ColorRole::kSecondaryHighlight));
  }
}

TEST_F(CategoryRegisterTest, OpenItemShowsItsMarkerAndFullNotesShowWhole) {
  // Exactly 40 characters, the full length of a note, so a list that cut even one would fail.
  const std::string longNote = "0123456789abcdefghijABCDEFGHIJ!@#$%^&*()";
  WriteEntries({MakeEntry("12-19-26", "FO", 0, "Groceries owed"),
                MakeEntry("12-18-26", "FO", -125000, longNote)});
  Run({keys::kEsc});
  // A zero amount shows the marker in place of the currency sign and the figures, and the code and
  // note stay in their usual columns.
  EXPECT_EQ(console.Row(3), Padded("  ► 12-19-26   ♦♦♦♦♦ ? ♦♦♦♦♦  FO  Groceries owed"));
  EXPECT_EQ(console.Fg(3, 5), session.Color(ColorRole::kSecondaryHighlight));
  EXPECT_EQ(console.Row(4), Padded("    12-18-26 $         12.50  FO  " + longNote));
  EXPECT_EQ(console.Fg(4, 20), session.Color(ColorRole::kNegative));
  EXPECT_EQ(console.Row(5), Padded(""));
}

TEST_F(CategoryRegisterTest, PartialLastRecordCountsAsTheRecordCountRounds) {
  struct Case {
    std::size_t tailBytes;
    std::string status;
  };
  // A record takes 58 bytes, so a tail of 29 is half a record and rounds up to a second one, while
  // 28 rounds down and is ignored. The first 29 bytes already hold the code and the amount, so the
  // total becomes 1.00 + 2.00.
  const std::vector<Case> cases = {
      {40, "  2  2026 records for category -> Food             (Totaling $          3.00)"},
      {29, "  2  2026 records for category -> Food             (Totaling $          3.00)"},
      {28, "  1  2026 records for category -> Food             (Totaling $          1.00)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tailBytes);
    const std::string tail = EncodeEntry(MakeEntry("12-18-26", "FO", -20000, "Cut short"));
    WriteBytes(YearPath(), EncodeEntry(MakeEntry("12-19-26", "FO", -10000, "Whole")) +
                               tail.substr(0, c.tailBytes));
    Run({keys::kEsc});
    EXPECT_EQ(console.Row(24), Padded(c.status));
  }
}

TEST_F(CategoryRegisterTest, EnterOpensTheFirstYearRecordAlikeInDateCodeAndNote) {
  struct Case {
    int downs;
    std::vector<int> opened;
  };
  // The copy holds year records 2, 4 and 5. Record 4 has the same date, code and note as record 2,
  // so choosing it opens 2; record 3 shares the date and note but has another code and is passed
  // over.
  const std::vector<Case> cases = {
      {0, {2}},           // the first twin
      {1, {2}},           // the second twin opens the first: amounts are not compared
      {2, {5}}, {3, {}},  // an empty row below the list
      {19, {}},           // the last row of the page
  };
  WriteEntries(
      {MakeEntry("12-20-26", "RE", -500000, "Rent"), MakeEntry("12-19-26", "FO", -10000, "Twin"),
       MakeEntry("12-19-26", "RE", -20000, "Twin"), MakeEntry("12-19-26", "FO", -20000, "Twin"),
       MakeEntry("12-19-26", "FO", -30000, "Single")});
  const std::string before = YearBytes();
  for (const Case& c : cases) {
    SCOPED_TRACE("downs " + std::to_string(c.downs));
    // The log and flag belong to the fixture and would otherwise carry results from one case into
    // the next.
    openedRecords.clear();
    copiesCreated.clear();
    copyPresentInEditor = false;
    for (int i = 0; i < c.downs; ++i) console.PushKey(keys::kDown);
    Run({keys::kEnter, keys::kEsc});
    EXPECT_EQ(openedRecords, c.opened);
    EXPECT_FALSE(copyPresentInEditor);
    // Both ways the register starts again: a second copy is made before Esc.
    EXPECT_EQ(copiesCreated.size(), 2u);
    EXPECT_EQ(YearBytes(), before);
  }
}

TEST_F(CategoryRegisterTest, EntryGoneFromTheYearFileReturnsAtOnce) {
  WriteEntries({MakeEntry("12-19-26", "FO", -10000, "Lunch")});
  // The editor of another entry could change the year file under the register: here the
  // copy is built, then the entry vanishes before Enter is handled.
  session.screens.tinyCalc = [&](Session&, int, int) {
    WriteEntries({MakeEntry("12-19-26", "FO", -10000, "Dinner")});
  };
  // There is no Esc in the script. If the register read another key after the failed search, the
  // console would run out of keys.
  Run({' ', keys::kEnter});
  EXPECT_TRUE(openedRecords.empty());
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

TEST_F(CategoryRegisterTest, CategoryWithoutEntriesShowsTheInformationBox) {
  WriteFoodYear();
  // The x only answers the box. With no matching entries there is no list to leave, so no Esc
  // follows.
  Run({'x'}, "TR");
  EXPECT_EQ(console.Text(12, 8, 58), "There are no 2026 records for category -> Travel          ");
  EXPECT_EQ(console.Text(13, 30, 14), " (any key...) ");
  EXPECT_EQ(console.Fg(12, 8), session.Color(ColorRole::kInfoFg));
  EXPECT_EQ(console.Bg(12, 8), session.Color(ColorRole::kInfoBg));
  EXPECT_EQ(console.Text(11, 6, 1), "╔");
  EXPECT_EQ(console.Text(13, 68, 1), "╝");
  // The missing entries are noticed before a copy is made, so there is none to clean up.
  EXPECT_TRUE(copiesCreated.empty());
}

TEST_F(CategoryRegisterTest, MissingYearFileCountsAsNoEntries) {
  // No year file is written first; this must end in the same box as a category without entries,
  // not in an error.
  Run({'x'});
  EXPECT_EQ(console.Text(12, 8, 58), "There are no 2026 records for category -> Food            ");
  EXPECT_TRUE(copiesCreated.empty());
}

TEST_F(CategoryRegisterTest, CopyGoesWhereTheScratchPathSaysAndIsGoneOnEveryWayOut) {
  const std::filesystem::path elsewhere = FreshDirectory();
  std::filesystem::create_directories(dir / "sub");
  struct Case {
    std::string scratchPath;
    std::filesystem::path copy;
    std::vector<Key> keys;
  };
  // The scratch path is put in front of the file name as plain text, so "pre" without a slash
  // gives "pretempcont.$$$" in the data directory. Relative paths start from that directory and
  // absolute ones stand as they are.
  const std::vector<Case> cases = {
      {"", dir / "tempcont.$$$", {keys::kEsc}},
      {"", dir / "tempcont.$$$", {keys::kLeft}},
      {"sub/", dir / "sub" / "tempcont.$$$", {keys::kEsc}},
      {"pre", dir / "pretempcont.$$$", {keys::kEsc}},
      {elsewhere.string() + "/", elsewhere / "tempcont.$$$", {keys::kEsc}},
      {elsewhere.string() + "/", elsewhere / "tempcont.$$$", {keys::kEnter, keys::kEsc}},
      {"sub/", dir / "sub" / "tempcont.$$$", {keys::kDown}},  // the script runs out
  };
  WriteFoodYear();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scratchPath);
    session.book.scratchPath = c.scratchPath;
    copyPath = c.copy;
    copyPresentInEditor = false;
    bool presentWhileShown = false;
    session.screens.tinyCalc = [&](Session&, int, int) {
      // Proves that the copy was at the expected place while the register was open; without this,
      // its absence afterwards would also hold for a wrong path.
      presentWhileShown = std::filesystem::exists(c.copy);
    };
    console.PushKey(' ');
    for (Key key : c.keys) console.PushKey(key);
    try {
      ShowCategoryRegister(session, FitText("Food", 16), "FO");
    } catch (const ScriptExhausted&) {
      // Only the script ending in Down may run out of keys. The exception then leaves through the
      // register, which must still remove its copy.
      EXPECT_EQ(c.keys.back(), keys::kDown);
    }
    EXPECT_TRUE(presentWhileShown);
    EXPECT_FALSE(copyPresentInEditor);
    EXPECT_FALSE(std::filesystem::exists(c.copy));
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
  std::filesystem::remove_all(elsewhere);
}

TEST_F(CategoryRegisterTest, LeftoverCopyIsReplacedNotExtended) {
  WriteFoodYear();
  // Forty records' worth of filler. If the new copy were added behind it or left part of it in
  // place, the count and total would no longer be 25 and 325.00.
  WriteBytes(dir / "tempcont.$$$", std::string(58 * 40, 'Z'));
  Run({keys::kEsc});
  EXPECT_EQ(
      console.Row(24),
      Padded("  25  2026 records for category -> Food             (Totaling $        325.00)"));
  EXPECT_FALSE(std::filesystem::exists(dir / "tempcont.$$$"));
}

TEST_F(CategoryRegisterTest, UnwritableScratchPathShowsTheErrorBoxAndLeavesTheYearAlone) {
  WriteFoodYear();
  WriteBytes(dir / "plainfile", "not a folder");
  const std::string before = YearBytes();
  struct Case {
    std::string scratchPath;
  };
  // A missing folder, a plain file used as a folder and a missing folder inside a missing one must
  // all give the same error, and the register must not create the folder itself.
  const std::vector<Case> cases = {{"missing/"}, {"plainfile/"}, {"missing/deeper/"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scratchPath);
    session.book.scratchPath = c.scratchPath;
    Run({'x'});
    EXPECT_NE(console.Row(12).find("Error  76 Path not found"), std::string::npos)
        << console.Dump();
    EXPECT_EQ(console.PendingKeys(), 0u);
    EXPECT_EQ(YearBytes(), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
  }
}

TEST_F(CategoryRegisterTest, FailedWriteOfTheCopyShowsTheErrorBoxAndLeavesNoCopy) {
  WriteFoodYear();
  const std::string before = YearBytes();
  files.SetFaultHook([](FileOp op, const std::filesystem::path& path) {
    // Creating the copy succeeds and writing to it fails, so at the moment of the error a file
    // exists that has to be removed.
    if (op == FileOp::kWrite && path.filename() == "tempcont.$$$")
      throw Failure(failures::kDiskFull);
  });
  Run({'x'});
  EXPECT_NE(console.Row(12).find("Error  61 Disk full"), std::string::npos) << console.Dump();
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_EQ(YearBytes(), before);
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

TEST_F(CategoryRegisterTest, TotalTooLargeShowsTheOverflowMarkAndTheEntriesStillOpen) {
  // This is 2 to the power 62: one such amount fits in 64 bits, but two add up to one more than
  // the largest value.
  const std::int64_t half = std::numeric_limits<std::int64_t>::max() / 2 + 1;
  WriteEntries({MakeEntry("12-19-26", "RE", -500000, "Rent"),
                MakeEntry("12-19-26", "FO", half, "big"),
                MakeEntry("12-18-26", "FO", half, "big")});
  const std::string before = YearBytes();
  // The two large entries share code and note but not the date, so the second opens year record 3,
  // after the rent and the first one. The overflow affects only the total.
  Run({keys::kDown, keys::kEnter, keys::kEsc});
  EXPECT_EQ(
      console.Row(24),
      Padded("  2  2026 records for category -> Food             (Totaling $     %OVERFLOW)"));
  // Columns 68 to 76 hold the mark. It takes the negative colour although both amounts are
  // positive.
  EXPECT_EQ(console.Fg(24, 68), session.Color(ColorRole::kNegative));
  EXPECT_EQ(console.Fg(24, 76), session.Color(ColorRole::kNegative));
  EXPECT_EQ(console.Fg(24, 77), session.Color(ColorRole::kSecondaryHighlight));
  // The amount needs more than its usual width, so it is printed in full behind a percent sign.
  EXPECT_EQ(console.Text(4, 1, 38), "    12-18-26 $ %461,168,601,842,738.79");
  EXPECT_EQ(openedRecords, std::vector<int>{3});
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_EQ(YearBytes(), before);
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

TEST_F(CategoryRegisterTest, AWideAmountKeepsItsDigitsAndShortensTheNoteToTheLineWidth) {
  const std::string longNote = "0123456789abcdefghijABCDEFGHIJ!@#$%^&*()";
  WriteEntries({MakeEntry("12-19-26", "FO", -99999999990000, longNote),
                MakeEntry("12-18-26", "FO", std::numeric_limits<std::int64_t>::min(), longNote),
                MakeEntry("12-17-26", "FO", -10000, longNote)});
  Run({keys::kEsc});
  // A normal line ends at column 74. This amount takes 18 columns after the currency sign instead
  // of 14, so the note loses 4 of its 40 characters; the next takes 24 and the note keeps 30.
  EXPECT_EQ(console.Row(3),
            Padded("  ► 12-19-26 $ %9,999,999,999.00  FO  0123456789abcdefghijABCDEFGHIJ!@#$%^"));
  EXPECT_EQ(console.Row(4),
            Padded("    12-18-26 $ %922,337,203,685,477.58  FO  0123456789abcdefghijABCDEFGHIJ"));
  EXPECT_EQ(console.Row(5), Padded("    12-17-26 $          1.00  FO  " + longNote));
}

TEST_F(CategoryRegisterTest, LockRemovesTheCopyBeforeSignOnAndStartsAgain) {
  WriteFoodYear();
  SettingsRecord settings;
  settings.userName = FitText("Tester", 28);
  // Differs from the empty path the session starts with, so the place of the second copy tells
  // whether the settings were taken over.
  settings.scratchPath = FitText("sub/", 30);
  settings.currencySymbol = '$';
  settings.dateOrder = 'A';
  ColorTable colors;
  SetDefaultColors(colors);
  for (std::size_t i = 0; i < colors.values.size(); ++i) {
    settings.colors[i] = static_cast<std::int16_t>(colors.values[i]);
  }
  settings.reminderMode = 1;
  WriteBytes(dir / "PERSONAL.DAT", EncodeSettings(settings));
  // The folder must be there beforehand, because the register reports a missing one as an error.
  std::filesystem::create_directories(dir / "sub");
  std::optional<bool> copyDuringSignOn;
  // This hook takes the place of the fixture's, so it has to log the copies itself.
  files.SetFaultHook([&](FileOp op, const std::filesystem::path& path) {
    if (op == FileOp::kCreate && path.filename() == "tempcont.$$$") copiesCreated.push_back(path);
    // Only the first operation on the settings file is recorded. By then the old copy must be
    // gone, and later operations must not overwrite that finding.
    if (path.filename() == "PERSONAL.DAT" && !copyDuringSignOn) {
      copyDuringSignOn = std::filesystem::exists(dir / "tempcont.$$$");
    }
  });
  // Without a restart after the sign-on there would be no second copy, and the Esc is what finally
  // leaves the rebuilt register.
  Run({'h', 'x', keys::kEsc});
  EXPECT_EQ(copyDuringSignOn, std::make_optional(false));
  // The sign-on took the scratch path of the settings, and the register was built again.
  const std::vector<std::filesystem::path> expected = {dir / "tempcont.$$$",
                                                       dir / "sub" / "tempcont.$$$"};
  EXPECT_EQ(copiesCreated, expected);
  EXPECT_EQ(
      console.Row(24),
      Padded("  25  2026 records for category -> Food             (Totaling $        325.00)"));
  EXPECT_FALSE(std::filesystem::exists(dir / "sub" / "tempcont.$$$"));
}

}  // namespace
}  // namespace lw
