// The budget screen: its lines and bars for a small year, the months it covers, and the
// budgets it adds, changes and removes, read back from the budget file.
#include "screens/reports/budget_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "book/blanks.h"
#include "book/budget_file.h"
#include "book/settings_file.h"
#include "book/year_files.h"
#include "screens/main/extras_menu.h"
#include "screens/main/screen_table.h"
#include "screens/reports/yearly_screen.h"
#include "support/category_fixture.h"
#include "support/writer_cases.h"

namespace lw {
namespace {

constexpr int kFirstLine = 4;
constexpr int kBarColumn = 67;
constexpr std::int64_t kUnit = Money::kScale;

BudgetRecord Monthly(const std::string& code, std::vector<std::int64_t> units) {
  BudgetRecord budget{code, {}};
  for (std::size_t m = 0; m < units.size(); ++m)
    budget.months[m] = Money::FromRaw(units[m] * kUnit);
  return budget;
}

// Monthly budgets in whole units, every month the same.
BudgetRecord EveryMonth(const std::string& code, std::int64_t units) {
  return Monthly(code, std::vector<std::int64_t>(12, units));
}

// March 2026: January to March by default. Food stays inside its budget, groceries run
// over it, the salary is short of what is expected; travel has entries and no budget.
class BudgetScreenTest : public CategoryTest {
 protected:
  BudgetScreenTest() {
    console.SetToday({3, 10, 2026});
    WriteCategories({MakeCategory("FO", "Food"), MakeCategory("GR", "Groceries"),
                     MakeCategory("SA", "Salary"), MakeCategory("TR", "Travel")});
    WriteEntries({MakeEntry("04-02-26", "FO", -999 * kUnit, "april, not counted"),
                  MakeEntry("03-05-26", "FO", -150 * kUnit, "food"),
                  MakeEntry("03-01-26", "GR", -350 * kUnit, "groceries"),
                  MakeEntry("02-20-26", "TR", -40 * kUnit, "train"),
                  MakeEntry("02-01-26", "SA", 1500 * kUnit, "salary"),
                  MakeEntry("01-10-26", "FO", -100 * kUnit, "food")});
    WriteBudgets({EveryMonth("FO", -100), EveryMonth("GR", -100), Monthly("SA", {1000, 1000})});
  }

  void WriteBudgets(const std::vector<BudgetRecord>& budgets) {
    std::string bytes;
    for (const BudgetRecord& budget : budgets) bytes += EncodeBudget(budget);
    WriteBytes(dir / "2026BUDG.DAT", bytes);
  }

  // The keys, then Esc to leave.
  void Run(const std::vector<Key>& keys) {
    PushAll(keys);
    console.PushKey(keys::kEsc);
    BudgetScreen(session);
    EXPECT_EQ(console.PendingKeys(), 0u) << console.LastScreen();
  }

  std::string Line(int row) const { return TrimTrailingBlanks(Cells(console.Row(row), 2, 63)); }
  std::string LineBefore(std::size_t read, int row) const {
    return TrimTrailingBlanks(Cells(console.RowBefore(read, row), 2, 63));
  }

