// The entry and category lines that the main screen shares with the category screens,
// and the sum of a year file.
#include "screens/main/entry_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "support/main_screen_fixture.h"

namespace lw {
namespace {

using EntryLinesTest = MainScreenTest;

// The same record goes to the year file and to a scratch file, and each is listed by name. The
// year file's note is cut to 24 characters, while the scratch copy shows all 40.
TEST_F(EntryLinesTest, ScratchCopiesShowTheWholeNoteTheYearFileTwentyFour) {
  const EntryRecord entry =
      MakeEntry("12-20-26", "FD", -10000, "Forty characters of note, every one kept");
  WriteEntries({entry});
  WriteBytes(dir / "tempcont.$$$", EncodeEntry(entry));
  struct Case {
    std::string fileName;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"2026LWK.DAT", "Forty characters of note" + std::string(16, ' ')},
      {"tempcont.$$$", "Forty characters of note, every one kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    console.ClearScreen();
    int row = 3;
    int last = 1;
    ShowEntryLines(session, c.fileName, row, 5, 1, last);
    // The note starts 30 columns into a line that begins at 5. Reading 40 columns makes the blanks
    // behind a cut note count as well.
    EXPECT_EQ(console.Text(3, 35, 40), c.shown);
  }
}

// Amounts are held in ten-thousandths, so -125000 shows as 12.50, without a sign. The field has 13
// places, which 99,999,999.99 just fills. 123,456,789.00 gets a % in front and takes 15, so the
// code and the note move two columns right.
TEST_F(EntryLinesTest, AnAmountTooWideForItsFieldPushesTheCodeAndNoteAlong) {
  struct Case {
    std::int64_t raw;
    std::string line;
  };
  const std::vector<Case> cases = {
      {-125000, "12-20-26 $         12.50  FD  Groceries"},
      {999999999900, "12-20-26 $ 99,999,999.99  FD  Groceries"},
      {1234567890000, "12-20-26 $ %123,456,789.00  FD  Groceries"},
      {-98765432101234, "12-20-26 $ %9,876,543,210.12  FD  Groceries"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.raw));
    WriteEntries({MakeEntry("12-20-26", "FD", c.raw, "Groceries")});
    console.ClearScreen();
    int row = 3;
    int last = 1;
    ShowEntryLines(session, session.book.year.Entries(), row, 5, 1, last);
    // One column more than the line is read, so that leftover text right behind it would show.
    EXPECT_EQ(console.Text(3, 5, static_cast<int>(c.line.size()) + 1), c.line + " ");
    // The code's column comes from the expected line: 5 + 26 = 31 at the normal width, 33 behind
    // an amount of 15 places. The note starts four columns further on, back in the main colour.
    const int codeColumn = 5 + static_cast<int>(c.line.find("FD"));
    EXPECT_EQ(console.Fg(3, codeColumn), session.Color(ColorRole::kPrimaryHighlight));
    EXPECT_EQ(console.Fg(3, codeColumn + 4), session.Color(ColorRole::kMainFg));
  }
}

// Both `row` and `last` are changed by the call. With 4 entries, first 2 and last 10 give last 4
// and three lines, so row goes from 5 to 8. First 5 lies past the end: nothing is drawn and row
// stays 5, but last still drops to 4.
TEST_F(EntryLinesTest, LowersLastToTheCountAndAdvancesTheRow) {
  WriteNumberedEntries(4);
  struct Case {
    int first;
    int last;
    int lastAfter;
    int rowAfter;
  };
  const std::vector<Case> cases = {
      {2, 10, 4, 8},
      {1, 3, 3, 8},
      {5, 9, 4, 5},
      {4, 4, 4, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("first " + std::to_string(c.first) + " last " + std::to_string(c.last));
    console.ClearScreen();
    int row = 5;
    int last = c.last;
    ShowEntryLines(session, session.book.year.Entries(), row, 5, c.first, last);
    EXPECT_EQ(last, c.lastAfter);
    EXPECT_EQ(row, c.rowAfter);
    if (c.rowAfter > 5) {
      EXPECT_EQ(console.Text(5, 35, 7), "Entry " + std::to_string(c.first));
    }
    EXPECT_EQ(console.Text(c.rowAfter, 5, 54), std::string(54, ' '));
  }
}

// First is 32767 and last 32787, which a signed 16-bit counter cannot hold. Last must still come
// down to the count of 3, and with first beyond it no line is drawn.
TEST_F(EntryLinesTest, LinesNearTheLargestRecordNumberDoNotOverflow) {
  WriteNumberedEntries(3);
  int row = 3;
  int last = std::numeric_limits<std::int16_t>::max() + 20;
  ShowEntryLines(session, session.book.year.Entries(), row, 5,
                 std::numeric_limits<std::int16_t>::max(), last);
  EXPECT_EQ(last, 3);
  EXPECT_EQ(row, 3);
}

// First is raised to 1 and last lowered to the count; an empty file gives 1 and 0, which means no
// line and an unchanged row. The mark goes with a list that starts at the first category of more
// than 18, whatever last is: {19, 1, 5} has it, {25, 2, 19} does not, though six categories
// follow.
TEST_F(EntryLinesTest, CategoryLinesKeepToTheFileAndMarkMore) {
  struct Case {
    int categories;
    int first;
    int last;
    int firstAfter;
    int lastAfter;
    bool more;
  };
  const std::vector<Case> cases = {
      {25, -3, 18, 1, 18, true}, {25, 0, 40, 1, 25, true}, {25, 2, 19, 2, 19, false},
      {18, 1, 18, 1, 18, false}, {19, 1, 5, 1, 5, true},   {0, 1, 18, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.categories) + " categories, first " + std::to_string(c.first));
    WriteNumberedCategories(c.categories);
    console.ClearScreen();
    int row = 4;
    int first = c.first;
    int last = c.last;
    ShowCategoryLines(session, session.book.year.Categories(), row, 64, first, last);
    EXPECT_EQ(first, c.firstAfter);
    EXPECT_EQ(last, c.lastAfter);
    EXPECT_EQ(row, 4 + c.lastAfter - c.firstAfter + 1);
    if (c.lastAfter >= c.firstAfter) {
      EXPECT_EQ(console.Text(4, 64, 13), CategoryLine(NumberedCategory(c.firstAfter)));
    }
    // The mark has a fixed place on row 22, below the 18 lines of rows 4 to 21. In the case that
    // lists all 25 it must win over the line that falls on that row.
    EXPECT_EQ(console.Text(22, 63, 16), c.more ? " (MORE...)      " : std::string(16, ' '));
  }
}

// A record has 58 bytes, with its amount in eight little-endian bytes from offset 10. The tail's
// 10 27 and six zero bytes therefore read as 10000, and 50000 + 10000 gives 60000.
TEST_F(EntryLinesTest, SumAddsEverySignedAmountAndCountsAPartialRecord) {
  struct Case {
    std::vector<std::int64_t> amounts;
    std::string tail;  // bytes after the whole records
    std::int64_t total;
  };
  std::vector<Case> cases = {
      {{}, "", 0},
      {{-125000, 0, 300000}, "", 175000},
      // 29 extra bytes: half a record, rounded to even (2 records of 87 bytes count 2).
      {{50000},
       std::string("12-20-26AA") + std::string("\x10\x27", 2) + std::string(17, '\0'),
       60000},
      // Fewer than half a record is not counted.
      {{50000}, std::string(28, '\x7f'), 50000},
  };
  // A year read in slices: the partial record after the last slice still counts.
  Case manySlices{{}, cases[2].tail, 10000};
  // The count must stay odd: 2049.5 records round to the even 2050 and take the tail in, while
  // 2048.5 would round to 2048 and drop it. The total starts at the tail's 10000 and ends at
  // 2110225.
  for (std::int64_t raw = 1; raw <= 2049; ++raw) {
    manySlices.amounts.push_back(raw);
    manySlices.total += raw;
  }
  cases.push_back(manySlices);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.amounts.size()) + " records, tail " +
                 std::to_string(c.tail.size()));
    std::string bytes;
    for (std::int64_t raw : c.amounts) bytes += EncodeEntry(MakeEntry("12-20-26", "AA", raw, ""));
    WriteBytes(YearPath(), bytes + c.tail);
    EXPECT_EQ(SumAmounts(session, session.book.year.Entries()), Money::FromRaw(c.total));
  }
}

