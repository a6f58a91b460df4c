// Recoding and removing the entries of one category, called on their own as other
// screens call them: which records change, what stays, and failures that change nothing.
#include "screens/categories/category_recode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "support/category_fixture.h"

namespace lw {
namespace {

// Calls the two category operations directly on a small year file and checks the bytes or notes
// left in it, the messages from column 62 and the files touched on the way. WriteCodes numbers the
// notes by position, NotesOf works out which notes must survive a removal, and Message reads the
// result texts. Recoding must keep all records and change nothing but matching codes, while
// removal must keep the rest in order. When nothing matches or the file cannot be written, the
// year file must stay byte for byte the same.
class CategoryEntriesTest : public CategoryTest {
 protected:
  // Entries coded as given, notes "e1", "e2", ... so their order shows.
  void WriteCodes(const std::vector<std::string>& codes) {
    std::vector<EntryRecord> entries;
    for (std::size_t i = 0; i < codes.size(); ++i) {
      // Starting at 10 keeps the day at two digits without padding. Date, amount and note all
      // differ from entry to entry, so a swapped or repeated record is noticed.
      entries.push_back(MakeEntry("12-" + std::to_string(10 + i) + "-26", codes[i],
                                  -10000 * static_cast<std::int64_t>(i + 1),
                                  "e" + std::to_string(i + 1)));
    }
    WriteEntries(entries);
  }

  static std::vector<std::string> NotesOf(const std::vector<std::string>& codes,
                                          const std::string& without) {
    std::vector<std::string> notes;
    for (std::size_t i = 0; i < codes.size(); ++i) {
      // The comparison is exact, as the removal's must be: FD, AA, FD, HH, FD, AA without FD
      // leaves e2, e4 and e6, and an "fd" would stay.
      if (codes[i] != without) notes.push_back("e" + std::to_string(i + 1));
    }
    return notes;
  }

