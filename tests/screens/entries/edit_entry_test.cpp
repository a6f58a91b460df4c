// The entry editor: the box, each line of it, stepping with PgUp and PgDn, saving in
// place, leaving without changes, and deleting an entry.
#include "screens/entries/edit_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/failure.h"
#include "screens/categories/category_register.h"
#include "support/entries_fixture.h"
#include "support/toolkit_fixture.h"

namespace lw {
namespace {

// Each test scripts keys into a recording console, lets the editor run until it returns, then
// checks two things: the screen as it stood before a chosen key, and the bytes of the year file.
// The constructor writes two categories and three entries, and tests that need other entries
// overwrite the file through WriteEntries. The console lives for the whole test, so key, bell and
// pause counts add up over several runs and are compared as differences or offsets.
class EditEntryTest : public EntriesTest {
 protected:
  EditEntryTest() {
    WriteCategories({{"FO", FitText("Food", 16)}, {"GR", FitText("Groceries", 16)}});
    WriteEntries(Year());
  }

  // Newest first, so record 1 is an expense, record 2 an income and record 3 a zero amount.
  // Amounts are raw ten-thousandths: -125000 is an expense of 12.50 and 1000000 an income of
  // 100.00.
  static std::vector<EntryRecord> Year() {
    return {MakeEntry("03-15-26", "FO", -125000, "march food"),
            MakeEntry("02-10-26", "GR", 1000000, "salary"),
            MakeEntry("01-05-26", "FO", 0, "open item")};
  }

  // Runs the editor on `recno` with the keys; returns the record number it ended on.
  int Run(int recno, const std::vector<Key>& keys) {
    // All keys are queued before the editor starts, because the call returns only when the editor
    // closes.
    for (const Key key : keys) console.PushKey(key);
    EditEntry(session, recno);
    // A key left over means that the editor closed earlier than the script expected, so later
    // screen and file checks would be about the wrong moment.
    EXPECT_EQ(console.PendingKeys(), 0u);
    return recno;
  }