// In the cases without a total, a plain 64-bit sum would wrap to a number that looks valid: kLeast
// twice gives 0, and kMost five times gives kMost - 4.
TEST_F(EntryLinesTest, SumHasNoTotalExactlyWhenTheTrueSumPassesTheRange) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  struct Case {
    std::vector<std::int64_t> amounts;
    std::optional<std::int64_t> total;
  };
  const std::vector<Case> cases = {
      {{kMost, 1}, std::nullopt},
      {{kLeast, -1}, std::nullopt},
      {{kLeast, kLeast}, std::nullopt},
      {{kMost, kMost, kMost, kMost, kMost}, std::nullopt},
      // Partial sums that pass the range on the way do not count against the total.
      {{kMost, 1, -1}, kMost},
      {{kMost, kMost, kLeast, kLeast}, -2},
      {{kLeast, -1, 1}, kLeast},
  };
  for (const Case& c : cases) {
    // The case number comes from the element's address, so the loop must go by reference and not
    // by copy.
    SCOPED_TRACE("case " + std::to_string(&c - cases.data()));
    std::vector<EntryRecord> entries;
    for (std::int64_t raw : c.amounts) entries.push_back(MakeEntry("12-20-26", "AA", raw, ""));
    WriteEntries(entries);
    const std::optional<Money> total = SumAmounts(session, session.book.year.Entries());
    // An ASSERT, so that a missing total is never read below.
    ASSERT_EQ(total.has_value(), c.total.has_value());
    if (c.total) {
      EXPECT_EQ(total->raw, *c.total);
    }
  }
}

