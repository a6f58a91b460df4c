// Playing a macro: the groups of three lines and what is left over, the go-ahead, the
// order of the entries against one insertion after another, the full year and the
// failures that stop a play.
#include "screens/entries/macro_play.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "book/half_even.h"
#include "book/macro_insertion.h"
#include "book/macro_lines.h"
#include "platform/failure.h"
#include "screens/entries/entry_order.h"
#include "support/case_session.h"

namespace lw {
namespace {

// Each test writes a macro file, and mostly a year file, into the fixture's directory, queues the
// keys on the console and only then plays the macro, because the play reads its answers from that
// queue. The outcome is read back from the year file, from rows as they stood before a numbered
// key (counted from 0), from the pauses and from the scratch files left. The reference for the
// order of entries is a run that inserts the same entries singly. Expected holds the fields
// compared; the date is checked apart.
struct Expected {
  std::string code;
  std::int64_t raw;
  std::string note;
  bool operator==(const Expected&) const = default;
};

// GoogleTest prints a failed comparison through this operator, found because it stands in the
// namespace of Expected. The quotes around the note make leading blanks visible.
std::ostream& operator<<(std::ostream& out, const Expected& e) {
  return out << "{" << e.code << " " << e.raw << " \"" << e.note << "\"}";
}

// Tests that play once use the fixture's own console. Those that loop over cases make a
// CaseSession for each, so that key numbers and pauses start from nothing again while the files
// stay shared.
class MacroPlayTest : public EntriesTest {
 protected:
  void WriteMacro(const std::string& text, const std::string& name = "standard.mcr") {
    WriteBytes(dir / name, text);
  }

  // The default date (12-22-26), then the answer to "Continue? (Y/n)".
  void Play(Key answer = keys::kEnter, const std::string& name = "standard.mcr") {
    // Both keys are queued before the play starts. Keys left unread are not checked here, so a
    // test that cares about them must look at PendingKeys itself.
    console.PushKeys({keys::kEnter, answer});
    PlayMacro(session, name);
  }

  // One case of a table: its own console, an empty year, the default date, the go-ahead.
  void PlayOnEmptyYear(const std::string& macro) {
    // Emptying the year first keeps the entries of the case before out of this one's result, since
    // all cases write to the same directory.
    WriteEntries({});
    WriteMacro(macro);
    CaseSession run(files);
    run.console.PushKeys({keys::kEnter, keys::kEnter});
    PlayMacro(run.session, "standard.mcr");
    EXPECT_EQ(run.console.PendingKeys(), 0u);
  }

  // Returns the entries in file order. Amounts are raw counts of ten-thousandths, so -450.00 reads
  // as -4500000. Notes lose the blanks that pad them in the record, which lets the tables give
  // them as plain text; blanks in front stay.
  std::vector<Expected> Entries() const {
    std::vector<Expected> out;
    for (const EntryRecord& entry : ReadEntries()) {
      EXPECT_EQ(entry.entryDate, "12-22-26");
      out.push_back({entry.categoryCode, entry.amount.raw, TrimTrailing(entry.note)});
    }
    return out;
  }

