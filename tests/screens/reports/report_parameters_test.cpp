// The report parameters: the ways out of each question, the month checks with their
// beeps, the picker's pages and the selection it builds.
#include "screens/reports/report_parameters.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/report_golden.h"

namespace lw {
namespace {

class ReportParametersTest : public GoldenTest {
 protected:
  ReportParametersTest() {
    session.colors[ColorRole::kMainFg] = 15;
    session.colors[ColorRole::kMainBg] = 1;
    session.screens.browseTextFile = [this](Session&, const std::string& name, int) {
      reports.push_back(files.ReadWhole(name));
      // A run without a selection file yields an empty string here. Each report overwrites the
      // value, so it belongs to the latest one.
      selectionDuringReport = files.Exists("tempcats.$$$") ? files.ReadWhole("tempcats.$$$") : "";
    };
  }

  // Row `row` as it stood when the last key was read.
  std::string LastRow(int row) const { return console.RowBefore(console.KeysRead() - 1, row); }

  std::vector<std::string> reports;
  std::string selectionDuringReport;
};

TEST_F(ReportParametersTest, EscAtEachQuestionLeavesWithoutOutputOrScratchFile) {
  WriteNumberedCategories(3);
  WriteEntries({MakeEntry("01-02-26", "AA", -10000, "first")});
  // Each script stops one question further or takes another branch. In the second and third, the
  // first Esc only ends the picking and the last one leaves. In the fourth, x and q are refused at
  // the comma-delimited question, which goes on waiting for Esc.
  const std::vector<std::vector<Key>> scripts = {
      {keys::kEsc},
      {'S', keys::kEnter, keys::kEsc, '1', keys::kEnter, '2', keys::kEnter, keys::kEsc},
      {'S', keys::kEnter, keys::kEsc, '1', keys::kEnter, '2', keys::kEnter, 'N', keys::kEsc},
      {'A', '1', keys::kEnter, '2', keys::kEnter, 'x', 'q', keys::kEsc},
  };
  for (const std::vector<Key>& script : scripts) {
    for (const Key key : script) console.PushKey(key);
    ReportParameters(session);
    EXPECT_EQ(console.PendingKeys(), 0u);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
  EXPECT_TRUE(reports.empty());
  // Two directory entries are the category file and the year file written above, so any output
  // file would raise the count.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
}

TEST_F(ReportParametersTest, TheFirstQuestionsStandInTheirBoxes) {
  WriteNumberedCategories(3);
  // The q is refused, so reads 0 and 1 both find the first question on screen. The closing Esc is
  // read with all the boxes still standing, which is what LastRow looks at.
  console.PushKeys({'q', 'A', '1', keys::kEnter, '2', keys::kEnter, keys::kEsc});
  ReportParameters(session);
  EXPECT_EQ(Cells(console.RowBefore(0, 3), 1, 35), "│ (A)ll categories, or (S)elect ? │");
  EXPECT_EQ(Cells(console.RowBefore(1, 3), 1, 35), "│ (A)ll categories, or (S)elect ? │");
  EXPECT_EQ(Cells(LastRow(6), 1, 35), "│ * All Categories are Selected * │");
  EXPECT_EQ(Cells(LastRow(9), 1, 35), "│  Begin with month number 01     │");
  EXPECT_EQ(Cells(LastRow(12), 1, 35), "│  ...through month number 02     │");
  EXPECT_EQ(Cells(LastRow(15), 1, 35), "│  Comma-delimited file? (y/N)?   │");
  EXPECT_EQ(Cells(LastRow(1), 1, 40), " <ESC>│   │ Specify report parameters...");
}

struct MonthCase {
  std::vector<std::string> typed;  // one text per month field asked, in order
  int bells;
  std::string period;  // the report's period line
};

TEST_F(ReportParametersTest, MonthsAreCheckedWithABeepAndAskedAgain) {
  WriteNumberedCategories(1);
  // An unusable start month is asked again by itself: 0 and an empty field cost two beeps before 2
  // is taken. A bad end month sends the user back to the start, so 5, 4 beeps once and then 4, 5
  // gives 04 through 05. Starting at 12 leaves no choice of end, so that field is not asked.
  const std::vector<MonthCase> cases = {
      {{"1", "3"}, 0, "For the period 01/26 through 03/26, inclusive."},
      {{"01", "11"}, 0, "For the period 01/26 through 11/26, inclusive."},
      {{"0", "", "2", "2"}, 2, "For the period 02/26 through 02/26, inclusive."},
      {{"13", "-1", "9", "12"}, 2, "For the period 09/26 through 12/26, inclusive."},
      {{"5", "4", "4", "5"}, 1, "For the period 04/26 through 05/26, inclusive."},
      {{"5", "13", "3", "3"}, 1, "For the period 03/26 through 03/26, inclusive."},
      {{"12"}, 0, "For the period 12/26 through 12/26, inclusive."},
      {{"1.", "12"}, 0, "For the period 01/26 through 12/26, inclusive."},
  };
  for (const MonthCase& c : cases) {
    reports.clear();
    // The console counts beeps across all the cases, so only the difference belongs to this one.
    const int bellsBefore = console.Bells();
    console.PushKey('A');
    for (const std::string& text : c.typed) {
      console.Type(text);
      console.PushKey(keys::kEnter);
    }
    console.PushKeys({'N', 'S', 'N'});
    ReportParameters(session);
    ASSERT_EQ(reports.size(), 1u) << c.typed.front();
    EXPECT_EQ(console.Bells() - bellsBefore, c.bells) << c.typed.front();
    // The comparison starts at the first "For" in the report. If there is none, substr is given
    // npos and throws, which fails the test as well.
    EXPECT_EQ(reports[0].substr(reports[0].find("For"), c.period.size()), c.period);
    EXPECT_EQ(console.PendingKeys(), 0u);
  }
}

// A page holds 18 categories but moves by 17, so the last row of one page tops the next. From 1
// the top goes to 18, then to 23 instead of 35, because 40 - 17 is the last top that fills the
// page. One page back from 23 gives 6.
TEST_F(ReportParametersTest, ThePickerPagesBySeventeenAndEnterBelowTheLastStartsAgain) {
  WriteNumberedCategories(40);
  // Each pick starts on the first page.
  console.PushKeys({'S', keys::kPgDn, keys::kEnter,                       // 18 tops page two
                    keys::kPgDn, keys::kPgDn, keys::kEnter,               // the last page: 23 to 40
                    keys::kPgDn, keys::kPgDn, keys::kPgUp, keys::kEnter,  // back by 17: 6
                    keys::kEsc, '1', keys::kEnter, '1', keys::kEnter, keys::kEsc});
  ReportParameters(session);
  // Read 0 is the first question, read 1 the picker's first page and read 2 the page after PgDn.
  // The picker's columns cut the names, so "Category 01" shows as "Category 0".
  EXPECT_EQ(Cells(console.RowBefore(1, 3), 61, 20), "║  SELECT Category ║");
  EXPECT_EQ(Cells(console.RowBefore(1, 4), 61, 20), "║ ► AA Category 0  ║");
  EXPECT_EQ(Cells(console.RowBefore(1, 22), 61, 20), "║  (MORE...)       ║");
  EXPECT_EQ(Cells(console.RowBefore(2, 4), 61, 20), "║ ► AR Category 1  ║");
  // Row 21 is the page's eighteenth: 18 + 17 = 35, whose code is BI.
  EXPECT_EQ(Cells(console.RowBefore(2, 21), 61, 20), "║   BI Category 3  ║");
  EXPECT_EQ(Cells(console.RowBefore(2, 22), 61, 20), "║                  ║");
  // The selection list keeps the order of picking, not that of the category file: 18, 23, then 6.
  EXPECT_EQ(Cells(LastRow(5), 37, 23), "│ AR Category 18      │");
  EXPECT_EQ(Cells(LastRow(6), 37, 23), "│ AW Category 23      │");
  EXPECT_EQ(Cells(LastRow(7), 37, 23), "│ AF Category 06      │");
  EXPECT_EQ(Cells(LastRow(3), 37, 23), "│     Selected        │");
}

TEST_F(ReportParametersTest, EnterOnAnEmptyRowBelowTheLastCategoryGoesBackToTheFirstPage) {
  WriteNumberedCategories(3);
  // Four Downs put the pointer on the fifth row, two below the last of three categories, so Enter
  // there picks nothing. The next Down and Enter count from the first row again and pick category
  // 2.
  console.PushKeys({'S', keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kEnter,
                    keys::kDown, keys::kEnter, keys::kEsc, '1', keys::kEnter, '1', keys::kEnter,
                    keys::kEsc});
  ReportParameters(session);
  EXPECT_EQ(Cells(LastRow(5), 37, 23), "│ AB Category 02      │");
  // The row under the single pick is blank, which shows that the first Enter added no empty entry.
  EXPECT_EQ(Cells(LastRow(6), 37, 23), "│                     │");
}

TEST_F(ReportParametersTest, PicksPastTheScreenAreKeptAndTheListShowsTheLastOnes) {
  WriteNumberedCategories(20);
  WriteEntries({MakeEntry("01-02-26", "AA", -10000, "first")});
  console.PushKey('S');
  // Records 19 and 20 stand on the last page, 3 to 20, on its last two rows.
  for (int k = 0; k < 20; ++k) {
    if (k >= 18) console.PushKey(keys::kPgDn);
    // Every pick starts from the first page, so record k + 1 needs k Downs. After PgDn the top is
    // record 3: for k = 18, 16 Downs reach 19, and for k = 19, 17 Downs reach 20.
    for (int i = 0; i < (k < 18 ? k : k - 2); ++i) console.PushKey(keys::kDown);
    console.PushKey(keys::kEnter);
  }
  console.PushKeys({keys::kEsc, '1', keys::kEnter, '1', keys::kEnter, 'N', 'S', 'N'});
  ReportParameters(session);
  // Esc and the seven keys after it are the last eight reads, so this index is the read of Esc,
  // with all 20 picks made.
  const std::size_t lastPick = console.KeysRead() - 8;  // the Esc that ends the picking
  // Rows 5 to 22 have room for 18 picks, so after 20 the list has moved on by two and begins with
  // the third.
  EXPECT_EQ(Cells(console.RowBefore(lastPick, 5), 39, 19), "AC Category 03     ");
  EXPECT_EQ(Cells(console.RowBefore(lastPick, 22), 39, 19), "AT Category 20     ");
  EXPECT_EQ(Cells(console.RowBefore(lastPick, 23), 37, 23), "└─────────────────────┘");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(selectionDuringReport.size(), 20u * CategoryRecord::kSize);
  EXPECT_EQ(selectionDuringReport.substr(0, 18), EncodeCategory(NumberedCategory(1)));
  // Records are 18 bytes each, so the twentieth starts at byte 342. Together with the size check
  // this shows that the picks no longer on screen still reach the file.
  EXPECT_EQ(selectionDuringReport.substr(19 * 18), EncodeCategory(NumberedCategory(20)));
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

// A selection file that cannot be written ends in the error box, with no report shown
// and no file left.
TEST_F(ReportParametersTest, ARunThatCannotGoOnShowsTheErrorBox) {
  WriteNumberedCategories(2);
  // No such directory exists, so the selection file cannot be created there.
  session.book.scratchPath = "missing/";
  // The failure comes right after S, before any category is picked. The blank is the key read
  // while the error box stands, which is why LastRow finds the message.
  console.PushKeys({'S', ' '});
  ReportParameters(session);
  EXPECT_EQ(Trimmed(Cells(LastRow(12), 13, 55)), "Error  76 Path not found");
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_TRUE(ScratchFilesLeft().empty());
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);  // the categories
}

}  // namespace
}  // namespace lw
