// The import screen: the plan shown in the browser, Y alone writing it in order, the rules
// file remembered, and statements refused, already imported or too large for the year
// leaving every file as it was.
#include "screens/tools/statement_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/blanks.h"
#include "book/remembered_rules_file.h"
#include "screens/main/screen_table.h"
#include "support/category_fixture.h"
#include "support/writer_cases.h"

namespace lw {
namespace {

// Two rows the year lacks, one it has, one of another year and one whose amount does not
// read.
constexpr const char* kStatement =
    "Date,Description,Amount\n"
    "2026-02-01,Salary February,\"1,500.00\"\n"
    "2026-01-05,Groceries at the market,-12.50\n"
    "2025-12-30,Old year row,-1.00\n"
    "2026-01-20,Bakery Smith,-3.20\n"
    "2026-03-01,Broken,abc\n";
constexpr const char* kRules = "salary SA\nbakery BK\n";

class ImportScreenTest : public CategoryTest {
 protected:
  ImportScreenTest() {
    InstallScreens(session);
    // Newest first, as the year keeps them.
    WriteEntries({MakeEntry("03-10-26", "SA", 90000, "March salary"),
                  MakeEntry("01-05-26", "FO", -125000, "Groceries at the market")});
    WriteCategories({MakeCategory("FO", "Food"), MakeCategory("SA", "Salary")});
    WriteBytes(dir / "stmt.csv", kStatement);
    WriteBytes(dir / "rules.txt", kRules);
  }

  // The statement's name, the rules file's name (typed over what is offered), FO from the
  // picker, Esc out of the plan, then `answer`.
  void Run(const std::string& rules, const std::vector<Key>& answer) {
    console.Type("stmt.csv");
    console.PushKey(keys::kEnter);
    console.Type(rules);
    console.PushKeys({keys::kEnter, keys::kEnter, keys::kEsc});
    for (const Key key : answer) console.PushKey(key);
    StatementImport(session);
    EXPECT_EQ(console.PendingKeys(), 0u) << console.LastScreen();
  }

  // The key read that leaves the browser: after the two names, their Enters and the pick.
  std::size_t BrowserRead(const std::string& rules) const {
    return std::string("stmt.csv").size() + rules.size() + 3;
  }