  // For a text of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
  // is empty. That is how an entry without a note compares equal to "".
  static std::string TrimTrailing(const std::string& text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
};

// Cells 9 to 71 of a row inside the entry line's box, as CenterText puts `text` there.
std::string CenteredInLineBox(const std::string& text) {
  // The text is centred on the 80-column screen, then counted from the box's first inner column,
  // 9. A text of 24 characters starts at column (80 - 24) / 2 = 28, so 19 blanks go before it and
  // 20 after it to fill 63 cells. It must be plain ASCII, as size() counts bytes, and at most 62
  // long, or column - 9 turns negative.
  const int column = DivideHalfEven(80 - static_cast<int>(text.size()), 2);
  std::string inside = std::string(static_cast<std::size_t>(column - 9), ' ') + text;
  inside.resize(63, ' ');
  return inside;
}

TEST_F(MacroPlayTest, RentAndSalaryGoInOnTheDateWithTheSalaryFirst) {
  WriteMacro("' rent and salary\r\nRE\r\n-450.00\r\nrent\r\nSA\r\n1200\r\nsalary\r\n");
  Play();
  // SA sorts above RE on one day, so it stands first.
  EXPECT_EQ(Entries(),
            (std::vector<Expected>{{"SA", 12000000, "salary"}, {"RE", -4500000, "rent"}}));
  // Key 0 accepts the date and key 1 answers the question, so the rows before key 1 show the file
  // name and the date already taken. The name appears in capitals although the file's is in small
  // letters.
  EXPECT_EQ(
      console.RowBefore(1, 10).find("Ready to run macro file: STANDARD.MCR") != std::string::npos,
      true)
      << console.RowBefore(1, 10);
  EXPECT_NE(console.RowBefore(1, 11).find("on date: 12-22-26"), std::string::npos);
  EXPECT_NE(console.RowBefore(1, 12).find("Continue? (Y/n)"), std::string::npos);
  // The last entry's line and the full bar stay on the screen.
  EXPECT_EQ(Cells(console.Row(12), 9, 63), CenteredInLineBox("12-22-26 SA  1200 salary"));
  EXPECT_EQ(console.Text(24, 1, 28), " inserting macro entries... ");
  EXPECT_EQ(
      Cells(console.Row(25), 29, 46), std::string(46 * 3 / 3, ' ').replace(0, 46, "") + [] {
        // A block is one cell but several bytes in UTF-8, so the bar is joined from 46 strings; a
        // string constructor that repeats one char could not make it.
        std::string bar;
        for (int i = 0; i < 46; ++i) bar += "█";
        return bar;
      }());
  // A small year pauses a second at each entry, as a single insertion does.
  EXPECT_EQ(console.PauseSeconds(), (std::vector<int>{1, 1}));
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

// The macro is given byte for byte, line ends included, because how lines end and what follows the
// last one are part of what is tested.
struct LeftoverCase {
  std::string what;
  std::string macro;
  std::vector<Expected> entries;  // in file order after the play
};

// Comment lines and empty lines do not count as data. Seven data lines make two groups and one
// line over, which is dropped; eight leave CC and 3, which become an entry with an empty note. All
// entries share one date, so the higher code stands first: CC, BB, AA. Blanks inside an amount are
// skipped, so " - 1 2.5 " is -12.5, or -125000 raw.
TEST_F(MacroPlayTest, GroupsTheDataLinesByThreeAndTakesTwoLeftOverAsAnEntryWithoutNote) {
  const std::vector<LeftoverCase> cases = {
      {"only comments and empty lines", "'one\r\n\r\n'two\r\n\r\n", {}},
      {"one line left over", "AA\r\n", {}},
      {"two lines left over", "AA\r\n7", {{"AA", 70000, ""}}},
      {"seven data lines",
       "AA\r\n1\r\nfirst\r\nBB\r\n2\r\nsecond\r\nCC\r\n",
       {{"BB", 20000, "second"}, {"AA", 10000, "first"}}},
      {"eight data lines",
       "AA\r\n1\r\nfirst\r\nBB\r\n2\r\nsecond\r\nCC\r\n3\r\n",
       {{"CC", 30000, ""}, {"BB", 20000, "second"}, {"AA", 10000, "first"}}},
      // A line of blanks is data: the code is two blanks; the note keeps its lead.
      {"blank code line",
       "   \r\n - 1 2.5 \r\n  indented note\r\n",
       {{"  ", -125000, "  indented note"}}},
      {"code trimmed, upper-cased and cut",
       "  rent\r\n100\r\nx\r\nsa\r\n-100\r\ny\r\n",
       {{"SA", -1000000, "y"}, {"RE", 1000000, "x"}}},
      {"line ends of LF alone", "AA\n5\nnote\n", {{"AA", 50000, "note"}}},
  };
  for (const LeftoverCase& c : cases) {
    SCOPED_TRACE(c.what);
    PlayOnEmptyYear(c.macro);
    EXPECT_EQ(Entries(), c.entries);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

TEST_F(MacroPlayTest, LinesAreCutAtEightyCharactersAndNotesAtForty) {
  // The amount's 81st character would make 12 of a 1 if the line were not cut.
  WriteMacro("AA\r\n1" + std::string(79, ' ') + "2\r\n" + std::string(45, 'n') + "\r\n");
  Play();
  // The note of 45 characters comes back as 40, the width of the record's note field. The amount
  // is 1, or 10000 raw, where an uncut line would have given 120000.
  EXPECT_EQ(Entries(), (std::vector<Expected>{{"AA", 10000, std::string(40, 'n')}}));
}

TEST_F(MacroPlayTest, ATextInUtf8IsDecodedAndAnyOtherIsTakenAsItsBytes) {
  struct Case {
    std::string what;
    std::string macro;
    std::string note;
  };
  // The byte order mark stands in a literal of its own because a \x escape takes in every hex
  // digit after it and would swallow the AA. The binary case gives its length, 13 (4 for the code
  // line, 3 for the amount line, 6 for the note), since a literal without one would end at the
  // NUL. It also has no line end after its last line, which is still read.
  const std::vector<Case> cases = {
      // é is code 130; the euro sign has no code and is dropped; the mark is no character.
      {"UTF-8",
       "\xEF\xBB\xBF"
       "AA\r\n5\r\nCaf\xC3\xA9 \xE2\x82\xAC!\r\n",
       "Caf\x82 !"},
      {"not UTF-8", "AA\r\n5\r\nCaf\x82 \xFF\r\n", "Caf\x82 \xFF"},
      // Control characters stay the codes they are, in either kind of text.
      {"UTF-8 with control characters", "AA\r\n5\r\n\x01\tCaf\xC3\xA9\x1A\r\n",
       "\x01\tCaf\x82\x1A"},
      {"binary bytes", std::string("AA\r\n5\r\nx\0y\x01\xFFz", 13),
       std::string("x\0y\x01\xFFz", 6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayOnEmptyYear(c.macro);
    EXPECT_EQ(Entries(), (std::vector<Expected>{{"AA", 50000, c.note}}));
  }
}

TEST_F(MacroPlayTest, NAtContinueInsertsNothing) {
  // With an entry already in the year, the byte comparison would show a changed record as well as
  // an added one.
  WriteEntries({MakeEntry("06-01-26", "FO", -1, "old")});
  const std::string before = YearBytes();
  WriteMacro("RE\r\n-450\r\nrent\r\n");
  Play('n');
  EXPECT_EQ(YearBytes(), before);
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

TEST_F(MacroPlayTest, AMacroThatCannotBeReadEndsThePlayWithItsErrorAndName) {
  WriteEntries({MakeEntry("06-01-26", "FO", -1, "old")});
  const std::string before = YearBytes();
  Play(keys::kEnter, "gone.mcr");
  EXPECT_EQ(console.Text(21, 2, 23), "Error 53 File not found");
  EXPECT_EQ(console.Text(22, 2, 30), "can't find macro file gone.mcr");
  // The single pause belongs to the error. An inserted entry would have added a pause of one
  // second on a year this small.
  EXPECT_EQ(console.PauseSeconds(), std::vector<int>{2});
  EXPECT_EQ(YearBytes(), before);
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

// The year file as InsertEntryInOrder leaves it after each entry of `entries` in turn.
std::string InsertedOneAtATime(Session& session, const std::vector<EntryRecord>& entries) {
  // Every insertion works on the file the one before it left, so the order of the list matters: of
  // two equal keys the later one ends in front. The year file is changed by this, and a caller
  // that needs the old one must write it again.
  for (const EntryRecord& entry : entries) InsertEntryInOrder(session, entry);
  return session.book.files.ReadWhole(session.book.year.Entries());
}

TEST_F(MacroPlayTest, EntriesEndInTheOrderOfOneInsertionAfterAnother) {
  // Out of order after edits, with keys equal to each other and to the macro's.
  const std::vector<EntryRecord> year = {
      MakeEntry("12-28-26", "RE", -1, "y1"), MakeEntry("12-22-26", "RE", -2, "y2"),
      MakeEntry("12-25-26", "AA", -3, "y3"), MakeEntry("12-22-26", "SA", -4, "y4"),
      MakeEntry("12-22-26", "RE", -5, "y5"), MakeEntry("01-02-26", "ZZ", -6, "y6"),
      MakeEntry("12-30-26", "ZZ", -7, "y7"),
  };
  WriteMacro(
      "RE\r\n1\r\nm1\r\nSA\r\n2\r\nm2\r\nre\r\n3\r\nm3\r\nAA\r\n4\r\nm4\r\n"
      "ZZ\r\n5\r\nm5\r\nRE\r\n6\r\nm6\r\n");
  std::vector<EntryRecord> macro;
  for (const auto& [code, raw, note] :
       std::vector<std::tuple<std::string, int, std::string>>{{"RE", 10000, "m1"},
                                                              {"SA", 20000, "m2"},
                                                              {"RE", 30000, "m3"},
                                                              {"AA", 40000, "m4"},
                                                              {"ZZ", 50000, "m5"},
                                                              {"RE", 60000, "m6"}}) {
    // These are the macro's six entries as records, on the default date the play will use. The
    // third code is in capitals here though the macro spells it "re", since the play raises it.
    macro.push_back(MakeEntry("12-22-26", code, raw, note));
  }
  WriteEntries(year);
  CaseSession reference(files);
  const std::string expected = InsertedOneAtATime(reference.session, macro);

  // The reference run has put its entries into this same file, so the year is written afresh
  // before the play.
  WriteEntries(year);
  Play();
  // An entry goes in front of the first one whose date and code are not above its own, even in a
  // disordered year. m1 passes y1 and stops at the equal y2; m3 and m6 then stop in front of the
  // RE entry before them. m4, with the low code AA, passes everything down to y6, the first older
  // date. y7 is newer but stands behind that point, so no search gets to it.
  EXPECT_EQ(Notes(), (std::vector<std::string>{"y1", "m5", "m2", "m6", "m3", "m1", "y2", "y3", "y4",
                                               "y5", "m4", "y6", "y7"}));
  // Comparing bytes also covers the amounts and the padding, which the list of notes leaves out.
  EXPECT_EQ(YearBytes(), expected);
}

// Many small years of few keys, so that equal keys and disorder meet often.
TEST_F(MacroPlayTest, OneReplacementMatchesOneInsertionAfterAnotherOnRandomYears) {
  // The standard fixes the numbers mt19937 gives for a seed, so each run meets the same 40 years.
  // The remainders keep that true, where the library's distributions may differ between
  // implementations.
  std::mt19937 random(7);
  const std::vector<std::string> codes = {"AA", "RE", "SA", "ZZ"};
  auto randomEntry = [&](const std::string& note) {
    // Four days and four codes allow only 16 keys. The day is drawn in a statement of its own,
    // which fixes the order of the two draws.
    const int day = 20 + static_cast<int>(random() % 4);
    return MakeEntry("12-" + std::to_string(day) + "-26", codes[random() % codes.size()], 1, note);
  };
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE(trial);
    std::vector<EntryRecord> year;
    // Gives 0 to 8 entries, so an empty year can come up too; the macro below has 1 to 6.
    const int n = static_cast<int>(random() % 9);
    year.reserve(n);
    for (int i = 0; i < n; ++i) year.push_back(randomEntry("y" + std::to_string(i)));
    std::vector<EntryRecord> macro;
    const int m = 1 + static_cast<int>(random() % 6);
    macro.reserve(m);
    for (int i = 0; i < m; ++i) macro.push_back(randomEntry("m" + std::to_string(i)));

    WriteEntries(year);
    CaseSession reference(files);
    const std::string expected = InsertedOneAtATime(reference.session, macro);
    // The reference insertions changed the file, so it must be put back before its bytes are taken
    // as the starting records. The function under test then works on those bytes alone, without a
    // play.
    WriteEntries(year);
    const std::string records = YearBytes();
    EXPECT_EQ(RecordsWithEntriesInOrder(session.book, records, macro), expected);
  }
}

TEST_F(MacroPlayTest, AYearThatFillsUpTakesTheEntriesUpToItsLimitThenSaysHowManyWereLeft) {
  const std::string record = EncodeEntry(MakeEntry("06-01-26", "FO", -1, "old"));
  std::string bytes;
  // Leaves room for two entries, while the macro brings four. The first two in the macro's order,
  // AA and ZZ, get in; BB and CC are left out.
  for (int i = 0; i < kMaxRecords - 2; ++i) bytes += record;
  WriteBytes(YearPath(), bytes);
  WriteMacro("AA\r\n1\r\nm1\r\nZZ\r\n2\r\nm2\r\nBB\r\n3\r\nm3\r\nCC\r\n4\r\nm4\r\n");
  console.PushKeys({keys::kEnter, keys::kEnter, keys::kEnter});
  PlayMacro(session, "standard.mcr");
  EXPECT_EQ(console.PendingKeys(), 0u);
  // Keys 0 and 1 are the date and the go-ahead, so key 2 is the one that closes the message, and
  // the rows before it show the box.
  EXPECT_NE(console.RowBefore(2, 12).find("The year is full: 2 inserted, 2 left out"),
            std::string::npos)
      << console.RowBefore(2, 12);
  EXPECT_EQ(files.CountRecords("2026LWK.DAT", EntryRecord::kSize), kMaxRecords);
  const std::vector<std::string> notes = Notes();
  // Both new entries are dated later than the old ones and so stand on top, with ZZ above AA.
  EXPECT_EQ(std::vector<std::string>(notes.begin(), notes.begin() + 2),
            (std::vector<std::string>{"m2", "m1"}));
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

// The year takes kMaxRecords - before entries and the rest of those played are left out: with 12
// places free and 25 played, 12 go in and 13 do not.
struct FullYearCase {
  std::string name;
  int before;  // entries in the year
  int played;  // entries in the macro
  std::string message;
};

// The message box runs from column 12 to 68; its text stays between the borders.
TEST_F(MacroPlayTest, TheFullYearMessageStaysInsideItsBox) {
  const std::vector<FullYearCase> cases = {
      {"one left out", kMaxRecords - 1, 2, "The year is full: 1 inserted, 1 left out"},
      {"two-digit counts", kMaxRecords - 12, 25, "The year is full: 12 inserted, 13 left out"},
      {"five-digit counts", 0, kMaxRecords + 10000,
       "The year is full: 32767 inserted, 10000 left out"},
  };
  const std::string record = EncodeEntry(MakeEntry("06-01-26", "FO", -1, "old"));
  for (const FullYearCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string year;
    for (int i = 0; i < c.before; ++i) year += record;
    WriteBytes(YearPath(), year);
    std::string macro;
    for (int i = 0; i < c.played; ++i) macro += "AA\r\n1\r\nm\r\n";
    WriteMacro(macro);
    CaseSession run(files);
    run.console.PushKeys({keys::kEnter, keys::kEnter, keys::kEnter});
    PlayMacro(run.session, "standard.mcr");
    EXPECT_EQ(run.console.PendingKeys(), 0u);
    // The box has 55 cells between its borders, columns 13 to 67, and the longest message here
    // takes 48. A message that ran too wide would overwrite the border checked at column 68.
    const std::string row = run.console.RowBefore(2, 12);
    EXPECT_EQ(Cells(row, 12, 1), "│") << row;
    EXPECT_EQ(Cells(row, 68, 1), "│") << row;
    EXPECT_NE(Cells(row, 13, 55).find(c.message), std::string::npos) << row;
    EXPECT_EQ(files.CountRecords("2026LWK.DAT", EntryRecord::kSize), kMaxRecords);
  }
}

TEST_F(MacroPlayTest, AFullYearTakesNoEntryAndSaysSoOnce) {
  const std::string bytes = WriteFullYear();
  WriteMacro("AA\r\n1\r\nm1\r\nZZ\r\n2\r\nm2\r\n");
  console.PushKeys({keys::kEnter, keys::kEnter, keys::kEnter});
  PlayMacro(session, "standard.mcr");
  // The date, the go-ahead and one key for the box make three, so the second entry of the macro
  // raised no message of its own.
  EXPECT_EQ(console.KeysRead(), 3u);
  EXPECT_NE(console.RowBefore(2, 12).find("The year is full: no entry was inserted"),
            std::string::npos);
  EXPECT_EQ(YearBytes(), bytes);
}

// A disk that fills up under the line copy or under the year's replacement.
TEST_F(MacroPlayTest, AFailedWriteLeavesTheYearAsItWasAndSaysNoEntryWasInserted) {
  WriteEntries({MakeEntry("06-01-26", "FO", -1, "old")});
  const std::string before = YearBytes();
  WriteMacro("AA\r\n1\r\nm1\r\nZZ\r\n2\r\nm2\r\n");
  for (const std::string scratch : {"tempmac.$$$", "tempins.$$$"}) {
    SCOPED_TRACE(scratch);
    // Only writes to the named scratch file fail, so each round stops the play at a different
    // stage. The hook holds `scratch` by reference and must therefore be taken off before the
    // round ends.
    files.SetFaultHook([&](FileOp op, const std::filesystem::path& path) {
      if (op == FileOp::kWrite && path.filename() == scratch)
        throw Failure(failures::kDiskFull, path, ENOSPC);
    });
    CaseSession run(files);
    run.console.PushKeys({keys::kEnter, keys::kEnter});
    PlayMacro(run.session, "standard.mcr");
    files.SetFaultHook({});
    EXPECT_EQ(run.console.Text(21, 2, 18), "Error 61 Disk full");
    EXPECT_EQ(run.console.Text(22, 2, 37), "no entry of standard.mcr was inserted");
    EXPECT_EQ(YearBytes(), before);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

TEST_F(MacroPlayTest, AnAmountTooLargeStopsThePlayAfterTheEntriesBeforeIt) {
  WriteEntries({});
  // The second amount has 20 digits, more than a 64-bit integer can hold even before it is scaled
  // by 10000. Unlike a failed write, this keeps the entry in front of it, and BB behind it is not
  // played.
  WriteMacro("AA\r\n1\r\nm1\r\nZZ\r\n99999999999999999999\r\nm2\r\nBB\r\n3\r\nm3\r\n");
  Play();
  EXPECT_EQ(Entries(), (std::vector<Expected>{{"AA", 10000, "m1"}}));
  EXPECT_EQ(console.Text(21, 2, 16), "Error 6 Overflow");
  EXPECT_EQ(console.Text(22, 2, 30), "1 entry was inserted before it");
}

// The shipped examples play as their comments say.
TEST_F(MacroPlayTest, TheExampleMacrosPlayAsTheirCommentsSay) {
  const std::filesystem::path examples = std::filesystem::path(LEDGERWICK_SOURCE_DIR) / "examples";
  // The example's text is copied into the test's own standard.mcr, so the shipped file is only
  // read. The second call empties the year again, which is why the template can be seen to add
  // nothing.
  PlayOnEmptyYear(files.ReadWhole((examples / "standard.mcr").string()));
  EXPECT_EQ(Entries(), (std::vector<Expected>{{"SA", 12000000, "salary"},
                                              {"RE", -4500000, "rent, flat 3"},
                                              {"PH", -399000, "phone and internet"},
                                              {"IN", 0, "car insurance, due this month"}}));
  PlayOnEmptyYear(files.ReadWhole((examples / "template.mcr").string()));
  EXPECT_EQ(Entries(), std::vector<Expected>{});
}

}  // namespace
}  // namespace lw
