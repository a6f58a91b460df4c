// The new-entry screen: the kind, the category, the date, the amount, the walk through
// old notes, the confirmation and where the entry lands in the year file.
#include "screens/entries/new_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/failure.h"
#include "support/entries_fixture.h"

namespace lw {
namespace {

// The new-entry screen is driven by keys queued in the order of its questions, and the result is
// read from the year file and from the screen. Rows are looked up as they stood before a numbered
// key. In a first run with the default picker keys, key 0 is the kind, 1 the category, 2 to 5 the
// date, and the amount starts at 6. Later runs in one test go on counting, so they work from
// KeysRead. A note typed over an old one covers only as many characters as it has, so the year's
// contents affect the note expected.
std::vector<Key> Typed(const std::string& text) {
  return {text.begin(), text.end()};
}

// Taking a list of vectors lets a call mix typed text with single keys in braces. An empty part
// adds nothing, which is how a field is left untouched.
std::vector<Key> Join(std::initializer_list<std::vector<Key>> parts) {
  std::vector<Key> keys;
  for (const auto& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

class NewEntryTest : public EntriesTest {
 protected:
  // The order matters, since the picker opens on the first category: Enter takes FO, one Down
  // gives GR and two give the code of two blanks.
  NewEntryTest() {
    WriteCategories({{"FO", FitText("Food", 16)},
                     {"GR", FitText("Groceries", 16)},
                     {"  ", FitText("Uncoded", 16)}});
  }

  // Expense or income, the picker on the first category, the date 03-15, the amount
  // and note keys (each ended with Enter) and the answer to "SAVE? (Y/n)".
  void Run(Key kind, const std::vector<Key>& amountKeys, const std::vector<Key>& noteKeys,
           Key save = keys::kEnter, const std::vector<Key>& pickerKeys = {keys::kEnter},
           const std::string& date = "0315") {
    // The date has no Enter after it because its fourth digit completes it; an Enter there would
    // go to the amount field and shift all the keys behind it.
    for (const Key key : Join({{kind},
                               pickerKeys,
                               Typed(date),
                               amountKeys,
                               {keys::kEnter},
                               noteKeys,
                               {keys::kEnter},
                               {save}})) {
      console.PushKey(key);
    }
    NewEntry(session);
    // A key left over means that the screen asked fewer questions than expected or ended early.
    EXPECT_EQ(console.PendingKeys(), 0u);
  }
};

// The raw amount is in ten-thousandths, with the sign the record should carry and not the one
// typed.
struct AmountCase {
  Key kind;
  std::vector<Key> amountKeys;
  std::int64_t expectedRaw;
};

TEST_F(NewEntryTest, ReadsTheAmountAndGivesItTheSignOfItsKind) {
  // The typed value is scaled by 10000, rounded, and negated for an expense. 0.00006 is 0.6 of a
  // unit and becomes 1, while 2.00004 is 20000.4 and becomes 20000. In "1-2" the reading stops at
  // the minus, which leaves 1. Any key but i or I, such as x, means an expense.
  const std::vector<AmountCase> cases = {
      {keys::kEnter, Typed("12.345"), -123450},
      {'x', Typed("12.345"), -123450},
      {'i', Typed("12.345"), 123450},
      {'I', Typed("100"), 1000000},
      {keys::kEnter, {}, 0},
      {'i', {}, 0},
      // Right leaves a blank between the digits, which the reading skips.
      {keys::kEnter, {'1', keys::kRight, '2'}, -120000},
      // A typed minus turns the kind round.
      {keys::kEnter, Typed("-5"), 50000},
      {'i', Typed("-5"), -50000},
      {keys::kEnter, Typed("1-2"), -10000},
      {keys::kEnter, Typed("0.00006"), -1},
      {keys::kEnter, Typed("2.00004"), -20000},
      // The widest amounts the field holds.
      {keys::kEnter, Typed("9999999999"), -99999999990000},
      {'i', Typed("-123456.78"), -1234567800},
  };
  for (const AmountCase& c : cases) {
    SCOPED_TRACE(std::string(c.amountKeys.begin(), c.amountKeys.end()) + " kind " +
                 std::to_string(c.kind));
    // An empty year makes the new entry the only one. It also leaves the note field blank at the
    // start, so "lunch" has no rest of an older note behind it.
    WriteEntries({});
    Run(c.kind, c.amountKeys, Typed("lunch"));
    const std::vector<EntryRecord> entries = ReadEntries();
    // Stops the test here if the entry is missing, as the lines below index it.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].amount.raw, c.expectedRaw);
    EXPECT_EQ(entries[0].entryDate, "03-15-26");
    EXPECT_EQ(entries[0].categoryCode, "FO");
    EXPECT_EQ(entries[0].note, FitText("lunch", 40));
  }
}

struct TooLongCase {
  std::string name;
  std::vector<Key> keys;
};

// Refused with a message on the amount line, then asked again on an empty field.
TEST_F(NewEntryTest, ATypedAmountThatDoesNotFitIsRefusedAndAskedAgain) {
  // The field holds ten characters. The first case types one too many; the second fills it, goes
  // back to the start and inserts a digit, which would push the last one out.
  const std::vector<TooLongCase> cases = {
      {"eleven digits", Typed("12345678901")},
      {"an insert into a full field", Join({Typed("1234567890"), {keys::kHome, keys::kIns, '5'}})},
  };
  for (const TooLongCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteEntries({});
    // Six keys come before the amount: the kind, the category and four date digits. Then come the
    // case's keys and Enter, so the blank that answers the message is, for the eleven digits of
    // the first case, key 6 + 11 + 1 = 18. KeysRead is added because both cases share one console.
    const std::size_t messageKey = console.KeysRead() + 6 + c.keys.size() + 1;
    Run(keys::kEnter, Join({c.keys, {keys::kEnter, ' '}, Typed("7")}), Typed("lunch"));
    EXPECT_EQ(Cells(console.RowBefore(messageKey, 11), 13, 43),
              "Amount The amount does not fit: press a key");
    // Before the next key, the 7, the line shows its hint again with nothing of the refused
    // amount. Only the 7 is then saved, as -70000.
    EXPECT_EQ(Cells(console.RowBefore(messageKey + 1, 11), 13, 43),
              "Amount            press ENTER for open item");
    const std::vector<EntryRecord> entries = ReadEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].amount.raw, -70000);
  }
}

TEST_F(NewEntryTest, AsksItsQuestionsInTheirBoxes) {
  Run(keys::kEnter, Typed("1234.5"), Typed("rent"));
  EXPECT_EQ(Cells(console.RowBefore(0, 5), 10, 50),
            "║  Expense or (i)ncome? (press I for income)    ║░");
  // The picker came next; then the date over its label, the amount and the note.
  const std::size_t dateKey = 2;
  // The row holds the category that the picker returned, and the date field below it opens on the
  // session's date until digits are typed.
  EXPECT_EQ(Cells(console.RowBefore(dateKey, 9), 10, 26), "║  FO   Food              ");
  EXPECT_EQ(Cells(console.RowBefore(dateKey, 10), 13, 8), "12-22-26");
  // The date takes four keys. The amount takes seven, six for "1234.5" and one for Enter, so the
  // note's first key is number 13.
  const std::size_t amountKey = dateKey + 4;
  EXPECT_EQ(Cells(console.RowBefore(amountKey, 11), 13, 43),
            "Amount            press ENTER for open item");
  const std::size_t noteKey = amountKey + 7;
  EXPECT_EQ(Cells(console.RowBefore(noteKey, 10), 13, 8), "03-15-26");
  EXPECT_EQ(Cells(console.RowBefore(noteKey, 12), 10, 49),
            "║  Note                                         ║");
  EXPECT_EQ(Cells(console.RowBefore(noteKey, 16), 10, 35), "║ ↕ scroll through old notes...    ");
}

TEST_F(NewEntryTest, ConfirmsAnExpenseInTheNegativeColour) {
  Run(keys::kEnter, Typed("1234.5"), Typed("rent"));
  // The answer to "SAVE? (Y/n)" is the last key read, so the rows before it show the confirmation
  // in full.
  const std::size_t saveKey = console.KeysRead() - 1;
  EXPECT_EQ(Cells(console.RowBefore(saveKey, 9), 14, 24), "FO  Food                ");
  EXPECT_EQ(Cells(console.RowBefore(saveKey, 10), 14, 8), "03-15-26");
  // The amount is shown without a sign; the colour alone tells an expense from income. Column 14
  // is the dollar sign in the highlight colour, and column 22 lies inside the figure.
  EXPECT_EQ(Cells(console.RowBefore(saveKey, 11), 14, 15), "$      1,234.50");
  EXPECT_EQ(Cells(console.RowBefore(saveKey, 12), 14, 6), "rent  ");
  EXPECT_EQ(Cells(console.RowBefore(saveKey, 16), 22, 11), "SAVE? (Y/n)");
  const int highlight = session.Color(ColorRole::kSecondaryHighlight);
  EXPECT_EQ(console.Fg(11, 14), highlight);
  EXPECT_EQ(console.Fg(11, 22), session.Color(ColorRole::kNegative));
  EXPECT_EQ(console.Bg(11, 22), session.Color(ColorRole::kMainBg));
  EXPECT_EQ(console.Fg(12, 14), highlight);
  EXPECT_EQ(ReadEntries().at(0).amount.raw, -12345000);
}

TEST_F(NewEntryTest, ConfirmsIncomeInThePositiveColourAndAnOpenItemWithAQuestionMark) {
  Run('i', Typed("60"), Typed("gift"));
  EXPECT_EQ(console.Fg(11, 28), session.Color(ColorRole::kPositive));
  EXPECT_EQ(Cells(console.Row(11), 14, 15), "$         60.00");
  // An amount left empty is stored as 0 and shown as a question mark in place of the figure. It is
  // saved like any other, which makes two entries.
  Run(keys::kEnter, {}, {});
  EXPECT_EQ(Cells(console.Row(11), 14, 15), " ? " + std::string(12, ' '));
  EXPECT_EQ(ReadEntries().size(), 2u);
}

TEST_F(NewEntryTest, InsertsEachEntryAtItsPlaceNewestFirst) {
  WriteEntries({MakeEntry("03-15-26", "FO", -1, "march"), MakeEntry("02-10-26", "GR", -1, "feb"),
                MakeEntry("01-05-26", "FO", -1, "january")});
  // The note field starts with the newest note; Enter keeps it.
  Run('i', Typed("5"), {}, keys::kEnter, {keys::kEnter}, "0401");
  EXPECT_EQ(Notes(), (std::vector<std::string>{"march", "march", "feb", "january"}));
  EXPECT_EQ(ReadEntries()[0].entryDate, "04-01-26");
  // Older than all: appended.
  Run(keys::kEnter, {}, Typed("old!!"), keys::kEnter, {keys::kEnter}, "0101");
  EXPECT_EQ(Notes().back(), "old!!");
  EXPECT_EQ(ReadEntries().back().amount.raw, 0);
  // The same day and category as an existing entry: in front of it.
  Run(keys::kEnter, Typed("1"), Typed("again"), keys::kEnter, {keys::kDown, keys::kEnter}, "0210");
  EXPECT_EQ(Notes(),
            (std::vector<std::string>{"march", "march", "again", "feb", "january", "old!!"}));
  EXPECT_EQ(ReadEntries()[2].categoryCode, "GR");
}

TEST_F(NewEntryTest, TheWorkingFaceAfterSavingIsInTheSaveBoxColours) {
  Run(keys::kEnter, Typed("3"), Typed("bus"));
  // One face on an empty year, from phase 0: a blank, then ☺.
  EXPECT_EQ(Cells(console.Row(25), 1, 16), " Working  ☺     ");
  // Column 2 is the W of the word and column 11 the face, so both parts of the line are checked.
  for (const int column : {2, 11}) {
    SCOPED_TRACE(column);
    EXPECT_EQ(console.Fg(25, column), session.Color(ColorRole::kWarningFg));
    EXPECT_EQ(console.Bg(25, column), session.Color(ColorRole::kWarningBg));
  }
}

struct NoteCase {
  std::vector<Key> keys;
  std::string expectedNote;
};

// The old notes form a ring that starts at the newest: Down goes to older ones, Up from the newest
// goes round to the oldest, and three Downs come back to the start. Typing replaces character by
// character, so "Tea" over "newest" gives "Teaest". After Tab the field starts again at its first
// character on "Aewest", where B makes "Bewest".
TEST_F(NewEntryTest, UpAndDownWalkThroughTheOldNotes) {
  WriteEntries({MakeEntry("03-15-26", "FO", -1, "newest"),
                MakeEntry("02-10-26", "GR", -1, "middle"),
                MakeEntry("01-05-26", "FO", -1, "oldest")});
  const std::string before = YearBytes();
  const std::vector<NoteCase> cases = {
      {{}, "newest"},
      {{keys::kUp}, "oldest"},
      {{keys::kDown}, "middle"},
      {{keys::kUp, keys::kUp}, "middle"},
      {{keys::kDown, keys::kDown, keys::kDown}, "newest"},
      {{keys::kDown, keys::kUp}, "newest"},
      // Typing overwrites the shown note; Up or Down replaces what was typed.
      {Typed("Tea"), "Teaest"},
      {Join({Typed("XYZ"), {keys::kDown}}), "middle"},
      // Any other key ends the field, which starts again on the same text.
      {Join({Typed("A"), {keys::kTab}, Typed("B")}), "Bewest"},
  };
  for (const NoteCase& c : cases) {
    SCOPED_TRACE(c.expectedNote);
    WriteBytes(YearPath(), before);
    std::vector<Key> noteKeys = c.keys;
    // The answer n keeps the year the same for the next case, so the walk always starts from the
    // same three notes. The expected text is therefore read from the confirmation and not from the
    // file.
    Run('n', {}, noteKeys, 'n');
    EXPECT_EQ(YearBytes(), before);
    const std::size_t saveKey = console.KeysRead() - 1;
    EXPECT_EQ(Cells(console.RowBefore(saveKey, 12), 14, 40), FitText(c.expectedNote, 40));
  }
}

TEST_F(NewEntryTest, OnAnEmptyYearUpAndDownLeaveTheTypedNote) {
  // There is no old note to put in the place of the typed one, so both arrows leave the field as
  // it is.
  Run(keys::kEnter, Typed("3"), Join({Typed("Tea"), {keys::kUp, keys::kDown}}));
  EXPECT_EQ(Notes(), std::vector<std::string>{"Tea"});
}

TEST_F(NewEntryTest, EscInTheAmountOrTheNoteDoesNotCancel) {
  console.PushKeys({keys::kEnter, keys::kEnter});
  // The first four digits complete the date and the 7 is already the amount.
  for (const Key key : Typed("03157")) console.PushKey(key);
  // Esc ends the amount and later the note just as Enter would, which leaves the last Enter to
  // answer the save question.
  console.PushKeys({keys::kEsc, 'T', 'e', 'a', keys::kEsc, keys::kEnter});
  NewEntry(session);
  EXPECT_EQ(console.PendingKeys(), 0u);
  const std::vector<EntryRecord> entries = ReadEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].amount.raw, -70000);
  EXPECT_EQ(entries[0].note, FitText("Tea", 40));
}

