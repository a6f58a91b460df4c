// The sort key of an entry, where a new entry is inserted, its failures and the limit,
// and the category name lookup.
#include "screens/entries/entry_order.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "book/category_lookup.h"
#include "platform/failure.h"
#include "support/entries_fixture.h"

namespace lw {
namespace {

// `dateOrder` says how the date text is read: 'A' has the month first, 'E' the day first.
// `expected` is a double because twelve digits do not fit into 32 bits.
struct KeyCase {
  std::string date;
  std::string code;
  char dateOrder;
  double expected;
};

TEST(EntrySortKey, IsTheDigitStringOfYearMonthDayAndCodeCharacters) {
  // 03-15-00 with FO gives 00, 03, 15, 70 and 79, read as the number 3157079. Character codes are
  // not padded, so keys differ in length. In the damaged date 03-1x-00 the digits stop at the x,
  // leaving 00031, which is 31. The literals "\x05" and "A" are kept apart because A is a hex
  // digit and would otherwise join the escape.
  const std::vector<KeyCase> cases = {
      {"03-15-00", "FO", 'A', 3157079},
      {"15-03-00", "FO", 'E', 3157079},
      {"03-15-00", "FO", 'E', 15037079},
      {"12-31-99", "ZZ", 'A', 9912319090},
      {"01-02-26", "  ", 'A', 2601023232},
      // Codes below 10 add one digit, codes of 100 and above three.
      {"03-15-00",
       std::string("\x05"
                   "A",
                   2),
       'A', 315565},
      {"03-15-00",
       "\xC8"
       "A",
       'A', 31520065},
      {"03-15-00", std::string(2, '\0'), 'A', 31500},
      {"99-99-99", "\xFF\xFF", 'A', 999999255255},
      // Damaged dates read as far as the digits go, and 0 without any.
      {"ab-cd-ef", "FO", 'A', 0},
      {"        ", "FO", 'A', 0},
      {"03-1x-00", "FO", 'A', 31},
      {std::string(8, '\0'), "FO", 'A', 0},
  };
  FileSystem files(std::filesystem::temp_directory_path());
  Book book(files);
  for (const KeyCase& c : cases) {
    SCOPED_TRACE("date \"" + c.date + "\" code \"" + c.code + "\" order " + c.dateOrder);
    book.dateOrder = c.dateOrder;
    // Exact comparison of doubles is fine here: the keys are whole numbers far below 2 to the
    // 53rd.
    EXPECT_EQ(EntrySortKey(book, MakeEntry(c.date, c.code, 0, "")), c.expected);
  }
}

// Supplies three entries of different months but does not write them. Each test writes the year
// file it needs, and one leaves it unwritten on purpose.
class InsertEntryTest : public EntriesTest {
 protected:
  // Newest first, as the file is kept.
  std::vector<EntryRecord> Year() const {
    // The notes are all different, so a list of notes is enough to show the order of the records.
    return {MakeEntry("03-15-26", "FO", -10000, "march food"),
            MakeEntry("02-10-26", "GR", -20000, "february groceries"),
            MakeEntry("01-05-26", "FO", -30000, "january food")};
  }
};

struct PlaceCase {
  std::string date;
  std::string code;
  std::vector<std::string> expectedNotes;
};

TEST_F(InsertEntryTest, GoesInFrontOfTheFirstRecordNotAboveIt) {
  // The new entry goes before the first record whose key is not higher than its own. 02-10-26 GR
  // has key 2602107182, equal to the February record, and lands in front of it. With FO the key is
  // 2602107079, lower than February but higher than January's 2601057079, so it lands between the
  // two.
  const std::vector<PlaceCase> cases = {
      {"04-01-26", "AA", {"new", "march food", "february groceries", "january food"}},
      {"01-01-26", "ZZ", {"march food", "february groceries", "january food", "new"}},
      // Equal keys: the newer entry first.
      {"02-10-26", "GR", {"march food", "new", "february groceries", "january food"}},
      // Within a day the higher code comes first.
      {"02-10-26", "FO", {"march food", "february groceries", "new", "january food"}},
      {"03-15-26", "GR", {"new", "march food", "february groceries", "january food"}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.date + " " + c.code);
    WriteEntries(Year());
    InsertEntryInOrder(session, MakeEntry(c.date, c.code, 50000, "new"));
    EXPECT_EQ(Notes(), c.expectedNotes);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

// The new date falls between the first and second record, so the new 58 bytes belong at offset 58
// and both halves of the old file must come back unchanged around them.
TEST_F(InsertEntryTest, WritesTheEntryWholeAndLeavesTheOthersByteForByte) {
  WriteEntries(Year());
  const std::string before = YearBytes();
  const EntryRecord added = MakeEntry("02-11-26", "TR", -123450, "bus pass");
  InsertEntryInOrder(session, added);
  const std::string after = YearBytes();
  EXPECT_EQ(after, before.substr(0, 58) + EncodeEntry(added) + before.substr(58));
}

TEST_F(InsertEntryTest, ScansAFileThatEditsLeftOutOfOrder) {
  // January stands in front of March here. February is higher than January, so the walk stops at
  // the first record and never gets to March. The insertion neither sorts the file nor relies on
  // its being sorted.
  WriteEntries(
      {MakeEntry("01-05-26", "FO", -1, "january"), MakeEntry("03-15-26", "FO", -1, "march")});
  InsertEntryInOrder(session, MakeEntry("02-01-26", "FO", -1, "february"));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"february", "january", "march"}));
}

TEST_F(InsertEntryTest, StartsAnEmptyOrMissingYearFile) {
  // No year file is written before this call, so the insertion has to make one.
  InsertEntryInOrder(session, MakeEntry("02-01-26", "FO", -1, "first"));
  EXPECT_EQ(Notes(), std::vector<std::string>{"first"});
}

TEST_F(InsertEntryTest, KeepsThePermissionBitsOfTheYearFile) {
  WriteEntries(Year());
  std::filesystem::permissions(YearPath(), std::filesystem::perms(0640));
  InsertEntryInOrder(session, MakeEntry("02-01-26", "FO", -1, "new"));
  // The insertion renames a newly made file into place, so the old mode must be copied to it.
  EXPECT_EQ(std::filesystem::status(YearPath()).permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(Notes().size(), 4u);
}

TEST_F(InsertEntryTest, PausesOnlyBelowAHundredEntries) {
  struct Case {
    int records;
    int expectedPauses;
  };
  // The count before the insertion decides: 99 records still pause although the new entry makes
  // 100, and a file that already holds 100 does not.
  for (const Case c : {Case{0, 1}, Case{99, 1}, Case{100, 0}, Case{150, 0}}) {
    SCOPED_TRACE(c.records);
    WriteEntries(std::vector<EntryRecord>(static_cast<std::size_t>(c.records),
                                          MakeEntry("06-01-26", "FO", -1, "old")));
    const int pausesBefore = console.Pauses();
    InsertEntryInOrder(session, MakeEntry("07-01-26", "FO", -1, "new"));
    EXPECT_EQ(console.Pauses() - pausesBefore, c.expectedPauses);
    // The list holds the pauses of all rounds so far, and each must last one second.
    for (const int seconds : console.PauseSeconds()) EXPECT_EQ(seconds, 1);
    EXPECT_EQ(Notes().front(), "new");
  }
}

TEST_F(InsertEntryTest, ShowsTheWorkingFaceOnTheBlankedTitleLine) {
  console.SetColor(15, 5);
  // Only the first 16 of these 24 cells are blanked for the message, so eight X remain visible on
  // the right.
  console.Print(25, 1, "XXXXXXXXXXXXXXXXXXXXXXXX");
  WriteEntries(Year());
  session.workingPhase = 0;
  // The new date is lower than March and February and higher than January, so the walk has to look
  // at all three records.
  InsertEntryInOrder(session, MakeEntry("02-01-26", "FO", -1, "new"));
  // One face for the start and one per record walked: four in all, ending on phase 0.
  EXPECT_EQ(console.Text(25, 1, 24), " Working ☻      XXXXXXXX");
  EXPECT_EQ(session.workingPhase, 0);
}

TEST_F(InsertEntryTest, RefusesAFullYearAndWritesNothing) {
  // The limit is 32,767 records, the largest signed 16-bit number, so one more entry must be
  // turned down before anything is written.
  const std::string bytes = WriteFullYear();
  console.PushKey(keys::kEnter);
  InsertEntryInOrder(session, MakeEntry("07-01-26", "FO", -1, "new"));
  EXPECT_NE(console.Row(12).find("32,767 entries"), std::string::npos) << console.Dump();
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_EQ(YearBytes(), bytes);
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

struct FaultCase {
  FileOp op;
  int failure;
};

TEST_F(InsertEntryTest, AFailingWriteShowsTheErrorAndLeavesTheYearFileAsItWas) {
  // One case for each step of replacing the file. Up to the rename the old file is untouched, so
  // each failure must leave it whole and clear away the scratch file.
  const std::vector<FaultCase> cases = {
      {FileOp::kCreate, failures::kDiskFull},
      {FileOp::kWrite, failures::kDiskFull},
      {FileOp::kFlush, failures::kDeviceIoError},
      {FileOp::kRename, failures::kPathFileAccessError},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.op));
    WriteEntries(Year());
    const std::string before = YearBytes();
    files.SetFaultHook([&](FileOp op, const std::filesystem::path&) {
      if (op == c.op) throw Failure(c.failure);
    });
    // Queued beforehand for the error box, the only thing in this insertion that waits for a key.
    console.PushKey('x');
    InsertEntryInOrder(session, MakeEntry("02-01-26", "FO", -1, "new"));
    files.SetFaultHook(nullptr);
    EXPECT_NE(console.Row(12).find("Error  " + std::to_string(c.failure) + " " +
                                   std::string(FailureText(c.failure))),
              std::string::npos)
        << console.Dump();
    EXPECT_EQ(console.PendingKeys(), 0u);
    EXPECT_EQ(YearBytes(), before);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

// The system lets root write whatever the mode bits say, so the refusal has to come from looking
// at the bits and not from a failing open.
TEST_F(InsertEntryTest, AYearFileWithoutWriteBitsIsRefusedEvenForRoot) {
  WriteEntries(Year());
  const std::string before = YearBytes();
  std::filesystem::permissions(YearPath(), std::filesystem::perms(0444));
  int writes = 0;
  files.SetFaultHook([&](FileOp op, const std::filesystem::path&) {
    // Counts each reported operation other than kFlush. The count must stay at zero: the refusal
    // comes before a scratch file is even created.
    if (op != FileOp::kFlush) ++writes;
  });
  console.PushKey('x');
  InsertEntryInOrder(session, MakeEntry("02-01-26", "FO", -1, "new"));
  EXPECT_NE(console.Row(12).find("Error  75 Path/File access error"), std::string::npos)
      << console.Dump();
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(YearBytes(), before);
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

// A kill at any file operation of the insertion leaves the old year file or the new one,
// each whole.
TEST_F(InsertEntryTest, AKillAtAnyStepLeavesTheOldFileOrTheNewOneWhole) {
  WriteEntries(Year());
  const std::string before = YearBytes();
  const EntryRecord added = MakeEntry("02-11-26", "TR", -1, "new");
  const std::string expectedAfter = before.substr(0, 58) + EncodeEntry(added) + before.substr(58);
  bool sawNew = false;
  // Each round kills the child one file operation later. The loop ends when the child gets through
  // all of them and exits with 0.
  for (int killAt = 1;; ++killAt) {
    SCOPED_TRACE(killAt);
    // Stops a loop that would otherwise run on for ever if the child never finished normally.
    ASSERT_LT(killAt, 50);
    WriteBytes(YearPath(), before);
    // The child works on its own copy of the fixture but on the same files on disk, so the parent
    // can look at what the kill left behind.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int calls = 0;
      files.SetFaultHook([&](FileOp, const std::filesystem::path&) {
        // Leaves at once without running destructors, so no cleanup code can tidy up the files,
        // just as in a real kill.
        if (++calls == killAt) ::_exit(9);
      });
      InsertEntryInOrder(session, added);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Fails if a signal ended the child, since a crash would otherwise pass for one of the planned
    // kills.
    ASSERT_TRUE(WIFEXITED(status));
    const std::string now = YearBytes();
    EXPECT_TRUE(now == before || now == expectedAfter);
    // Remembers whether the finished file was ever seen. Without this, an insertion that never
    // changed anything would pass the check above.
    sawNew = sawNew || now == expectedAfter;
    if (WEXITSTATUS(status) == 0) break;
  }
  EXPECT_TRUE(sawNew);
  EXPECT_EQ(YearBytes(), expectedAfter);
}

// "kept" as the expected name means that no category matched and the caller's string was not
// touched.
struct LookupCase {
  std::string code;
  std::string expectedName;
};

// FO occurs twice and the first name wins. Lower case and the one-letter F do not match, while a
// code of two blanks is looked up like any other.
TEST_F(EntriesTest, LookupCategoryNameTakesTheFirstExactCode) {
  WriteCategories({{"FO", FitText("Food", 16)},
                   {"GR", FitText("Groceries", 16)},
                   {"FO", FitText("Second food", 16)},
                   {"  ", FitText("Blank code", 16)}});
  const std::vector<LookupCase> cases = {
      {"FO", "Food            "},
      {"GR", "Groceries       "},
      {"  ", "Blank code      "},
      {"fo", "kept"},
      {"XX", "kept"},
      {"F", "kept"},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.code);
    std::string name = "kept";
    LookupCategoryName(session.book, c.code, name);
    EXPECT_EQ(name, c.expectedName);
  }
}

// No category file is written here, and the lookup must treat that like a code it cannot find and
// not report an error.
TEST_F(EntriesTest, LookupCategoryNameWithoutACategoryFileKeepsTheName) {
  std::string name = "kept";
  LookupCategoryName(session.book, "FO", name);
  EXPECT_EQ(name, "kept");
}

}  // namespace
}  // namespace lw