// A page is 20 entries. Down from 1-20 of 25 would reach 40, so the page is pulled back to end at
// 25 and start at 25 - 19 = 6, with a bell; a full step to 21-40 of 40 is silent. From 32760 a
// full step would be 32780, past the largest 16-bit number.
TEST_F(EntryLinesTest, PagingStepsByTwentyAndBellsAtTheEnds) {
  struct Case {
    bool down;
    int first;
    int last;
    int count;
    int firstAfter;
    int lastAfter;
    bool bell;
  };
  const std::vector<Case> cases = {
      {true, 1, 20, 40, 21, 40, false},
      {true, 1, 20, 25, 6, 25, true},
      {true, 1, 3, 3, 1, 3, true},
      {true, 1, 0, 0, 1, 0, true},
      {true, 32741, 32760, 32767, 32748, 32767, true},
      {false, 21, 40, 0, 1, 20, false},
      {false, 6, 25, 0, 1, 20, true},
      {false, 1, 20, 0, 1, 20, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.down ? "down from " : "up from ") + std::to_string(c.first));
    const int bells = console.Bells();
    int first = c.first;
    int last = c.last;
    if (c.down) {
      PageDown(session, first, last, c.count);
    } else {
      // PageUp is given no count, so it can leave last past the end of a short year;
      // ShowEntryLines lowers it when it draws.
      PageUp(session, first, last);
    }
    EXPECT_EQ(first, c.firstAfter);
    EXPECT_EQ(last, c.lastAfter);
    EXPECT_EQ(console.Bells() - bells, c.bell ? 1 : 0);
  }
}

}  // namespace
}  // namespace lw
