// The note search: the match rule, the question with the kept text, the hit box, the
// status line, Esc between records, and the walk going on after the entry editor.
#include "screens/reports/note_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/blanks.h"
#include "support/case_session.h"
#include "support/entries_fixture.h"
#include "support/toolkit_fixture.h"

namespace lw {
namespace {

TEST(NoteMatchesTest, FindsTheTextAtAWordsStartOrAfterItsFirstCharacter) {
  struct Case {
    std::string note;
    std::string text;
    bool hit;
  };
  const Case cases[] = {
      {"Gas station", "GAS", true},
      {"refill (gas) at noon", "GAS", true},
      {"gasoline", "GAS", true},
      {"Trip to Vegas", "GAS", false},
      {"((gas", "GAS", false},  // one leading character only
      {"gas", "AS", true},
      {"Gas station", "GAS STATION", false},  // a blank ends every word
      {"Gas station", "", true},
      {std::string(40, 'x'), "", false},  // no blank in all 40 characters
      {"x", "", true},                    // the padding holds blanks
      {std::string(35, ' ') + "gAsXy", "GAS", true},
      {std::string(39, 'x') + "g", "G", false},  // the word runs on past one character
      {"g", "G", true},
      {std::string(37, ' ') + "gas", "GAS", true},  // at the last place it fits
      {std::string(38, ' ') + "ga", "GAS", false},
      {"((gas", "(GAS", true},
      {"\x08gas", "(GAS", false},  // a control code is no bracket in either case
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note + " / " + c.text);
    EXPECT_EQ(NoteMatches(FitText(c.note, 40), c.text), c.hit);
  }
}

const std::string kSearchBar = " <ESC>│   │<ENTER>NEXT│<F3>EDIT" + Repeat("█", 49);
// At a hit the command key is read with the pointer on column 1, drawn in the bar's
// background colour.
const std::string kHitBar = "►<ESC>│   │<ENTER>NEXT│<F3>EDIT" + Repeat("█", 49);

// A row of 80 cells: blanks, then `text` (UTF-8, one glyph a cell) from `column`, then blanks.
std::string RowWith(int column, const std::string& text) {
  std::size_t cells = 0;
  for (const char c : text) cells += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return std::string(static_cast<std::size_t>(column - 1), ' ') + text +
         std::string(static_cast<std::size_t>(81 - column) - cells, ' ');
}

// A row of the info box on columns 15 to 63 with its shadow on column 64.
std::string BoxRow(const std::string& inside) {
  return RowWith(15, "║" + inside + std::string(47 - inside.size(), ' ') + "║░");
}

const std::string kShadowRow = RowWith(16, Repeat("░", 49));

// The notes of the hits the user was shown, in order: the reads at which the search's
// bar stands over a cleared work area (not the question, not the editor).
std::vector<std::string> HitsShown(const ScreenRecorder& console) {
  std::vector<std::string> notes;
  for (std::size_t read = 0; read < console.KeysRead(); ++read) {
    if (console.RowBefore(read, 1) != kHitBar) continue;
    if (!TrimBlanks(console.RowBefore(read, 17)).empty()) continue;
    notes.push_back(TrimBlanks(Cells(console.RowBefore(read, 12), 19, 40)));
  }
  return notes;
}

class NoteSearchTest : public EntriesTest {
 protected:
  NoteSearchTest() { WriteCategories({{"CA", FitText("Car", 16)}, {"FO", FitText("Food", 16)}}); }

  // Types the search text, then the keys of the walk, and runs the search.
  static void Search(CaseSession& run, const std::string& typed, const std::vector<Key>& keys) {
    run.console.Type(typed);
    run.console.PushKey(keys::kEnter);
    for (const Key key : keys) run.console.PushKey(key);
    NoteSearch(run.session, run.session.book.year.Entries());
    EXPECT_EQ(run.console.PendingKeys(), 0u);
  }