  std::string Row(std::size_t read, int row) const {
    return TrimTrailingBlanks(console.RowBefore(read, row));
  }
};

TEST_F(ImportScreenTest, ThePlanIsShownAndYAddsItsEntriesInOrder) {
  Run("rules.txt", {'y'});
  const std::size_t browser = BrowserRead("rules.txt");
  const std::vector<std::string> page = {
      "Import of stmt.csv into 2026",
      "2 entries to add, 1 entry already there, 2 rows left out",
      "",
      "To add:",
      "  02-01-26  SA Salary          1,500.00 Salary February",
      "  01-20-26  BK bakery             -3.20 Bakery Smith",
      "",
      "Already there, left out:",
      "  01-05-26  FO Food              -12.50 Groceries at the market",
      "",
      "Rows that do not read, left out:",
      "  line 6: the amount \"abc\" does not read",
      "",
      "Rows of other years, left out (F9 on the main screen opens a year):",
      "  1 row of 2025",
      "",
      "New categories:",
      "  BK bakery",
      "",
      "On leaving this list, Y adds the 2 entries; the 2 rows left out stay out.",
  };
  for (std::size_t i = 0; i < page.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    EXPECT_EQ(Row(browser, static_cast<int>(i + 1)), page[i]);
  }
  // The question names the rows left out.
  const std::size_t question = browser + 1;
  EXPECT_EQ(TrimBlanks(Cells(console.RowBefore(question, 12), 13, 55)),
            "Add 2 entries to 2026? (Y/n)");
  EXPECT_EQ(TrimBlanks(Cells(console.RowBefore(question, 13), 13, 55)),
            "The 2 rows that do not go in are left out.");
  EXPECT_EQ(Notes(), (std::vector<std::string>{"March salary", "Salary February", "Bakery Smith",
                                               "Groceries at the market"}));
  EXPECT_EQ(EntryCodes(), (std::vector<std::string>{"SA", "SA", "BK", "FO"}));
  EXPECT_EQ(CategoriesOnDisk(), (std::vector<std::string>{"BK bakery", "FO Food", "SA Salary"}));
  EXPECT_EQ(ScratchFilesLeft(), std::vector<std::string>{});
}

// Only Y writes: N, Esc, Enter and any other key leave the year's files as they were.
TEST_F(ImportScreenTest, AnyAnswerButYWritesNothing) {
  const Folder before = ReadFolder(dir);
  for (const Key answer : {Key('n'), Key('N'), keys::kEsc, keys::kEnter, Key('x')}) {
    SCOPED_TRACE("answer " + std::to_string(answer));
    Run("", {answer});
    EXPECT_EQ(ReadFolder(dir), before);
  }
}

TEST_F(ImportScreenTest, TheRulesFileIsOfferedAgainOnTheNextRun) {
  Run("rules.txt", {'n'});
  EXPECT_EQ(RememberedRulesFile(book), "rules.txt");
  // Taken as offered: the plan gives its rows the rules' categories again.
  const std::size_t offered = console.KeysRead() + std::string("stmt.csv").size() + 1;
  Run("", {'y'});
  EXPECT_EQ(Cells(console.RowBefore(offered, 8), 8, 9), "rules.txt");
  EXPECT_EQ(EntryCodes(), (std::vector<std::string>{"SA", "SA", "BK", "FO"}));
  // Blanked, it means no rules file: every row takes the picked category, the first of the
  // list, and no rules file is offered next.
  WriteEntries({});
  console.Type("stmt.csv");
  console.PushKey(keys::kEnter);
  for (int i = 0; i < 9; ++i) console.PushKey(keys::kDel);
  console.PushKeys({keys::kEnter, keys::kEnter, keys::kEsc, 'y'});
  StatementImport(session);
  EXPECT_EQ(console.PendingKeys(), 0u) << console.LastScreen();
  EXPECT_EQ(RememberedRulesFile(book), "");
  EXPECT_EQ(EntryCodes(), (std::vector<std::string>{"BK", "BK", "BK"}));
}

// What cannot be read at all is refused in a box that names the file and the line, before
// anything is written.
TEST_F(ImportScreenTest, ARefusedStatementOrRulesFileWritesNothing) {
  WriteBytes(dir / "binary.csv", std::string("Date,Amount\n\x01\x02\x00\x03", 16));
  WriteBytes(dir / "quotes.csv", "Date,Description,Amount\n2026-01-05,\"open,-1\n");
  WriteBytes(dir / "badrules.txt", "salary SA\njust-a-pattern\n");
  WriteBytes(dir / "note.xml", "<?xml version=\"1.0\"?>\n<note>not a statement</note>\n");
  std::filesystem::create_directory(dir / "folder.csv");
  struct Case {
    std::string statement;
    std::string rules;
    std::string shown;  // the start of the box's first line
  };
  const std::vector<Case> cases = {
      {"missing.csv", "", "missing.csv: cannot read"},
      {"folder.csv", "", "folder.csv: not a plain file"},
      {"binary.csv", "", "binary.csv line 2:"},
      {"quotes.csv", "", "quotes.csv line 2:"},
      // Any kind of statement is read, so a file of none is refused as such.
      {"note.xml", "", "note.xml: not a statement of a kind"},
      {"stmt.csv", "badrules.txt", "badrules.txt line 2:"},
  };
  const Folder before = ReadFolder(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statement + " " + c.rules);
    const std::size_t reads = console.KeysRead();
    console.Type(c.statement);
    console.PushKey(keys::kEnter);
    console.Type(c.rules);
    console.PushKey(keys::kEnter);
    // The pick, unless the rules file is refused first; then the box's key.
    if (c.rules.empty()) console.PushKey(keys::kEnter);
    console.PushKey(' ');
    StatementImport(session);
    EXPECT_EQ(console.PendingKeys(), 0u) << console.LastScreen();
    const std::size_t box = console.KeysRead() - 1;
    ASSERT_GT(box, reads);
    EXPECT_EQ(Cells(console.RowBefore(box, 11), 10, static_cast<int>(c.shown.size())), c.shown)
        << console.LastScreen();
    EXPECT_EQ(Cells(console.RowBefore(box, 14), 10, 21), "Nothing was imported.");
    EXPECT_EQ(ReadFolder(dir), before);
  }
}

// A statement imported again adds nothing: that is said, and nothing is asked.
TEST_F(ImportScreenTest, AStatementImportedAgainAddsNothingAndAsksNothing) {
  Run("rules.txt", {'y'});
  const Folder imported = ReadFolder(dir);
  Run("rules.txt", {' '});
  const std::size_t message = console.KeysRead() - 1;
  EXPECT_EQ(TrimBlanks(Cells(console.RowBefore(message, 12), 13, 55)),
            "Nothing to add: 3 already there, 2 left out");
  EXPECT_EQ(Row(message - 1, 15), "Nothing to add.");
  EXPECT_EQ(ReadFolder(dir), imported);
}

TEST_F(ImportScreenTest, AYearTheEntriesWouldOverfillIsRefusedBeforeThePlan) {
  WriteFullYear();
  const Folder before = ReadFolder(dir);
  console.Type("stmt.csv");
  console.PushKey(keys::kEnter);
  console.PushKeys({keys::kEnter, keys::kEnter, ' '});
  StatementImport(session);
  EXPECT_EQ(console.PendingKeys(), 0u) << console.LastScreen();
  EXPECT_EQ(TrimBlanks(Cells(console.RowBefore(console.KeysRead() - 1, 12), 13, 55)),
            "2026 would hold 32770 entries, over 32767: none added");
  EXPECT_EQ(ReadFolder(dir), before);
}

}  // namespace
}  // namespace lw