TEST_F(NewEntryTest, TrimsTheNoteAtBothEnds) {
  // The blanks in front are real characters in the field; they are dropped before the note is
  // padded to its 40 characters.
  Run(keys::kEnter, Typed("3"), Typed("   bus   "));
  EXPECT_EQ(ReadEntries().at(0).note, FitText("bus", 40));
}

TEST_F(NewEntryTest, LeavingThePickerOrAnsweringNWritesNothing) {
  WriteEntries({MakeEntry("03-15-26", "FO", -1, "kept")});
  const std::string before = YearBytes();
  // Esc in the picker ends the screen at once: with only two keys queued, nothing is left to
  // answer a question about the date.
  console.PushKeys({keys::kEnter, keys::kEsc});
  NewEntry(session);
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_EQ(YearBytes(), before);
  Run(keys::kEnter, Typed("3"), Typed("no"), 'N');
  EXPECT_EQ(YearBytes(), before);
  Run(keys::kEnter, Typed("3"), Typed("no"), 'n');
  EXPECT_EQ(YearBytes(), before);
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

TEST_F(NewEntryTest, AFullYearIsRefusedBeforeAnythingIsAsked) {
  const std::string bytes = WriteFullYear();
  // The one key closes the message. It is an i, which would have chosen income had the first
  // question been asked.
  console.PushKey('i');
  NewEntry(session);
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_NE(console.Row(12).find("The year file is full: it holds 32,767 entries"),
            std::string::npos)
      << console.Dump();
  EXPECT_EQ(console.Dump().find("Expense or (i)ncome?"), std::string::npos);
  EXPECT_EQ(YearBytes(), bytes);
}

TEST_F(NewEntryTest, ACategoryCodedWithTwoBlanksIsAChoice) {
  // The code of two blanks must not be taken for no choice at all: it is stored as it is and the
  // name still appears in the confirmation.
  Run(keys::kEnter, Typed("3"), Typed("blank"), keys::kEnter,
      {keys::kDown, keys::kDown, keys::kEnter});
  const std::vector<EntryRecord> entries = ReadEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].categoryCode, "  ");
  EXPECT_EQ(Cells(console.Row(9), 14, 24), "    Uncoded             ");
}

TEST_F(NewEntryTest, AFailedInsertionShowsTheErrorAndKeepsTheYearFile) {
  WriteEntries({MakeEntry("03-15-26", "FO", -1, "kept")});
  const std::string before = YearBytes();
  // Set only after the year has been written, because from here on every write fails, whatever its
  // path.
  files.SetFaultHook([](FileOp op, const std::filesystem::path&) {
    if (op == FileOp::kWrite) throw Failure(failures::kDiskFull);
  });
  console.PushKeys({keys::kEnter, keys::kEnter});
  for (const Key key : Typed("0315")) console.PushKey(key);
  // The amount 3 and its Enter, an Enter that keeps the offered note, an Enter that saves, and the
  // x that closes the error box. The failure is shown by the screen itself and does not leave
  // NewEntry.
  console.PushKeys({'3', keys::kEnter, keys::kEnter, keys::kEnter, 'x'});
  NewEntry(session);
  files.SetFaultHook(nullptr);
  EXPECT_NE(console.Row(12).find("Error  61 Disk full"), std::string::npos) << console.Dump();
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_EQ(YearBytes(), before);
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

}  // namespace
}  // namespace lw