  // Cuts `width` cells out of a row as it stood just before key number `read` was taken, counted
  // from 0 over the console's whole life. This lets a test look at a screen that later keys have
  // already overwritten.
  std::string Before(std::size_t read, int row, int column, int width) const {
    return Cells(console.RowBefore(read, row), column, width);
  }
};

TEST_F(EditEntryTest, ShowsTheEntryInItsBox) {
  // The list's pointer column behind the box is cleared.
  console.SetColor(14, 6);
  console.Print(3, 3, "\x10\x10");
  console.Print(16, 3, "\x10\x10");
  console.Print(22, 3, "\x10\x10");
  Run(2, {keys::kEsc});
  for (const int row : {3, 16, 22}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Before(0, row, 1, 6), std::string(6, ' '));
    EXPECT_EQ(console.Bg(row, 4), session.Color(ColorRole::kMainBg));
  }
  // Read 0 is the Esc, so these rows show the editor as it first appears, before it has reacted to
  // anything.
  EXPECT_EQ(Before(0, 1, 1, 53), " <ESC>│ ↕ │POINT+<ENTER>CHANGE│<DEL>│<F2>SAVE CHANGES");
  // The top edge ends in a blank cell and the rows below it in a shade cell: the shadow starts one
  // row down. Each of these two strings fills 50 cells, the upper one as 1 + 47 + 1 + 1.
  EXPECT_EQ(Before(0, 8, 10, 50), "╔" + Repeat("═", 47) + "╗ ");
  EXPECT_EQ(Before(0, 9, 10, 50), "║ ► 02-10-26" + std::string(36, ' ') + "║░");
  EXPECT_EQ(Before(0, 10, 10, 26), "║   GR  Groceries         ");
  EXPECT_EQ(Before(0, 11, 10, 20), "║   $        100.00 ");
  EXPECT_EQ(Before(0, 12, 10, 22), "║   salary            ");
  // Column 24 is a digit of the amount and column 14 the dollar sign, so the sign colour applies
  // to the figure and not to the symbol.
  EXPECT_EQ(console.Fg(11, 24), session.Color(ColorRole::kPositive));
  EXPECT_EQ(console.Fg(11, 14), session.Color(ColorRole::kInfoFg));
}

// The amount is shown without a minus, so the colour alone tells an expense from an income. Zero
// counts as positive.
TEST_F(EditEntryTest, ShowsAnExpenseInTheNegativeColourAndAnOpenItemAsZero) {
  Run(1, {keys::kEsc});
  EXPECT_EQ(Before(0, 11, 14, 15), "$         12.50");
  EXPECT_EQ(console.Fg(11, 28), session.Color(ColorRole::kNegative));
  Run(3, {keys::kEsc});
  // The first run used up key 0, so the second run's opening screen is the one before key 1.
  EXPECT_EQ(Before(1, 11, 14, 15), "$          0.00");
  EXPECT_EQ(console.Fg(11, 28), session.Color(ColorRole::kPositive));
}

// A save writes back to the same record and does not sort: 04-01-26 is now the newest date but
// stays third in the file.
TEST_F(EditEntryTest, ASavedDateStaysAtItsPlace) {
  // Four digits replace month and day and the year 26 is kept. No closing key is needed, as F2
  // right after the last digit saves.
  Run(3, {keys::kEnter, '0', '4', '0', '1', keys::kF2});
  std::vector<EntryRecord> expected = Year();
  expected[2].entryDate = "04-01-26";
  EXPECT_EQ(YearBytes(),
            EncodeEntry(expected[0]) + EncodeEntry(expected[1]) + EncodeEntry(expected[2]));
  EXPECT_EQ(Cells(console.Row(16), 20, 24), "│ Saving changes...    │");
  EXPECT_EQ(console.Pauses(), 1);
  EXPECT_EQ(console.PauseSeconds(), std::vector<int>{1});
}

// `fieldShows` is the full ten-cell field, with the sign in the first cell or a blank there for an
// amount that is not negative. `keys` are typed inside the field and include the one that ends it.
struct AmountCase {
  std::int64_t raw;
  std::string fieldShows;
  std::vector<Key> keys;
  std::int64_t expectedRaw;
};

TEST_F(EditEntryTest, TheAmountIsEditedInItsShortestFormWithoutAChangeOfSign) {
  // The cursor starts on the sign cell. Del there removes the minus, so -12.5 becomes 12.5, raw
  // 125000. Typing 5 over the blank of " 100" gives 5100, raw 51000000, and Esc takes it like the
  // other ending keys. End followed by .25 gives 100.25, raw 1002500.
  const std::vector<AmountCase> cases = {
      {-125000, "-12.5     ", {keys::kEnter}, -125000},
      {1000000, " 100      ", {keys::kEnter}, 1000000},
      {0, " 0        ", {keys::kEnter}, 0},
      // Longer than the field: shown cut at 10 characters, kept whole when left as it was.
      {-12345678900, "-1234567.8", {keys::kEnter}, -12345678900},
      {-125000, "-12.5     ", {keys::kDel, keys::kEnter}, 125000},
      {1000000, " 100      ", {'5', keys::kEsc}, 51000000},
      {1000000, " 100      ", {keys::kEnd, '.', '2', '5', keys::kTab}, 1002500},
  };
  for (const AmountCase& c : cases) {
    SCOPED_TRACE(c.raw);
    WriteEntries({MakeEntry("03-15-26", "FO", c.raw, "item")});
    // Two steps down lead from the date past the category to the amount, and Enter opens the
    // field.
    std::vector<Key> keys = {keys::kDown, keys::kDown, keys::kEnter};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    keys.push_back(keys::kF2);
    // The three opening keys come first, so the key at offset 3 is the first one the field reads.
    // The screen before it shows the field still untouched.
    const std::size_t fieldKey = console.KeysRead() + 3;
    Run(1, keys);
    EXPECT_EQ(Before(fieldKey, 11, 14, 12), "$ " + c.fieldShows);
    // The raw value is compared, not the text, so a loss in the fourth decimal place would show
    // up.
    EXPECT_EQ(ReadEntries().at(0).amount.raw, c.expectedRaw);
  }
}

// The name goes into the trace, because several of these amounts look alike once they are cut to
// the field.
struct UnchangedCase {
  std::string name;
  std::int64_t raw;
  std::string fieldShows;
};

// Enter on the amount line and the field left as it was, ended by Enter, Esc or Down.
TEST_F(EditEntryTest, AnAmountLeftAsItWasIsSavedExactlyAsItWas) {
  // The limits lie on both sides of ten cells: "-123456.78" fills the field exactly, while
  // -1234567.89 loses its last digit on screen. The cut text must not be read back as the amount,
  // or an untouched field would turn 1,234,567.89 into 1,234,567.80.
  const std::vector<UnchangedCase> cases = {
      {"small expense", -125000, "-12.5     "},
      {"a ten-thousandth", 1, " .0001    "},
      {"widest expense that fits", -1234567800, "-123456.78"},
      {"widest income that fits", 1234567890000, " 123456789"},
      {"expense of 1,234,567.89", -12345678900, "-1234567.8"},
      {"income of 1,234,567.89", 12345678900, " 1234567.8"},
      {"income of 99,999,999,999,999", 999999999999990000, " 999999999"},
      {"expense of 99,999,999,999,999", -999999999999990000, "-999999999"},
      {"the largest amount", std::numeric_limits<std::int64_t>::max(), " 922337203"},
  };
  for (const Key end : {keys::kEnter, keys::kEsc, keys::kDown}) {
    for (const UnchangedCase& c : cases) {
      SCOPED_TRACE(c.name + " ended by key " + std::to_string(end));
      WriteEntries({MakeEntry("03-15-26", "FO", c.raw, "item")});
      // The whole file is compared as bytes afterwards, so a change to any other part of the
      // record fails the test as well.
      const std::string before = YearBytes();
      const std::size_t fieldKey = console.KeysRead() + 3;
      Run(1, {keys::kDown, keys::kDown, keys::kEnter, end, keys::kF2});
      // The whole amount the box showed is cleared for the field.
      EXPECT_EQ(Before(fieldKey, 11, 14, 26), "$ " + c.fieldShows + std::string(14, ' '));
      EXPECT_EQ(YearBytes(), before);
    }
  }
}

// The register opens the same editor on the entry's record in the year file.
TEST_F(EditEntryTest, AnAmountOpenedFromTheCategoryRegisterIsSavedExactly) {
  // The register reaches the editor through this session entry, so it has to be set before the
  // register is shown.
  session.screens.editEntry = EditEntry;
  for (const std::int64_t raw : {std::int64_t{-12345678900}, std::int64_t{999999999999990000}}) {
    SCOPED_TRACE(raw);
    // The groceries entry in front makes the wanted entry record 2 of the file, although it is the
    // only one with code FO. Opening record 1 by mistake would edit the bread entry.
    WriteEntries(
        {MakeEntry("03-16-26", "GR", -5000, "bread"), MakeEntry("03-15-26", "FO", raw, "large")});
    const std::string before = YearBytes();
    // The save's one pause shows that F2 wrote the entry back.
    const int pauses = console.Pauses();
    // Enter opens the entry, two Downs and Enter open its amount, Enter leaves the field, F2
    // saves, and Esc closes the register.
    console.PushKeys({keys::kEnter, keys::kDown, keys::kDown, keys::kEnter, keys::kEnter, keys::kF2,
                      keys::kEsc});
    ShowCategoryRegister(session, FitText("Food", 16), "FO");
    EXPECT_EQ(console.PendingKeys(), 0u);
    // Unchanged bytes alone would also be seen if nothing had been saved, so the pause is needed
    // as proof of the write.
    EXPECT_EQ(console.Pauses(), pauses + 1);
    EXPECT_EQ(YearBytes(), before);
  }
}

struct TooLongCase {
  std::string name;
  std::int64_t raw;
  std::vector<Key> keys;
};

// A typed amount that would lose a character off the field's end is refused on the
// amount line; the entry keeps its amount and the editor goes on.
TEST_F(EditEntryTest, ATypedAmountThatDoesNotFitIsRefusedWithAMessage) {
  using namespace keys;
  // Five Dels empty "-12.5" and eleven digits follow, one more than the field holds. In the second
  // case insert mode would push the last character out of a full field. In the third, typing goes
  // on behind a full field, and Esc does not avoid the refusal.
  const std::vector<TooLongCase> cases = {
      {"eleven digits over a small amount",
       -125000,
       {kDel, kDel, kDel, kDel, kDel, '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1',
        kEnter}},
      {"a digit inserted into a full field", -12345678900, {kIns, '5', kEnter}},
      {"typed on past a cut amount", -12345678900, {kEnd, '9', '9', kEsc}},
  };
  for (const TooLongCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteEntries({MakeEntry("03-15-26", "FO", c.raw, "item")});
    std::vector<Key> keys = {kDown, kDown, kEnter};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    // Taken before the closing keys are added, so it is the number of the key that answers the
    // message, and the screen before that key still shows it.
    const std::size_t messageKey = console.KeysRead() + keys.size();
    // The message's key, then the note line edited, so the editor is seen to go on.
    keys.insert(keys.end(), {' ', kUp, kEnter, 'X', kEnter, kF2});
    Run(1, keys);
    EXPECT_EQ(Before(messageKey, 11, 14, 38), "$ The amount does not fit: press a key");
    // The note's new first letter proves that the save went through, while the amount is still the
    // raw value from before the typing, neither cut nor rounded.
    EXPECT_EQ(YearBytes(), EncodeEntry(MakeEntry("03-15-26", "FO", c.raw, "Xtem")));
  }
}

// Esc inside the note field only ends the field and keeps the typed text. It drops changes only
// when pressed in the editor itself.
TEST_F(EditEntryTest, TheNoteIsTakenWhateverKeyEndsIt) {
  for (const Key end : {keys::kEnter, keys::kEsc, keys::kUp, keys::kTab}) {
    SCOPED_TRACE(end);
    WriteEntries(Year());
    // Up from the date, where the editor starts, wraps round to the note on the last line. The X
    // overwrites the first letter and does not push the text along.
    Run(1, {keys::kUp, keys::kEnter, 'X', end, keys::kF2});
    EXPECT_EQ(ReadEntries().at(0).note, FitText("Xarch food", 40));
  }
}

TEST_F(EditEntryTest, TheCategoryPickerSetsTheCodeAndEscKeepsIt) {
  // Esc closes the picker only, so the F2 after it is still read by the editor and saves the old
  // code.
  Run(1, {keys::kDown, keys::kEnter, keys::kEsc, keys::kF2});
  EXPECT_EQ(ReadEntries().at(0).categoryCode, "FO");
  Run(1, {keys::kDown, keys::kEnter, keys::kDown, keys::kEnter, keys::kF2});
  EXPECT_EQ(ReadEntries().at(0).categoryCode, "GR");
  EXPECT_EQ(Cells(console.Row(10), 14, 15), "GR  Groceries  ");
}

// Removing a category's entries from the picker moves the entry being edited: a save or a
// deletion must not then hit whichever entry has taken its record number.
TEST_F(EditEntryTest, AnEntryMovedByACategoryRemovalIsNeitherSavedOverNorDeleted) {
  // What remains once the food entry in front is gone. The salary, opened as record 2, becomes
  // record 1, and the bread entry takes number 2.
  const std::vector<EntryRecord> left = {MakeEntry("02-10-26", "GR", 1000000, "salary"),
                                         MakeEntry("02-01-26", "GR", -5000, "bread")};
  // Down and Enter open the picker, Del and Enter choose the removal for the food category, and
  // the two y keys confirm it. The key that follows is read by the editor again.
  const Key removeFoodEntries[] = {keys::kDown, keys::kEnter, keys::kDel, keys::kEnter, 'y', 'y'};
  for (const Key finish : {keys::kF2, keys::kDel, keys::kF10}) {
    SCOPED_TRACE(finish);
    // Both files are written anew for each finishing key, as the round before has removed the food
    // entries.
    WriteCategories({{"FO", FitText("Food", 16)}, {"GR", FitText("Groceries", 16)}});
    WriteEntries({MakeEntry("03-15-26", "FO", -125000, "march food"), left[0], left[1]});
    std::vector<Key> keys(std::begin(removeFoodEntries), std::end(removeFoodEntries));
    // A deletion asks first and looks again just before the write; the last key answers the
    // message box.
    keys.push_back(finish);
    if (finish != keys::kF2) keys.push_back('y');
    keys.push_back(' ');
    Run(2, keys);
    EXPECT_NE(console.Row(12).find("The entry has moved in the year file: nothing was changed"),
              std::string::npos)
        << console.Dump();
    const std::vector<EntryRecord> entries = ReadEntries();
    // Has to stop the test on failure, because the next lines index the second entry.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].note, left[1].note);
    EXPECT_EQ(entries[1].amount, left[1].amount);
  }
}

// Two entries alike but for the amount: after the removal the second stands where the first
// was shown, and only its amount tells them apart.
TEST_F(EditEntryTest, AnEntryDifferingOnlyInItsAmountIsNeitherSavedOverNorDeleted) {
  // Date, code and note are the same, so a check that compared only those would take the second
  // salary for the one being edited.
  const std::vector<EntryRecord> left = {MakeEntry("02-10-26", "GR", 1000000, "salary"),
                                         MakeEntry("02-10-26", "GR", 2000000, "salary")};
  const std::string leftBytes = EncodeEntry(left[0]) + EncodeEntry(left[1]);
  const Key removeFoodEntries[] = {keys::kDown, keys::kEnter, keys::kDel, keys::kEnter, 'y', 'y'};
  for (const std::vector<Key>& finish :
       {std::vector<Key>{keys::kF2, ' '}, std::vector<Key>{keys::kDel, 'y', ' '}}) {
    SCOPED_TRACE(finish.front());
    WriteCategories({{"FO", FitText("Food", 16)}, {"GR", FitText("Groceries", 16)}});
    WriteEntries({MakeEntry("03-15-26", "FO", -125000, "march food"), left[0], left[1]});
    std::vector<Key> keys(std::begin(removeFoodEntries), std::end(removeFoodEntries));
    keys.insert(keys.end(), finish.begin(), finish.end());
    Run(2, keys);
    EXPECT_NE(console.Row(12).find("The entry has moved in the year file: nothing was changed"),
              std::string::npos)
        << console.Dump();
    // Compared as bytes, since the two notes are equal and could not show which record had been
    // hit.
    EXPECT_EQ(YearBytes(), leftBytes);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

// A console that runs `change` just before the editor reads key number `at` (from 0).
class ChangingConsole : public ScreenRecorder {
 public:
  ChangingConsole(std::size_t at, std::function<void()> change)
      : at_(at), change_(std::move(change)) {}
  // The change runs before the base class takes the key, while the count still equals `at_`. Once
  // the count has moved on the test no longer matches, so the change happens at most once.
  Key ReadKey() override {
    if (KeysRead() == at_) change_();
    return ScreenRecorder::ReadKey();
  }

 private:
  std::size_t at_;
  std::function<void()> change_;
};

// `changeAt` counts from 0 on a console made fresh for each case, so it is also an index into
// `keys`.
struct ChangeCase {
  std::string name;
  std::vector<Key> keys;
  std::size_t changeAt;
};

// Another amount put at the shown record while the editor waits: on the save key, or while
// the deletion's question is open.
TEST_F(EditEntryTest, AnAmountChangedUnderTheOpenEditorIsRefused) {
  // In the second case the change comes before key 1, the y, when Del has already been accepted. A
  // check made only before the question would miss it, so the record must be compared again after
  // the answer.
  const std::vector<ChangeCase> cases = {
      {"save", {keys::kF2, ' '}, 0},
      {"delete, changed during the question", {keys::kDel, 'y', ' '}, 1},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<EntryRecord> year = Year();
    WriteEntries(year);
    // One ten-thousandth more than before: both amounts read 100.00 with two decimals, so only a
    // comparison of the raw values can tell them apart.
    year[1].amount = Money::FromRaw(1000001);
    const std::string changed = EncodeEntry(year[0]) + EncodeEntry(year[1]) + EncodeEntry(year[2]);
    ChangingConsole changing(c.changeAt, [&] { WriteBytes(YearPath(), changed); });
    // The fixture's session is tied to its own console, so this console needs a session of its
    // own. Year, colours and date order are copied so that it works on the same year file in the
    // same way.
    Book changingBook(files);
    Session changingSession(changing, changingBook);
    changingSession.book.year = session.book.year;
    changingSession.colors = session.colors;
    changingSession.book.dateOrder = session.book.dateOrder;
    for (const Key key : c.keys) changing.PushKey(key);
    int recno = 2;
    EditEntry(changingSession, recno);
    EXPECT_EQ(changing.PendingKeys(), 0u);
    EXPECT_NE(changing.Row(12).find("The entry has moved in the year file: nothing was changed"),
              std::string::npos)
        << changing.Dump();
    // The amount put there from outside must survive, so the expected bytes are the changed ones
    // and not those the editor first showed.
    EXPECT_EQ(YearBytes(), changed);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

TEST_F(EditEntryTest, EscDropsTheChanges) {
  const std::string before = YearBytes();
  // Alters the note and then the date, so that both pending changes are lost with the one Esc.
  Run(1,
      {keys::kUp, keys::kEnter, 'X', keys::kEnter, keys::kEnter, '0', '1', '0', '1', keys::kEsc});
  EXPECT_EQ(YearBytes(), before);
  EXPECT_EQ(Cells(console.Row(16), 20, 34), "│ Record has not been changed... │");
  EXPECT_EQ(console.Pauses(), 1);
  EXPECT_EQ(console.PauseSeconds(), std::vector<int>{1});
}

// `start` may lie past the end of the file. `expectedBells` counts only the bells of this one run.
struct StepCase {
  int start;
  Key key;
  int expectedRecno;
  int expectedBells;
  std::string expectedDate;
};

TEST_F(EditEntryTest, PgUpAndPgDnStepAndBeepAtTheEnds) {
  // Starting at 7 in a file of three first falls back to record 3, and PgUp then leads to 2
  // without a bell. A bell sounds only where there is no record to step to, and the number then
  // stays as it was.
  const std::vector<StepCase> cases = {
      {1, keys::kPgDn, 2, 0, "02-10-26"}, {2, keys::kPgUp, 1, 0, "03-15-26"},
      {3, keys::kPgDn, 3, 1, "01-05-26"}, {1, keys::kPgUp, 1, 1, "03-15-26"},
      {7, keys::kPgUp, 2, 0, "02-10-26"},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.key));
    const int bellsBefore = console.Bells();
    // The number of the Esc: the screen before it shows the record reached by the step.
    const std::size_t second = console.KeysRead() + 1;
    EXPECT_EQ(Run(c.start, {c.key, keys::kEsc}), c.expectedRecno);
    EXPECT_EQ(console.Bells() - bellsBefore, c.expectedBells);
    EXPECT_EQ(Before(second, 9, 14, 8), c.expectedDate);
  }
}

TEST_F(EditEntryTest, SteppingAwayDropsTheChanges) {
  const std::string before = YearBytes();
  // Stepping to record 2 and back reads record 1 again, so the final F2 saves the stored note and
  // not the X typed before.
  EXPECT_EQ(
      Run(1, {keys::kUp, keys::kEnter, 'X', keys::kEnter, keys::kPgDn, keys::kPgUp, keys::kF2}), 1);
  EXPECT_EQ(YearBytes(), before);
}

TEST_F(EditEntryTest, ARecordNumberPastTheFileShowsTheLastAndAnEmptyFileNothing) {
  EXPECT_EQ(Run(9, {keys::kEsc}), 3);
  EXPECT_EQ(Before(0, 9, 14, 8), "01-05-26");
  WriteEntries({});
  // With no record to show, the editor returns without waiting for a key and leaves the number
  // alone. The one key counted below is the Esc of the first run.
  EXPECT_EQ(Run(1, {}), 1);
  EXPECT_EQ(console.KeysRead(), 1u);
}

struct DeleteCase {
  Key key;
  Key answer;
  std::vector<std::string> expectedNotes;
};

TEST_F(EditEntryTest, DelAndF10AskBeforeDeleting) {
  // Only y in either case deletes. Enter takes the N offered as the default, and Esc also keeps
  // the entry.
  const std::vector<DeleteCase> cases = {
      {keys::kDel, 'y', {"march food", "open item"}},
      {keys::kDel, 'Y', {"march food", "open item"}},
      {keys::kF10, 'y', {"march food", "open item"}},
      {keys::kDel, 'n', {"march food", "salary", "open item"}},
      {keys::kDel, keys::kEnter, {"march food", "salary", "open item"}},
      {keys::kF10, 'N', {"march food", "salary", "open item"}},
      {keys::kF10, keys::kEsc, {"march food", "salary", "open item"}},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.key) + " " + std::to_string(c.answer));
    WriteEntries(Year());
    // The key after Del or F10 is the answer, so the screen before it holds the question.
    const std::size_t answerKey = console.KeysRead() + 1;
    Run(2, {c.key, c.answer});
    EXPECT_EQ(Before(answerKey, 16, 20, 19), "│ DELETE? (N/y)   │");
    EXPECT_EQ(Notes(), c.expectedNotes);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

TEST_F(EditEntryTest, DeletingTheOnlyEntryLeavesAnEmptyYearFile) {
  WriteEntries({MakeEntry("03-15-26", "FO", -1, "only")});
  Run(1, {keys::kDel, 'y'});
  // The file must stay behind with a length of zero and not be removed along with its last record.
  EXPECT_TRUE(std::filesystem::exists(YearPath()));
  EXPECT_EQ(std::filesystem::file_size(YearPath()), 0u);
}

TEST_F(EditEntryTest, DeletingKeepsTheOrderAndThePermissionBits) {
  std::filesystem::permissions(YearPath(), std::filesystem::perms(0640));
  const std::string before = YearBytes();
  Run(1, {keys::kDel, 'y'});
  // A record is 58 bytes long, so dropping the first one leaves the rest of the file from offset
  // 58 on, byte for byte.
  EXPECT_EQ(YearBytes(), before.substr(58));
  // A deletion creates a new file and renames it over the old one, so the mode 0640 has to be
  // carried over or it would be lost.
  EXPECT_EQ(std::filesystem::status(YearPath()).permissions(), std::filesystem::perms(0640));
}

struct FaultCase {
  std::vector<Key> keys;
  FileOp op;
  int failure;
};

TEST_F(EditEntryTest, AFailingSaveOrDeletionShowsTheErrorAndKeepsTheYearFile) {
  // The final x answers the error box. Without it the script would end while the box is still
  // waiting.
  const std::vector<Key> save = {keys::kUp, keys::kEnter, 'X', keys::kEnter, keys::kF2, 'x'};
  const std::vector<Key> erase = {keys::kDel, 'y', 'x'};
  // A save writes into the year file itself, so only its write is made to fail. A deletion goes
  // through a scratch file and can fail while creating, writing or renaming it.
  const std::vector<FaultCase> cases = {
      {save, FileOp::kWrite, failures::kDiskFull},
      {erase, FileOp::kCreate, failures::kDiskFull},
      {erase, FileOp::kWrite, failures::kDiskFull},
      {erase, FileOp::kRename, failures::kPathFileAccessError},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.keys.size()) + " op " + std::to_string(static_cast<int>(c.op)));
    WriteEntries(Year());
    const std::string before = YearBytes();
    // Throws at the one operation under test and lets the others through. The hook refers to the
    // loop's case, so it is taken out before the round ends.
    files.SetFaultHook([&](FileOp op, const std::filesystem::path&) {
      if (op == c.op) throw Failure(c.failure);
    });
    Run(1, c.keys);
    files.SetFaultHook(nullptr);
    EXPECT_NE(console.Row(12).find("Error  " + std::to_string(c.failure)), std::string::npos)
        << console.Dump();
    EXPECT_EQ(YearBytes(), before);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

// The saved record is flushed to the disk, not only handed to the system.
TEST_F(EditEntryTest, ASaveFlushesTheYearFileAfterWritingIt) {
  std::vector<std::pair<FileOp, std::filesystem::path>> seen;
  files.SetFaultHook(
      [&](FileOp op, const std::filesystem::path& path) { seen.emplace_back(op, path); });
  Run(1, {keys::kUp, keys::kEnter, 'X', keys::kEnter, keys::kF2});
  files.SetFaultHook(nullptr);
  // The search for the flush starts at this write and not at the beginning, so a flush that came
  // earlier does not count.
  const auto written = std::find(seen.begin(), seen.end(), std::pair(FileOp::kWrite, YearPath()));
  // Without a write there is no starting point for the second search, so the test stops here.
  ASSERT_NE(written, seen.end());
  const bool flushedAfterWrite =
      std::find(written, seen.end(), std::pair(FileOp::kFlushed, YearPath())) != seen.end();
  EXPECT_TRUE(flushedAfterWrite);
  EXPECT_EQ(ReadEntries().at(0).note, FitText("Xarch food", 40));
}

TEST_F(EditEntryTest, AFailedFlushOfTheSaveShowsTheError) {
  // The file's content is not checked here: the flush follows the write, so the record may already
  // have changed when the error appears.
  const std::vector<std::pair<int, std::string>> cases = {
      {failures::kDiskFull, "Error  61 Disk full"},
      {failures::kDeviceIoError, "Error  57 Device I/O error"},
  };
  for (const auto& [number, text] : cases) {
    SCOPED_TRACE(text);
    WriteEntries(Year());
    // A copy: a lambda may not capture a structured binding in every compiler.
    const int failure = number;
    files.SetFaultHook([failure](FileOp op, const std::filesystem::path&) {
      if (op == FileOp::kFlush) throw Failure(failure);
    });
    Run(1, {keys::kUp, keys::kEnter, 'X', keys::kEnter, keys::kF2, 'x'});
    files.SetFaultHook(nullptr);
    EXPECT_NE(console.Row(12).find(text), std::string::npos) << console.Dump();
  }
}

// Both ways of changing the file are refused: the save that writes in place and the deletion that
// would put a new file there.
TEST_F(EditEntryTest, AYearFileWithoutWriteBitsIsNeitherSavedNorShortened) {
  const std::vector<Key> save = {keys::kUp, keys::kEnter, 'X', keys::kEnter, keys::kF2, 'x'};
  const std::vector<Key> erase = {keys::kF10, 'y', 'x'};
  for (const std::vector<Key>& keys : {save, erase}) {
    WriteEntries(Year());
    const std::string before = YearBytes();
    std::filesystem::permissions(YearPath(), std::filesystem::perms(0444));
    Run(1, keys);
    EXPECT_NE(console.Row(12).find("Error  75 Path/File access error"), std::string::npos)
        << console.Dump();
    EXPECT_EQ(YearBytes(), before);
    EXPECT_TRUE(ScratchFilesLeft().empty());
    // Gives the write permission back, so that the next round can write its entries.
    std::filesystem::permissions(YearPath(), std::filesystem::perms(0644));
  }
}

TEST_F(EditEntryTest, ADamagedRecordWithTheMostNegativeAmountShowsItWholeAndCanBeDeleted) {
  // The smallest 64-bit value has no positive counterpart, so dropping the minus by simple
  // negation would overflow. Its digits must still come out right.
  WriteEntries({MakeEntry("03-15-26", "FO", std::numeric_limits<std::int64_t>::min(), "damaged")});
  Run(1, {keys::kEsc});
  // An ordinary amount ends at column 28. This one runs on to column 38 with a percent sign in
  // front, and the padding shrinks to 19 cells so that the box edge stays in place.
  EXPECT_EQ(Before(0, 11, 10, 50), "║   $ %922,337,203,685,477.58" + std::string(19, ' ') + "║░");
  EXPECT_EQ(console.Fg(11, 38), session.Color(ColorRole::kNegative));
  Run(1, {keys::kDel, 'y'});
  EXPECT_EQ(YearBytes(), "");
}

}  // namespace
}  // namespace lw
