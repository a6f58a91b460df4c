// The sort of the year file: its order, what it shows, Esc, and files it must not touch.
#include "screens/entries/sort_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/failure.h"
#include "platform/keys.h"
#include "screens/entries/entry_order.h"
#include "support/case_session.h"
#include "support/entries_fixture.h"

namespace lw {
namespace {

// The full bar of 46 cells as the dump shows it.
std::string FullBar() {
  // The block character takes several bytes in UTF-8, so the bar is built by appending strings;
  // the fill constructor of std::string repeats a single char.
  std::string bar;
  for (int i = 0; i < 46; ++i) bar += "█";
  return bar;
}

struct Line {
  std::string date;
  std::string code;
  std::string note;
};

std::vector<EntryRecord> Entries(const std::vector<Line>& lines) {
  std::vector<EntryRecord> entries;
  entries.reserve(lines.size());
  // The amount falls by one per line (-10000, -10001 and so on), so records that share date, code
  // and note still differ in their bytes.
  std::int64_t amount = -10000;
  for (const Line& line : lines)
    entries.push_back(MakeEntry(line.date, line.code, amount--, line.note));
  return entries;
}

class SortEntriesTest : public EntriesTest {
 protected:
  // Out of order: the third record is the newest.
  std::vector<EntryRecord> Unsorted() const {
    // Newest first, the result is april, march, february, january, that is records 2, 0, 3, 1
    // counted from 0. Several tests below spell out this order.
    return Entries({{"03-10-26", "FO", "march"},
                    {"01-05-26", "GR", "january"},
                    {"04-01-26", "RE", "april"},
                    {"02-14-26", "FO", "february"}});
  }

  // Records every file change, so a test sees whether the sort wrote anything.
  void WatchChanges() {
    // The hook only notes the operation and does not throw, so the change itself goes ahead. It
    // sits on the shared file system and therefore also sees what a CaseSession built on the same
    // files does.
    files.SetFaultHook([this](FileOp op, const std::filesystem::path&) { changes.push_back(op); });
  }

  std::string DoneText() const { return Cells(console.Row(20), 37, 7); }