  void WriteNotes(const std::vector<std::string>& notes) {
    std::vector<EntryRecord> year;
    year.reserve(notes.size());
    for (const std::string& note : notes) year.push_back(MakeEntry("03-01-26", "FO", -100, note));
    WriteEntries(year);
  }
};

TEST_F(NoteSearchTest, AsksWithTheKeptTextAndKeepsWhatWasTyped) {
  WriteNotes({"Gas station"});
  session.lastSearchText = "RENT";
  // Typing overwrites the offered text; Esc ends the field and the search still runs.
  console.Type("  gas ");
  console.PushKeys({keys::kEsc, keys::kEsc});
  NoteSearch(session, session.book.year.Entries());
  EXPECT_EQ(console.RowBefore(0, 1), kSearchBar);
  EXPECT_EQ(console.RowBefore(0, 7), std::string(80, ' '));
  EXPECT_EQ(console.RowBefore(0, 8), RowWith(15, "╔" + Repeat("═", 47) + "╗"));
  EXPECT_EQ(console.RowBefore(0, 9), BoxRow(" This utility will search the note field"));
  EXPECT_EQ(console.RowBefore(0, 10), BoxRow(" in all your records to find the group of"));
  EXPECT_EQ(console.RowBefore(0, 11), BoxRow(" characters you enter below. You may enter an "));
  EXPECT_EQ(console.RowBefore(0, 12), BoxRow(" entire word, or just the first part of a word."));
  EXPECT_EQ(console.RowBefore(0, 13), RowWith(15, "╚" + Repeat("═", 47) + "╝░"));
  EXPECT_EQ(console.RowBefore(0, 14), kShadowRow);
  EXPECT_EQ(console.RowBefore(0, 17), BoxRow(" Find what?:   RENT"));
  EXPECT_EQ(console.RowBefore(0, 19), kShadowRow);
  EXPECT_EQ(console.CursorRow(), 17);
  EXPECT_EQ(session.lastSearchText, "GAS");
  EXPECT_EQ(HitsShown(console), std::vector<std::string>{"Gas station"});

  // Enter alone searches for the kept text again.
  const std::size_t before = console.KeysRead();
  console.PushKeys({keys::kEnter, keys::kEnter});
  NoteSearch(session, session.book.year.Entries());
  EXPECT_EQ(console.RowBefore(before, 17), BoxRow(" Find what?:   GAS"));
  EXPECT_EQ(console.Bells(), 2);
}

TEST_F(NoteSearchTest, ShowsEachHitInItsBoxAndPassesOverTheRest) {
  WriteEntries({MakeEntry("02-10-26", "ZZ", 5000000, "(gas) refund"),
                MakeEntry("02-20-26", "CA", -10000, "Trip to Vegas"),
                MakeEntry("01-05-26", "FO", 0, "gasoline can"),
                MakeEntry("03-01-26", "CA", -123450000, "Gas station")});
  CaseSession run(files);
  Search(run, "gas", {keys::kEnter, keys::kEnter, keys::kEnter});
  const ScreenRecorder& seen = run.console;
  EXPECT_EQ(HitsShown(seen),
            (std::vector<std::string>{"(gas) refund", "gasoline can", "Gas station"}));
  EXPECT_EQ(seen.Bells(), 3);
  // Reads 0 to 3 are the field's; a code that is not in the category list shows no name.
  EXPECT_EQ(seen.RowBefore(4, 10), BoxRow("   ZZ"));
  // The last hit, row by row: the work area cleared around its box, the status line kept.
  const std::size_t last = 6;
  EXPECT_EQ(seen.RowBefore(last, 1), kHitBar);
  EXPECT_EQ(seen.RowBefore(last, 2), std::string(80, ' '));
  EXPECT_EQ(seen.RowBefore(last, 7), std::string(80, ' '));
  EXPECT_EQ(seen.RowBefore(last, 8), RowWith(15, "╔" + Repeat("═", 47) + "╗"));
  EXPECT_EQ(seen.RowBefore(last, 9), BoxRow("   03-01-26"));
  EXPECT_EQ(seen.RowBefore(last, 10), BoxRow("   CA Car"));
  EXPECT_EQ(seen.RowBefore(last, 11), BoxRow("   $     12,345.00"));
  EXPECT_EQ(seen.RowBefore(last, 12), BoxRow("   Gas station"));
  EXPECT_EQ(seen.RowBefore(last, 14), kShadowRow);
  EXPECT_EQ(seen.RowBefore(last, 17), std::string(80, ' '));
  EXPECT_EQ(seen.RowBefore(last, 22), std::string(80, ' '));
  EXPECT_EQ(seen.RowBefore(last, 23),
            RowWith(2, "Searching For -> GAS : Looking at record:  4  of  4 "));
  EXPECT_EQ(seen.Fg(11, 19), session.Color(ColorRole::kInfoFg));
  EXPECT_EQ(seen.Fg(11, 25), session.Color(ColorRole::kNegative));
  EXPECT_EQ(seen.Bg(11, 25), session.Color(ColorRole::kInfoBg));
  EXPECT_EQ(seen.Fg(12, 19), session.Color(ColorRole::kInfoFg));
  // The last hit passed with Enter: the bar again, and the row says where the walk stood.
  EXPECT_EQ(seen.Row(1), kSearchBar);
  EXPECT_EQ(seen.Row(23), RowWith(5, "Searching For: GAS Looking at record:  4  of  4 "));
  EXPECT_EQ(seen.Fg(23, 5), session.Color(ColorRole::kInfoFg));
  EXPECT_EQ(seen.Bg(23, 1), session.Color(ColorRole::kInfoBg));
  EXPECT_EQ(seen.Bg(23, 80), session.Color(ColorRole::kInfoBg));
}

TEST_F(NoteSearchTest, TheStatusLineIsWholeAsTheNumberGrowsAndAfterAPassedHit) {
  std::vector<std::string> notes(12, "food");
  notes[9] = "rent ten";  // record 10
  WriteNotes(notes);
  CaseSession run(files);
  Search(run, "rent", {keys::kEnter});
  EXPECT_EQ(run.console.RowBefore(5, 23),
            RowWith(2, "Searching For -> RENT : Looking at record:  10  of  12 "));
  EXPECT_EQ(run.console.Row(23),
            RowWith(2, "Searching For -> RENT : Looking at record:  12  of  12 "));
}

TEST_F(NoteSearchTest, EmptyTextFindsNotesWithABlankAndABlankInsideFindsNothing) {
  WriteNotes({"Gas station", std::string(40, 'x')});
  CaseSession blanks(files);
  Search(blanks, "   ", {keys::kEnter});
  EXPECT_EQ(HitsShown(blanks.console), std::vector<std::string>{"Gas station"});
  EXPECT_EQ(blanks.session.lastSearchText, "");

  CaseSession inside(files);
  Search(inside, "gas station", {});
  EXPECT_EQ(inside.console.Bells(), 0);
}

TEST_F(NoteSearchTest, EscOrLeftAtAHitStopsTheWalk) {
  WriteNotes({"gas one", "gas two"});
  for (const Key stop : {keys::kEsc, keys::kLeft}) {
    SCOPED_TRACE(stop);
    CaseSession run(files);
    Search(run, "gas", {stop});
    EXPECT_EQ(run.console.Bells(), 1);
  }
}

TEST_F(NoteSearchTest, EscBetweenRecordsStopsAndOtherWaitingKeysAreDropped) {
  WriteNotes({"food", "food", "gas"});
  CaseSession stopped(files);
  for (const Key key : {Key{'a'}, keys::kEnter, keys::kEsc}) stopped.console.PushPolledKey(key);
  Search(stopped, "gas", {});
  EXPECT_EQ(stopped.console.Bells(), 0);
  EXPECT_EQ(stopped.console.Row(23),
            RowWith(2, "Searching For -> GAS : Looking at record:  2  of  3 "));

  CaseSession going(files);
  for (const Key key : {Key{'a'}, keys::kEnter}) going.console.PushPolledKey(key);
  Search(going, "gas", {keys::kEnter});
  EXPECT_EQ(going.console.Bells(), 1);
}

TEST_F(NoteSearchTest, TheWalkGoesOnWhereTheEditorWasLeft) {
  struct Case {
    const char* name;
    std::vector<std::string> notes;
    std::vector<Key> keys;  // after the field's Enter
    std::vector<std::string> hits;
    std::vector<std::string> left;  // the year file afterwards
  };
  const std::vector<Case> cases = {
      {"left unchanged, the hit is shown again",
       {"gas one", "food", "gas two"},
       {keys::kF3, keys::kEsc, keys::kEnter, keys::kEnter},
       {"gas one", "gas one", "gas two"},
       {"gas one", "food", "gas two"}},
      {"deleted, the entry that moved up is read",
       {"gas one", "gas two", "food"},
       {keys::kF3, keys::kDel, 'y', keys::kEnter},
       {"gas one", "gas two"},
       {"gas two", "food"}},
      {"paged forward past a hit",
       {"gas one", "food", "gas two", "gas three"},
       {keys::kF3, keys::kPgDn, keys::kPgDn, keys::kPgDn, keys::kEsc, keys::kEnter},
       {"gas one", "gas three"},
       {"gas one", "food", "gas two", "gas three"}},
      {"paged back to an earlier hit",
       {"gas one", "food", "gas two"},
       {keys::kEnter, keys::kF3, keys::kPgUp, keys::kPgUp, keys::kEsc, keys::kEnter, keys::kEnter},
       {"gas one", "gas two", "gas one", "gas two"},
       {"gas one", "food", "gas two"}},
      {"two deletions leave the last positions past the end",
       {"gas one", "gas two", "food"},
       {keys::kF3, keys::kDel, 'y', keys::kF3, keys::kDel, 'y'},
       {"gas one", "gas two"},
       {"food"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteNotes(c.notes);
    CaseSession run(files);
    Search(run, "gas", c.keys);
    EXPECT_EQ(HitsShown(run.console), c.hits);
    EXPECT_EQ(Notes(), c.left);
    // The count taken at the start stands: the walk ran up to it.
    const std::string count = std::to_string(c.notes.size());
    const std::string ofCount = std::string(" ").append(count).append("  of  ").append(count) + " ";
    EXPECT_NE(run.console.Row(23).find(ofCount), std::string::npos) << run.console.Row(23);
  }
}

TEST_F(NoteSearchTest, AMissingYearFileIsCreatedEmptyAndGivesNoHit) {
  CaseSession run(files);
  Search(run, "gas", {});
  EXPECT_EQ(run.console.Bells(), 0);
  EXPECT_TRUE(std::filesystem::exists(YearPath()));
  EXPECT_EQ(YearBytes(), "");
}

}  // namespace
}  // namespace lw