  std::string Message(int row, int width) const { return console.Text(row, 62, width); }
};

TEST_F(CategoryEntriesTest, RecodeChangesOnlyTheCodeOfMatchingEntries) {
  struct Case {
    std::vector<std::string> codes;
    std::vector<std::string> expected;
  };
  // The codes "fd", "F " and "DF" are near misses that must stay, which rules out matching without
  // regard to case, on one letter or in any order. Matches at the start, at the end and side by
  // side check that no record is skipped.
  const Case cases[] = {
      {{"FD", "FD", "AA", "FD", "fd", "AA", "FD"}, {"GR", "GR", "AA", "GR", "fd", "AA", "GR"}},
      {{"AA", "FD"}, {"AA", "GR"}},
      {{"FD"}, {"GR"}},
      {{"FD", "FD", "FD"}, {"GR", "GR", "GR"}},
      {{"F ", "FD", "DF"}, {"F ", "GR", "DF"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.codes));
    WriteCodes(c.codes);
    // The expected records are read back from the file and given new codes only. Comparing the
    // encoded bytes then covers the date, amount and note of each record as well as their order.
    std::vector<EntryRecord> expected = ReadEntries();
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i].categoryCode = c.expected[i];
    RecodeEntries(session, FitText("Food", 16), "FD", FitText("Groceries", 16), "GR");
    std::string expectedBytes;
    for (const EntryRecord& entry : expected) expectedBytes += EncodeEntry(entry);
    EXPECT_EQ(YearBytes(), expectedBytes);
  }
}

TEST_F(CategoryEntriesTest, RecodeOnAMissingYearFileFindsNothing) {
  RecodeEntries(session, FitText("Food", 16), "FD", FitText("Food", 16), "GR");
  // The code, a blank and the name filled to 16 make the 19 characters read here.
  EXPECT_EQ(Message(13, 19), "FD Food            ");
  EXPECT_EQ(Message(14, 12), "not found...");
  EXPECT_EQ(YearBytes(), "");
}

TEST_F(CategoryEntriesTest, RecodeOnAReadOnlyYearFileShowsTheErrorBoxAndWritesNothing) {
  WriteCodes({"FD", "AA", "FD"});
  std::filesystem::permissions(YearPath(), std::filesystem::perms::owner_read);
  const std::string before = YearBytes();
  // Answers the error box, which is on display before the first key read; that is why the row is
  // taken from read 0.
  console.PushKey(' ');
  RecodeEntries(session, FitText("Food", 16), "FD", FitText("Food", 16), "GR");
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_NE(console.RowBefore(0, 12).find("Error  75 Path/File access error"), std::string::npos);
  EXPECT_EQ(YearBytes(), before);
  // The bell belongs to a finished run, so silence here shows that the recode did not go on to
  // "Done!".
  EXPECT_EQ(console.Bells(), 0);
}

TEST_F(CategoryEntriesTest, RemoveKeepsTheOtherEntriesInTheirOrder) {
  // Together these take entries from the start, the middle and the end, empty the file completely,
  // and keep codes that share a letter with FD or differ from it in case.
  const std::vector<std::vector<std::string>> cases = {
      {"FD", "AA", "FD", "HH", "FD", "AA"},
      {"FD", "FD"},
      {"AA", "fd", "FD", "F", "D"},
      {"FD"},
  };
  for (const std::vector<std::string>& codes : cases) {
    SCOPED_TRACE(::testing::PrintToString(codes));
    WriteCodes(codes);
    RemoveCategoryEntries(session, FitText("Food", 16), "FD");
    EXPECT_EQ(Notes(), NotesOf(codes, "FD"));
    // Whole records only, also when the file is now empty; the removal must not leave a cut record
    // at the end.
    EXPECT_EQ(YearBytes().size() % EntryRecord::kSize, 0u);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

TEST_F(CategoryEntriesTest, BothCountTheEntriesAndSayDone) {
  struct Case {
    const char* label;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*run)(Session&);
    int firstRow;  // the count; the found text below it
    std::string found;
    int waitRow;
    int doneRow;
  };
  const Case cases[] = {
      {"recode",
       [](Session& s) { RecodeEntries(s, FitText("Food", 16), "FD", FitText("Food", 16), "GR"); },
       13, "entries found...", 16, 18},
      {"removal", [](Session& s) { RemoveCategoryEntries(s, FitText("Food", 16), "FD"); }, 18,
       "entries found", 20, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteCodes({"FD", "AA", "FD", "FD"});
    // Both operations use row 18, recoding for "Done!" and removal for its count, so text from the
    // first case must not remain for the second.
    console.ClearScreen();
    // The counters run on through the test, so each case is measured by the difference.
    const int bellsBefore = console.Bells();
    const int pausesBefore = console.Pauses();
    c.run(session);
    EXPECT_EQ(Message(c.firstRow, 3), " 3 ");
    // One character more than the text is read, to check the blank written after it.
    EXPECT_EQ(Message(c.firstRow + 1, static_cast<int>(c.found.size()) + 1), c.found + " ");
    EXPECT_EQ(Message(c.waitRow, 14), "Please wait...");
    EXPECT_EQ(Message(c.doneRow, 5), "Done!");
    EXPECT_EQ(console.Bells() - bellsBefore, 1);
    EXPECT_EQ(console.Pauses() - pausesBefore, 1);
  }
}

TEST_F(CategoryEntriesTest, RemoveWithNothingToRemoveSaysNotFoundAndMakesNoScratchFile) {
  WriteCodes({"AA", "HH"});
  const std::string before = YearBytes();
  bool created = false;
  files.SetFaultHook([&](FileOp op, const std::filesystem::path&) {
    // The hook only watches and lets the operation go on. Once true, `created` stays true,
    // whatever later operations are.
    created = created || op == FileOp::kCreate || op == FileOp::kRename;
  });
  RemoveCategoryEntries(session, FitText("Food", 16), "FD");
  EXPECT_FALSE(created);
  EXPECT_EQ(Message(18, 19), "FD Food            ");
  EXPECT_EQ(Message(19, 12), "not found...");
  EXPECT_EQ(YearBytes(), before);
  EXPECT_EQ(console.Bells(), 0);
}

TEST_F(CategoryEntriesTest, RemoveKeepsThePermissionBitsOfTheYearFile) {
  WriteCodes({"FD", "AA"});
  // The group may read but not write, so a replaced file with some default set of bits would be
  // unlikely to match by chance.
  const auto mode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                    std::filesystem::perms::group_read;
  std::filesystem::permissions(YearPath(), mode);
  RemoveCategoryEntries(session, FitText("Food", 16), "FD");
  EXPECT_EQ(Notes(), std::vector<std::string>{"e2"});
  EXPECT_EQ(std::filesystem::status(YearPath()).permissions(), mode);
}

TEST_F(CategoryEntriesTest, RemoveReplacesTheYearFileUnderItsSpellingOnDisk) {
  WriteCodes({"FD", "AA"});
  // The removal has to find the year file under a name in different case and put the new file back
  // under that same name, without a second one under the usual spelling.
  const std::filesystem::path spelled = dir / "2026lwk.dat";
  std::filesystem::rename(YearPath(), spelled);
  RemoveCategoryEntries(session, FitText("Food", 16), "FD");
  EXPECT_TRUE(std::filesystem::exists(spelled));
  EXPECT_FALSE(std::filesystem::exists(YearPath()));
  // Back to the usual name, under which the fixture's helpers look for the year file.
  std::filesystem::rename(spelled, YearPath());
  EXPECT_EQ(Notes(), std::vector<std::string>{"e2"});
}

}  // namespace
}  // namespace lw