  std::vector<FileOp> changes;
};

// One file to sort. The notes identify the records, so expectedNotes also shows where entries with
// equal date and code ended up. dateOrder 'A' puts the month first in the date, 'E' the day.
struct OrderCase {
  std::string name;
  char dateOrder;
  std::vector<Line> lines;
  std::vector<std::string> expectedNotes;
};

TEST_F(SortEntriesTest, PutsTheNewestFirstAndKeepsEqualKeysInTheirOrder) {
  const std::vector<OrderCase> cases = {
      {"equal date and code keep their order",
       'A',
       {{"03-15-26", "FO", "a1"},
        {"03-16-26", "AB", "b"},
        {"03-15-26", "FO", "a2"},
        {"01-01-26", "ZZ", "c"},
        {"03-15-26", "FO", "a3"}},
       {"b", "a1", "a2", "a3", "c"}},
      {"an edited date moves record 5 to record 1",
       'A',
       {{"12-20-26", "FO", "r1"},
        {"12-19-26", "FO", "r2"},
        {"12-18-26", "FO", "r3"},
        {"12-17-26", "FO", "r4"},
        {"12-24-26", "FO", "r5"},
        {"12-15-26", "FO", "r6"}},
       {"r5", "r1", "r2", "r3", "r4", "r6"}},
      {"within a day the higher code first",
       'A',
       {{"05-05-26", "AA", "aa"}, {"05-05-26", "ZZ", "zz"}, {"05-05-26", "MM", "mm"}},
       {"zz", "mm", "aa"}},
      {"oldest first is reversed",
       'A',
       {{"01-01-26", "FO", "1"},
        {"02-01-26", "FO", "2"},
        {"03-01-26", "FO", "3"},
        {"04-01-26", "FO", "4"}},
       {"4", "3", "2", "1"}},
      {"day-month order reads the month second",
       'E',
       {{"15-03-26", "FO", "march 15"},
        {"02-04-26", "FO", "april 2"},
        {"31-01-26", "FO", "january 31"}},
       {"april 2", "march 15", "january 31"}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteEntries(Entries(c.lines));
    CaseSession run(files);
    ScreenRecorder& caseConsole = run.console;
    Session& caseSession = run.session;
    caseSession.book.dateOrder = c.dateOrder;

    SortEntries(caseSession);

    EXPECT_EQ(Notes(), c.expectedNotes);
    // An unchanged length shows that no record was dropped or doubled and that no padding was
    // added.
    EXPECT_EQ(YearBytes().size(), c.lines.size() * EntryRecord::kSize);
    EXPECT_EQ(Cells(caseConsole.Row(24), 1, 32), " sorting file... <ESC> to quit. ");
    EXPECT_EQ(Cells(caseConsole.Row(25), 29, 46), FullBar());
    EXPECT_EQ(Cells(caseConsole.Row(20), 37, 7), " DONE! ");
    EXPECT_EQ(caseConsole.Fg(20, 38), caseSession.Color(ColorRole::kInfoFg));
    EXPECT_EQ(caseConsole.Bg(20, 38), caseSession.Color(ColorRole::kInfoBg));
    EXPECT_EQ(caseConsole.Bells(), 1);
    EXPECT_EQ(caseConsole.Pauses(), 1);
    EXPECT_EQ(caseConsole.PauseSeconds(), std::vector<int>{2});
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

TEST_F(SortEntriesTest, DatesWithoutDigitsStillSortAndLoseNothing) {
  std::vector<EntryRecord> entries = Entries({{"ab-cd-ef", "FO", "letters"},
                                              {"03-1x-26", "FO", "half a day"},
                                              {"        ", "  ", "blank"},
                                              {"04-01-26", "RE", "april"},
                                              {"--------", "??", "dashes"}});
  // The zero bytes are given by count, because a string built from a plain literal would end at
  // the first of them.
  entries.push_back(MakeEntry(std::string(8, '\0'), std::string(2, '\0'), 0, "zero bytes"));
  WriteEntries(entries);

  SortEntries(session);

  const std::vector<EntryRecord> sorted = ReadEntries();
  ASSERT_EQ(sorted.size(), entries.size());
  // Writing the bound as i + 1 < size() avoids size() - 1, which would wrap round for an empty
  // list. Neighbours may have equal keys, hence GE and not GT.
  for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
    SCOPED_TRACE("record " + std::to_string(i + 1));
    EXPECT_GE(EntrySortKey(session.book, sorted[i]), EntrySortKey(session.book, sorted[i + 1]));
  }
  std::vector<std::string> before;
  std::vector<std::string> after;
  before.reserve(entries.size());
  after.reserve(sorted.size());
  for (const EntryRecord& entry : entries) before.push_back(EncodeEntry(entry));
  for (const EntryRecord& entry : sorted) after.push_back(EncodeEntry(entry));
  // Both lists of encoded records are sorted as plain bytes, so they are equal exactly when the
  // same records are present the same number of times, whatever order the year file has.
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before);
  EXPECT_EQ(Notes().front(), "april");
  EXPECT_EQ(DoneText(), " DONE! ");
}

TEST_F(SortEntriesTest, ManyEqualKeysKeepTheirOrderInALargeFile) {
  // Three keys among many records, beyond where a sort might order small runs by insertion.
  const std::vector<std::string> dates = {"03-01-26", "03-02-26", "03-03-26"};
  std::vector<Line> lines;
  lines.reserve(300);
  for (int i = 0; i < 300; ++i) {
    // 7 leaves 1 when divided by 3, so the dates simply take turns: records 0, 3, 6 get the first,
    // 1, 4, 7 the second, and each date has 100 records.
    lines.push_back({dates[static_cast<std::size_t>(i * 7 % 3)], "FO", std::to_string(i)});
  }
  std::vector<std::string> expected;
  // The expected order is built without sorting: the dates are walked from newest to oldest and
  // the lines of each are taken as they stand. That gives 2, 5, up to 299, then 1, 4, up to 298,
  // then 0, 3, up to 297.
  for (auto date = dates.rbegin(); date != dates.rend(); ++date) {
    for (const Line& line : lines) {
      if (line.date == *date) expected.push_back(line.note);
    }
  }
  WriteEntries(Entries(lines));

  SortEntries(session);

  EXPECT_EQ(Notes(), expected);
}

// The exchange sort as the year file was first sorted: n passes over the neighbouring
// pairs, swapping only a pair whose first key is smaller. Its result is the order the
// year file must end in.
std::vector<std::string> ExchangeSortedNotes(const Session& session,
                                             std::vector<EntryRecord> entries) {
  const std::size_t n = entries.size();
  for (std::size_t pass = 0; pass < n; ++pass) {
    // Each pass carries the smallest key still out of place to the end: keys 1, 3, 2 become 3, 1,
    // 2 and then 3, 2, 1. So n passes are enough for any starting order.
    for (std::size_t j = 0; j + 1 < n; ++j) {
      // The comparison has to stay strict. With <= two equal keys would trade places, and the
      // reference would no longer keep equal records in their order.
      if (EntrySortKey(session.book, entries[j]) < EntrySortKey(session.book, entries[j + 1])) {
        std::swap(entries[j], entries[j + 1]);
      }
    }
  }
  std::vector<std::string> notes;
  notes.reserve(entries.size());
  for (const EntryRecord& entry : entries) {
    // Notes are cut after their last character that is not a blank, to match the unpadded notes
    // read back from the file. For a note of blanks only, npos + 1 wraps to 0 and the result is
    // empty.
    notes.push_back(entry.note.substr(0, entry.note.find_last_not_of(' ') + 1));
  }
  return notes;
}

// Dates of any digits (keys of up to twelve digits, near 2^40), code characters of one,
// two and three digits, damaged dates and many repeated keys, from a fixed seed.
std::vector<EntryRecord> KeysOfEveryWidth(int count) {
  std::mt19937 random(20260315);
  // The remainder gives 0 to below - 1, and below must not be 0. The standard fixes the output of
  // mt19937 but not that of its distributions, so this way the same records come out with every
  // library.
  const auto pick = [&random](int below) {
    return static_cast<int>(random() % static_cast<unsigned>(below));
  };
  // Six characters: blank, dash, x, point, 0xFF and a zero byte. The zero is appended separately
  // because the literal would end at it. The pick(6) below has to match this length.
  const std::string damage = std::string(" -x.\xFF") + '\0';
  std::vector<EntryRecord> entries;
  for (int i = 0; i < count; ++i) {
    std::string date = "00-00-00";
    std::string code = "  ";
    // About one record in three repeats an earlier key, which gives the ties that a stable order
    // is tested on. The test of i comes first because pick(0) would divide by zero.
    if (i > 0 && pick(3) == 0) {
      // The key of an earlier record again.
      const EntryRecord& earlier = entries[static_cast<std::size_t>(pick(i))];
      date = earlier.entryDate;
      code = earlier.categoryCode;
    } else {
      // These are the digit positions of the date; 2 and 5 keep their dashes. Each digit has a
      // chance of one in forty of being damaged.
      for (const std::size_t at : {0u, 1u, 3u, 4u, 6u, 7u}) {
        date[at] = static_cast<char>('0' + pick(10));
        if (pick(40) == 0) date[at] = damage[static_cast<std::size_t>(pick(6))];
      }
      for (char& character : code) character = static_cast<char>(pick(256));
    }
    // The running number in the note is what tells records with equal keys apart when the two
    // orders are compared.
    entries.push_back(MakeEntry(date, code, -1, "r" + std::to_string(i)));
  }
  // The extremes: the largest key there is, and keys of 0.
  entries.push_back(MakeEntry("99-99-99", "\xFF\xFF", -1, "largest"));
  entries.push_back(MakeEntry("xx-xx-xx", "AA", -1, "no digits"));
  entries.push_back(MakeEntry(std::string(8, '\0'), std::string(2, '\0'), -1, "zero bytes"));
  return entries;
}

TEST_F(SortEntriesTest, GivesTheExchangeSortsOrderForKeysOfEveryWidth) {
  const std::vector<EntryRecord> entries = KeysOfEveryWidth(600);
  for (const char dateOrder : {'A', 'E'}) {
    SCOPED_TRACE(std::string("date order ") + dateOrder);
    // The file is written anew for each date order, since the round before left it sorted.
    WriteEntries(entries);
    CaseSession run(files);
    run.session.book.dateOrder = dateOrder;

    SortEntries(run.session);

    // The reference takes its keys from the same session, so both sides read the dates in the same
    // order.
    EXPECT_EQ(Notes(), ExchangeSortedNotes(run.session, entries));
    EXPECT_EQ(YearBytes().size(), entries.size() * EntryRecord::kSize);
  }
}

// A torn last record that the count rounds away: a file of n records and a few bytes more.
TEST_F(SortEntriesTest, BytesPastTheCountedRecordsStayBehindTheSortedOnes) {
  const std::vector<EntryRecord> unsorted = Unsorted();
  const std::string sorted = EncodeEntry(unsorted[2]) + EncodeEntry(unsorted[0]) +
                             EncodeEntry(unsorted[3]) + EncodeEntry(unsorted[1]);
  // The first tail is given with its length of 20 because it contains a zero byte. It starts with
  // a date newer than all four records, so it would move to the front if it were counted as one.
  const std::vector<std::string> tails = {
      std::string("12-31-26ZZ\x01\x02\x00\x03torn r", 20),
      "x",
      // Half a record: the count of four stays even, so these bytes are no record.
      std::string(29, '\xFF'),
  };
  for (const std::string& tail : tails) {
    SCOPED_TRACE(tail.size());
    std::string bytes;
    for (const EntryRecord& entry : unsorted) bytes += EncodeEntry(entry);
    WriteBytes(YearPath(), bytes + tail);

    SortEntries(session);

    EXPECT_EQ(YearBytes(), sorted + tail);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

struct SmallCase {
  std::string name;
  std::string bytes;
};

// The stub is half a record long. Its count of one half rounds to the even 0, so it is treated
// like an empty file and its 29 bytes must survive.
TEST_F(SortEntriesTest, AnEmptyOrOneEntryFileIsDoneAtOnceWithoutABar) {
  const std::string one = EncodeEntry(MakeEntry("03-10-26", "FO", -10000, "only"));
  const std::vector<SmallCase> cases = {
      {"empty file", ""},
      {"a stub too short to count", std::string(29, 'x')},
      {"one entry", one},
  };
  WatchChanges();
  for (const SmallCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(YearPath(), c.bytes);
    // The list belongs to the fixture and outlives a case, so it is emptied to hold only what this
    // case does.
    changes.clear();
    CaseSession run(files);
    ScreenRecorder& caseConsole = run.console;
    Session& caseSession = run.session;
    // These colours are set beforehand to show that DONE! is written here in whatever colour is in
    // force, unlike after a real sort, where it has the information colours.
    caseConsole.SetColor(3, 5);

    SortEntries(caseSession);

    EXPECT_EQ(Cells(caseConsole.Row(20), 37, 7), " DONE! ");
    EXPECT_EQ(caseConsole.Fg(20, 38), 3);
    EXPECT_EQ(caseConsole.Bg(20, 38), 5);
    EXPECT_EQ(caseConsole.Row(24), std::string(80, ' '));
    EXPECT_EQ(caseConsole.Row(25), std::string(80, ' '));
    EXPECT_EQ(caseConsole.Bells(), 1);
    EXPECT_EQ(caseConsole.Pauses(), 1);
    EXPECT_EQ(caseConsole.PauseSeconds(), std::vector<int>{2});
    EXPECT_EQ(YearBytes(), c.bytes);
    EXPECT_TRUE(changes.empty());
  }
}

TEST_F(SortEntriesTest, AFileInOrderIsReadThroughButNotWritten) {
  // The two entries of 03-10-26 have equal keys. A tie must count as being in order, otherwise
  // this file would be rewritten for nothing.
  const std::vector<EntryRecord> entries = Entries({{"04-01-26", "RE", "april"},
                                                    {"03-10-26", "FO", "march"},
                                                    {"03-10-26", "FO", "march again"},
                                                    {"01-05-26", "GR", "january"}});
  WriteEntries(entries);
  const std::string before = YearBytes();
  // Watching starts only after the file is set up, so whatever is noted comes from the sort.
  WatchChanges();

  SortEntries(session);

  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(YearBytes(), before);
  EXPECT_EQ(Cells(console.Row(25), 29, 46), FullBar());
  EXPECT_EQ(DoneText(), " DONE! ");
  EXPECT_EQ(console.Bells(), 1);
}

// Keys waiting when the sort polls, one for each poll. The position of Esc in the list decides
// which poll sees it: in second place it stops the sort after reading.
struct EscCase {
  std::string name;
  std::vector<Key> polled;
};

TEST_F(SortEntriesTest, EscBetweenThePhasesLeavesTheFileAsItWas) {
  const std::vector<EscCase> cases = {
      {"before reading", {keys::kEsc}},
      {"after reading", {'x', keys::kEsc}},
      {"before the new file takes the old one's place", {'x', ' ', keys::kEsc}},
  };
  WriteEntries(Unsorted());
  const std::string before = YearBytes();
  WatchChanges();
  for (const EscCase& c : cases) {
    SCOPED_TRACE(c.name);
    changes.clear();
    CaseSession run(files);
    ScreenRecorder& caseConsole = run.console;
    Session& caseSession = run.session;
    for (const Key key : c.polled) caseConsole.PushPolledKey(key);

    SortEntries(caseSession);

    EXPECT_EQ(YearBytes(), before);
    // This holds for the last case too, so the third poll comes before even a scratch file is
    // created.
    EXPECT_TRUE(changes.empty());
    EXPECT_NE(Cells(caseConsole.Row(20), 37, 7), " DONE! ");
    EXPECT_EQ(caseConsole.Bells(), 0);
    EXPECT_EQ(caseConsole.Pauses(), 0);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

TEST_F(SortEntriesTest, OtherPolledKeysAreThrownAway) {
  WriteEntries(Unsorted());
  // One key for each of the three polls. None may remain queued, or it would reach whatever reads
  // a key after the sort.
  for (const Key key : {Key{'x'}, Key{keys::kEnter}, Key{keys::kF1}}) console.PushPolledKey(key);

  SortEntries(session);

  EXPECT_EQ(Notes(), (std::vector<std::string>{"april", "march", "february", "january"}));
  EXPECT_EQ(DoneText(), " DONE! ");
  EXPECT_EQ(console.PendingKeys(), 0u);
}

struct FailureCase {
  std::string name;
  FileOp failingOp;
  int failure;
  std::string expectedText;
};

TEST_F(SortEntriesTest, AFailedWriteShowsTheErrorAndKeepsTheFile) {
  const std::vector<FailureCase> cases = {
      {"disk full while writing", FileOp::kWrite, failures::kDiskFull, "Error  61 Disk full"},
      {"scratch cannot be made", FileOp::kCreate, failures::kPathFileAccessError,
       "Error  75 Path/File access error"},
      {"flush fails", FileOp::kFlush, failures::kDeviceIoError, "Error  57 Device I/O error"},
      {"rename refused", FileOp::kRename, failures::kPermissionDenied,
       "Error  70 Permission denied"},
  };
  WriteEntries(Unsorted());
  const std::string before = YearBytes();
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The hook throws for one kind of operation only, so the removal of a scratch file still works
    // after a failed flush or rename.
    files.SetFaultHook([&c](FileOp op, const std::filesystem::path&) {
      if (op == c.failingOp) throw Failure(c.failure);
    });
    CaseSession run(files);
    ScreenRecorder& caseConsole = run.console;
    Session& caseSession = run.session;
    // The error message waits for this key; the screen before read 0 is therefore the message
    // itself.
    caseConsole.PushKey(' ');

    SortEntries(caseSession);

    EXPECT_NE(caseConsole.RowBefore(0, 12).find(c.expectedText), std::string::npos)
        << caseConsole.LastScreen();
    EXPECT_EQ(caseConsole.PendingKeys(), 0u);
    EXPECT_EQ(caseConsole.Bells(), 0);
    EXPECT_NE(Cells(caseConsole.Row(20), 37, 7), " DONE! ");
    // The hook refers to an element of the local list of cases, while files belongs to the fixture
    // and lives longer, so it is taken off before the list goes.
    files.SetFaultHook(nullptr);
    EXPECT_EQ(YearBytes(), before);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

TEST_F(SortEntriesTest, AReadOnlyYearFileIsRefusedBeforeAnythingIsWritten) {
  WriteEntries(Unsorted());
  const std::string before = YearBytes();
  // On POSIX systems a rename over a file needs write permission for the folder, not for the file.
  // Replacing the file would not be stopped by this mode, so the sort has to refuse it before it
  // starts.
  std::filesystem::permissions(YearPath(), std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
  WatchChanges();
  console.PushKey(' ');

  SortEntries(session);

  EXPECT_NE(console.RowBefore(0, 12).find("Error  75 Path/File access error"), std::string::npos)
      << console.LastScreen();
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(YearBytes(), before);
  EXPECT_TRUE(ScratchFilesLeft().empty());
  EXPECT_NE(DoneText(), " DONE! ");
}

TEST_F(SortEntriesTest, KeepsTheModeAndSpellingOfTheReplacedFile) {
  WriteEntries(Unsorted());
  // The lower-case name and the owner-only mode both differ from what a newly made 2026LWK.DAT
  // would normally have, so they survive only if the sort takes them over from the file it
  // replaces.
  std::filesystem::rename(YearPath(), dir / "2026lwk.dat");
  std::filesystem::permissions(dir / "2026lwk.dat", std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write);

  SortEntries(session);

  ASSERT_TRUE(std::filesystem::exists(dir / "2026lwk.dat"));
  EXPECT_FALSE(std::filesystem::exists(dir / "2026LWK.DAT"));
  EXPECT_EQ(
      std::filesystem::status(dir / "2026lwk.dat").permissions() & std::filesystem::perms::all,
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"april", "march", "february", "january"}));
}

}  // namespace
}  // namespace lw