  // Each budget on disk as its code and twelve monthly amounts in whole units.
  std::vector<std::string> BudgetsOnDisk() const {
    std::vector<std::string> out;
    for (const BudgetRecord& budget : ReadBudgets(book)) {
      std::string text = budget.code;
      for (const Money month : budget.months) text += " " + std::to_string(month.raw / kUnit);
      out.push_back(text);
    }
    return out;
  }
};

TEST_F(BudgetScreenTest, TheLinesShowTheNumbersOfTheMonthsAndTheTotals) {
  Run({});
  EXPECT_EQ(TrimTrailingBlanks(Cells(console.Row(2), 2, 40)), "Budget 2026, January to March");
  const std::vector<std::string> lines = {
      "FO Food                  -300.00      -250.00        50.00  83%",
      "GR Groceries             -300.00      -350.00       -50.00 117%",
      "SA Salary               2,000.00     1,500.00       500.00  75%",
      // Below the budgeted lines, without a budget.
      "TR Travel                              -40.00",
  };
  for (std::size_t k = 0; k < lines.size(); ++k) {
    EXPECT_EQ(Line(kFirstLine + static_cast<int>(k)), lines[k]);
  }
  EXPECT_EQ(Line(kFirstLine + 4), "");
  EXPECT_EQ(Line(22), "   Expenses              -600.00      -600.00         0.00 100%");
  EXPECT_EQ(Line(23), "   Income               2,000.00     1,500.00       500.00  75%");
  // The line without a budget is greyed; the others are in the main colours.
  EXPECT_EQ(console.Fg(kFirstLine + 3, 5), 8);
  EXPECT_EQ(console.Fg(kFirstLine, 5), session.Color(ColorRole::kMainFg));
}

// A half cell for each 5 percent, the budget's length ten cells: inside it in the Positive
// colour, past it in the Negative colour.
TEST_F(BudgetScreenTest, TheBarsAreScaledToTheBudgetAndColouredPastIt) {
  ASSERT_NE(session.Color(ColorRole::kPositive), session.Color(ColorRole::kNegative));
  Run({});
  // Food, 83%: 17 halves, all inside.
  EXPECT_EQ(Cells(console.Row(kFirstLine), kBarColumn, 14), "████████▌     ");
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(console.Fg(kFirstLine, kBarColumn + k), session.Color(ColorRole::kPositive)) << k;
  }
  // Groceries, 117%: 23 halves, the last three past the budget.
  EXPECT_EQ(Cells(console.Row(kFirstLine + 1), kBarColumn, 14), "███████████▌  ");
  EXPECT_EQ(console.Fg(kFirstLine + 1, kBarColumn + 9), session.Color(ColorRole::kPositive));
  EXPECT_EQ(console.Fg(kFirstLine + 1, kBarColumn + 10), session.Color(ColorRole::kNegative));
  EXPECT_EQ(console.Fg(kFirstLine + 1, kBarColumn + 11), session.Color(ColorRole::kNegative));
  // Without a budget, no bar.
  EXPECT_EQ(Cells(console.Row(kFirstLine + 3), kBarColumn, 14), std::string(14, ' '));
}

TEST_F(BudgetScreenTest, F2ShowsTheClocksMonthAloneAndBackAndF3AsksForARange) {
  Run({keys::kF2, keys::kF2, keys::kF3, '2', keys::kEnter, '2', keys::kEnter});
  EXPECT_EQ(TrimTrailingBlanks(Cells(console.RowBefore(1, 2), 2, 40)), "Budget 2026, March");
  EXPECT_EQ(LineBefore(1, kFirstLine),
            "FO Food                  -100.00      -150.00       -50.00 150%");
  // The salary has no budget in March: no share of it.
  EXPECT_EQ(LineBefore(1, kFirstLine + 2),
            "SA Salary                   0.00         0.00         0.00");
  EXPECT_EQ(TrimTrailingBlanks(Cells(console.RowBefore(2, 2), 2, 40)),
            "Budget 2026, January to March");
  EXPECT_EQ(TrimTrailingBlanks(Cells(console.Row(2), 2, 40)), "Budget 2026, February");
  EXPECT_EQ(Line(kFirstLine + 3), "TR Travel                              -40.00");
}

// Ins: the picker, expense or income, the amount, every month or one; each written at once.
TEST_F(BudgetScreenTest, InsAddsABudgetForEveryMonthOrForOne) {
  // Travel is the fourth category of the picker.
  Run(Keys(
      {{keys::kIns}, Downs(3), {keys::kEnter, 'e'}, Typed("40"), {keys::kEnter, keys::kEnter}}));
  EXPECT_EQ(BudgetsOnDisk(), (std::vector<std::string>{
                                 "FO -100 -100 -100 -100 -100 -100 -100 -100 -100 -100 -100 -100",
                                 "GR -100 -100 -100 -100 -100 -100 -100 -100 -100 -100 -100 -100",
                                 "SA 1000 1000 0 0 0 0 0 0 0 0 0 0",
                                 "TR -40 -40 -40 -40 -40 -40 -40 -40 -40 -40 -40 -40"}));
  // The screen shows it among the budgeted lines at once.
  EXPECT_EQ(Line(kFirstLine + 3),
            "TR Travel                -120.00       -40.00        80.00  33%");
  // Income in March alone, the month offered as the clock's.
  Run(Keys({{keys::kIns},
            Downs(2),
            {keys::kEnter, 'i'},
            Typed("1500"),
            {keys::kEnter, 'o', keys::kEnter}}));
  EXPECT_EQ(BudgetsOnDisk()[2], "SA 1000 1000 1500 0 0 0 0 0 0 0 0 0");
}

TEST_F(BudgetScreenTest, EnterOnALineChangesItsBudget) {
  // Groceries, the second line: 200 a month from now on, the amount offered typed over.
  Run(Keys({{keys::kDown, keys::kEnter, 'e'}, Typed("200"), {keys::kEnter, keys::kEnter}}));
  EXPECT_EQ(BudgetsOnDisk()[1], "GR -200 -200 -200 -200 -200 -200 -200 -200 -200 -200 -200 -200");
  // Travel, without a budget, takes one the same way, for February alone.
  Run(Keys({Downs(3),
            {keys::kEnter, 'e'},
            Typed("50"),
            {keys::kEnter, 'o', keys::kDel, '2', keys::kEnter}}));
  EXPECT_EQ(BudgetsOnDisk().back(), "TR 0 -50 0 0 0 0 0 0 0 0 0 0");
}

// A change the budget file cannot take is shown and writes nothing: an income month in an
// expense budget, and 0 for a budget that is not there.
TEST_F(BudgetScreenTest, ARefusedChangeIsShownAndWritesNothing) {
  const Folder before = ReadFolder(dir);
  Run(Keys({{keys::kEnter, 'i'}, {keys::kEnter, 'o', keys::kEnter, ' '}}));
  const std::size_t box = console.KeysRead() - 2;
  EXPECT_NE(console.RowBefore(box, 11).find("FO has an expense budget in other months"),
            std::string::npos)
      << console.LastScreen();
  EXPECT_EQ(ReadFolder(dir), before);
}

// Eleven digits in the amount's ten places: told on the amount's row inside the box, the
// row clean again when the amount is asked once more, nothing around the box covered.
TEST_F(BudgetScreenTest, AnAmountThatDoesNotFitIsToldInsideTheBoxAndCleared) {
  Run(Keys({{keys::kEnter, 'e'},
            Typed("12345678901"),
            {keys::kEnter, ' '},
            Typed("250"),
            {keys::kEnter, keys::kEnter}}));
  constexpr std::size_t kBeforeQuestions = 0;
  constexpr std::size_t kTold = 14;  // the key that clears the message
  constexpr std::size_t kAskedAgain = 15;
  EXPECT_EQ(TextBefore(kTold, 11, 11, 51),
            "  The amount does not fit: press a key" + std::string(13, ' '))
      << console.LastScreen();
  EXPECT_EQ(TextBefore(kAskedAgain, 11, 11, 51),
            "  Monthly amount:" + std::string(12, ' ') + "100" + std::string(19, ' '));
  // The box and its shadow take rows 8 to 14, columns 10 to 63.
  for (const std::size_t read : {kTold, kAskedAgain}) {
    for (int row = 1; row <= 25; ++row) {
      SCOPED_TRACE(testing::Message() << "read " << read << ", row " << row);
      if (row < 8 || row > 14) {
        EXPECT_EQ(console.RowBefore(read, row), console.RowBefore(kBeforeQuestions, row));
      } else {
        EXPECT_EQ(TextBefore(read, row, 1, 9), TextBefore(kBeforeQuestions, row, 1, 9));
        EXPECT_EQ(TextBefore(read, row, 64, 17), TextBefore(kBeforeQuestions, row, 64, 17));
      }
    }
  }
  EXPECT_EQ(BudgetsOnDisk()[0], "FO -250 -250 -250 -250 -250 -250 -250 -250 -250 -250 -250 -250");
}

TEST_F(BudgetScreenTest, DelRemovesABudgetOnlyOnYes) {
  const Folder before = ReadFolder(dir);
  for (const Key answer : {Key('n'), keys::kEnter, keys::kEsc, Key('x')}) {
    SCOPED_TRACE(answer);
    Run({keys::kDown, keys::kDel, answer});
    EXPECT_EQ(ReadFolder(dir), before);
  }
  EXPECT_EQ(TrimBlanks(Cells(console.RowBefore(console.KeysRead() - 2, 16), 13, 48)),
            "Remove the budget of GR Groceries? (N/y)");
  // Del on a line without a budget asks nothing.
  Run({keys::kDown, keys::kDown, keys::kDown, keys::kDel});
  EXPECT_EQ(ReadFolder(dir), before);
  Run({keys::kDown, keys::kDel, 'y'});
  EXPECT_EQ(BudgetsOnDisk(), (std::vector<std::string>{
                                 "FO -100 -100 -100 -100 -100 -100 -100 -100 -100 -100 -100 -100",
                                 "SA 1000 1000 0 0 0 0 0 0 0 0 0 0"}));
  // Groceries now stand with the greyed lines.
  EXPECT_EQ(Line(kFirstLine + 2), "GR Groceries                          -350.00");
}

TEST_F(BudgetScreenTest, LinesThatDoNotFitArePaged) {
  std::vector<CategoryRecord> categories;
  std::vector<BudgetRecord> budgets;
  for (int k = 1; k <= 20; ++k) {
    categories.push_back(NumberedCategory(k));
    budgets.push_back(EveryMonth(NumberedCategory(k).code, -k));
  }
  WriteCategories(categories);
  WriteBudgets(budgets);
  WriteEntries({});
  Run({keys::kPgDn, keys::kPgDn, keys::kPgUp});
  const auto label = [this](std::size_t read, int row) {
    return TrimTrailingBlanks(Cells(console.RowBefore(read, row), 2, 16));
  };
  EXPECT_EQ(Cells(console.RowBefore(0, 2), 64, 16), "lines 1-17 of 20");
  EXPECT_EQ(label(0, kFirstLine + 16), "AQ Category 17");
  EXPECT_EQ(label(1, kFirstLine), "AR Category 18");
  EXPECT_EQ(label(1, kFirstLine + 2), "AT Category 20");
  EXPECT_EQ(label(1, kFirstLine + 3), "");
  // The last page stays on PgDn.
  EXPECT_EQ(label(2, kFirstLine), "AR Category 18");
  EXPECT_EQ(TrimTrailingBlanks(Cells(console.Row(kFirstLine), 2, 16)), "AA Category 01");
}

TEST_F(BudgetScreenTest, ADamagedBudgetFileIsNamedAndLeftAsItIs) {
  WriteBytes(dir / "2026BUDG.DAT", "short");
  const Folder before = ReadFolder(dir);
  console.PushKey(' ');
  BudgetScreen(session);
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_NE(console.RowBefore(0, 11).find("2026BUDG.DAT"), std::string::npos)
      << console.LastScreen();
  EXPECT_EQ(ReadFolder(dir), before);
}

// March 2026 on the clock: January to March of 2026, but the whole of a past or a
// future year, and F2 there its March.
TEST_F(BudgetScreenTest, AnotherYearThanTheClocksShowsAllItsMonths) {
  struct Case {
    std::string year;
    std::string heading;
    std::string food;
  };
  const std::vector<Case> cases = {
      {"2026", "January to March",
       "FO Food                  -300.00      -250.00        50.00  83%"},
      {"2025", "January to December",
       "FO Food                -1,200.00    -1,249.00       -49.00 104%"},
      {"2027", "January to December",
       "FO Food                -1,200.00    -1,249.00       -49.00 104%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    // The year of the fixture under the other years' names.
    if (c.year != "2026") {
      for (const std::string name : {"LWK.DAT", "CATS.DAT", "BUDG.DAT"}) {
        std::filesystem::copy_file(dir / ("2026" + name), dir / (c.year + name));
      }
    }
    session.book.year = YearFiles(c.year);
    const std::size_t start = console.KeysRead();
    Run({keys::kF2, keys::kF2});
    EXPECT_EQ(TrimTrailingBlanks(Cells(console.RowBefore(start, 2), 2, 40)),
              "Budget " + c.year + ", " + c.heading);
    EXPECT_EQ(LineBefore(start, kFirstLine), c.food);
    EXPECT_EQ(TrimTrailingBlanks(Cells(console.RowBefore(start + 1, 2), 2, 40)),
              "Budget " + c.year + ", March");
    EXPECT_EQ(LineBefore(start + 1, kFirstLine),
              "FO Food                  -100.00      -150.00       -50.00 150%");
    EXPECT_EQ(TrimTrailingBlanks(Cells(console.RowBefore(start + 2, 2), 2, 40)),
              "Budget " + c.year + ", " + c.heading);
  }
}

// H on either screen: the lock's blank screen, the passcode, then the screen drawn again.
TEST_F(BudgetScreenTest, HLocksBothScreensAndDrawsThemAgainAfterThePasscode) {
  SettingsRecord settings = CreateSettingsRecord('A');
  settings.passcode = 1234;
  settings.reminderMode = 1;  // no reminders after the sign-on
  WriteBytes(dir / "PERSONAL.DAT", EncodeSettings(settings));
  struct Case {
    std::string name;
    void (*screen)(Session&);
    std::string heading;
  };
  const std::vector<Case> cases = {
      {"budget", BudgetScreen, "Budget 2026, January to March"},
      {"years", YearlyScreen, "Years side by side, in whole $"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t start = console.KeysRead();
    PushAll(Keys({{'h', 'x'}, Typed("1234"), {keys::kEnter, keys::kEsc}}));
    c.screen(session);
    EXPECT_EQ(console.PendingKeys(), 0u) << console.LastScreen();
    EXPECT_EQ(TrimTrailingBlanks(TextBefore(start, 2, 2, 40)), c.heading);
    EXPECT_EQ(console.RowBefore(start + 1, 12),
              std::string(34, ' ') + "any key..." + std::string(36, ' '));
    EXPECT_EQ(TextBefore(start + 2, 12, 26, 15), "passcode please");
    EXPECT_EQ(TrimTrailingBlanks(TextBefore(console.KeysRead() - 1, 2, 2, 40)), c.heading);
    EXPECT_EQ(console.RowBefore(console.KeysRead() - 1, 1), console.RowBefore(start, 1));
  }
}

// F1 opens the help page from either screen, which then goes on where it was.
TEST_F(BudgetScreenTest, F1OpensTheHelpPageFromBothScreens) {
  int helpShown = 0;
  session.screens.helpScreen = [&helpShown](Session&) { ++helpShown; };
  Run({keys::kF1});
  EXPECT_EQ(helpShown, 1);
  EXPECT_EQ(TrimTrailingBlanks(Cells(console.Row(2), 2, 40)), "Budget 2026, January to March");
  PushAll({keys::kF1, keys::kEsc});
  YearlyScreen(session);
  EXPECT_EQ(helpShown, 2);
  EXPECT_EQ(console.PendingKeys(), 0u);
}

// The extras menu opens the budget and the years side by side.
TEST_F(BudgetScreenTest, TheExtrasMenuOpensBothScreens) {
  InstallScreens(session);
  PushAll({'b', keys::kEsc});
  ExtrasMenu(session);
  EXPECT_EQ(TrimTrailingBlanks(Cells(console.Row(2), 2, 40)), "Budget 2026, January to March");
  PushAll({'Y', keys::kEsc});
  ExtrasMenu(session);
  EXPECT_EQ(TrimTrailingBlanks(Cells(console.Row(2), 2, 40)), "Years side by side, in whole $");
  EXPECT_EQ(console.PendingKeys(), 0u);
}

}  // namespace
}  // namespace lw
