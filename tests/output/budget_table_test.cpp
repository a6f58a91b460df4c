// The budget table's numbers from small years: inside and over a budget, an income,
// refunds that turn the actual positive, months without a budget, the halves of Used, the
// totals and the categories without a budget.
#include "output/budget_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/category_fixture.h"

namespace lw {
namespace {

// The raw value of one whole unit. The cases are written in whole units and multiplied by this
// wherever a Money or an entry is made.
constexpr std::int64_t kUnit = Money::kScale;

struct Entry {
  std::string date;
  std::int64_t units;  // whole units, signed
};

// Expenses are negative and incomes positive, and left is positive while a budget is not yet
// reached. For an expense it is actual minus budget, -250 - -300 = 50; for an income it is budget
// minus actual, 2000 - 1500 = 500. Used is actual over budget in percent, so a refund that turns
// an expense positive makes it negative: 50 / -300 gives -17. It is empty when the budget of the
// months is 0, as there is nothing to divide by.
struct NumbersCase {
  std::string name;
  std::array<std::int64_t, 12> monthly;  // whole units per month
  MonthRange months;
  std::vector<Entry> entries;  // of the budgeted category
  std::int64_t budget;
  std::int64_t actual;
  std::int64_t left;
  std::optional<std::int64_t> used;
};

std::array<std::int64_t, 12> Every(std::int64_t units) {
  std::array<std::int64_t, 12> months{};
  months.fill(units);
  return months;
}

// Index 0 is January, so the third amount of a list is March's. A range of months includes both
// its ends: {1, 2} misses a budget set for March alone, {1, 3} takes it in.
BudgetRecord Budget(const std::string& code, const std::array<std::int64_t, 12>& units) {
  BudgetRecord budget;
  budget.code = code;
  for (std::size_t m = 0; m < 12; ++m) budget.months[m] = Money::FromRaw(units[m] * kUnit);
  return budget;
}

// The encoded entries follow each other with no separator, which is the form TallyBudgets reads;
// an empty list gives an empty string, a year without entries.
std::string Records(const std::vector<EntryRecord>& entries) {
  std::string bytes;
  for (const EntryRecord& entry : entries) bytes += EncodeEntry(entry);
  return bytes;
}

TEST(BudgetTableTest, TheFiguresOfOneBudgetedCategory) {
  const std::array<std::int64_t, 12> marchOnly = {0, 0, -300, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<NumbersCase> cases = {
      {"inside", Every(-300), {1, 1}, {{"01-05-26", -200}, {"01-20-26", -50}}, -300, -250, 50, 83},
      {"over", Every(-300), {1, 1}, {{"01-05-26", -350}}, -300, -350, -50, 117},
      {"income", Every(2000), {6, 6}, {{"06-30-26", 1500}}, 2000, 1500, 500, 75},
      {"income over", Every(2000), {6, 6}, {{"06-30-26", 2500}}, 2000, 2500, -500, 125},
      {"refunds make the actual positive",
       Every(-300),
       {2, 2},
       {{"02-01-26", -100}, {"02-10-26", 150}},
       -300,
       50,
       350,
       -17},
      {"three months, an entry outside them",
       Every(-300),
       {1, 3},
       {{"01-05-26", -400}, {"03-05-26", -200}, {"04-05-26", -999}},
       -900,
       -600,
       300,
       67},
      {"months with no budget", marchOnly, {1, 2}, {{"01-05-26", -40}}, 0, -40, -40, std::nullopt},
      {"the budget's month in the range",
       marchOnly,
       {1, 3},
       {{"01-05-26", -40}},
       -300,
       -40,
       260,
       13},
      {"nothing spent", Every(-300), {1, 12}, {}, -3600, 0, 3600, 0},
      {"a half rounds to even, down", Every(-200), {1, 1}, {{"01-05-26", -1}}, -200, -1, 199, 0},
      {"a half rounds to even, up", Every(-200), {1, 1}, {{"01-05-26", -3}}, -200, -3, 197, 2},
  };
  for (const NumbersCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<EntryRecord> entries;
    for (const Entry& entry : c.entries) {
      entries.push_back(MakeEntry(entry.date, "FO", entry.units * kUnit, ""));
    }
    const std::string bytes = Records(entries);
    const BudgetTable table =
        TallyBudgets(bytes, {MakeCategory("FO", "Food")}, {Budget("FO", c.monthly)}, c.months, 'A');
    // The table has a line for the budget even when no entry matches it, as in "nothing spent".
    // The check stops the test here on a wrong count, since the lines below index the first
    // element.
    ASSERT_EQ(table.budgeted.size(), 1u);
    const BudgetFigures& figures = table.budgeted[0].figures;
    EXPECT_EQ(figures.budget, Money::FromRaw(c.budget * kUnit));
    EXPECT_EQ(figures.actual, Money::FromRaw(c.actual * kUnit));
    EXPECT_EQ(figures.left, Money::FromRaw(c.left * kUnit));
    EXPECT_EQ(figures.used, c.used);
    EXPECT_EQ(table.budgeted[0].name, FitText("Food", 16));
    EXPECT_TRUE(table.unbudgeted.empty());
  }
}

// Expense and income budgets total apart; codes with entries in the months but no budget
// follow in code order, named, one without a category by its code; a day-first year.
TEST(BudgetTableTest, TotalsByKindAndTheCategoriesWithoutABudget) {
  // With the order 'E' the day comes first, so 10-02-26 is 10 February and falls outside {1, 1}.
  // Travel, which has no budget either, must therefore not show up among the unbudgeted codes.
  const std::string bytes = Records({
      MakeEntry("05-01-26", "SA", 1800 * kUnit, "pay"),
      MakeEntry("10-01-26", "FO", -120 * kUnit, "market"),
      MakeEntry("11-01-26", "ZZ", -5 * kUnit, "no category"),
      MakeEntry("12-01-26", "RE", -700 * kUnit, "rent"),
      MakeEntry("13-01-26", "GI", 0, "open item"),
      MakeEntry("10-02-26", "TR", -80 * kUnit, "February: outside"),
  });
  const std::vector<CategoryRecord> categories = {
      MakeCategory("FO", "Food"), MakeCategory("GI", "Gifts"), MakeCategory("RE", "Rent"),
      MakeCategory("SA", "Salary"), MakeCategory("TR", "Travel")};
  const BudgetTable table = TallyBudgets(
      bytes, categories,
      {Budget("FO", Every(-100)), Budget("RE", Every(-700)), Budget("SA", Every(2000))}, {1, 1},
      'E');
  ASSERT_EQ(table.budgeted.size(), 3u);
  // Food and Rent make up the expenses: -100 - 700 = -800 budgeted and -120 - 700 = -820 spent, 20
  // over. The -5 of ZZ has no budget and stays out of this total.
  EXPECT_EQ(table.expenses.budget, Money::FromRaw(-800 * kUnit));
  EXPECT_EQ(table.expenses.actual, Money::FromRaw(-820 * kUnit));
  EXPECT_EQ(table.expenses.left, Money::FromRaw(-20 * kUnit));
  EXPECT_EQ(table.expenses.used, 102);  // 102.5
  EXPECT_EQ(table.income.budget, Money::FromRaw(2000 * kUnit));
  EXPECT_EQ(table.income.actual, Money::FromRaw(1800 * kUnit));
  EXPECT_EQ(table.income.left, Money::FromRaw(200 * kUnit));
  EXPECT_EQ(table.income.used, 90);
  std::vector<std::string> without;
  // GI is listed although its only entry is 0: having an entry in the months is what counts, not
  // the sum. The names come padded to 16 characters, the bare code ZZ too, hence the wide gaps in
  // the expected text.
  for (const BudgetLine& line : table.unbudgeted) {
    without.push_back(line.code + " " + line.name + " " +
                      std::to_string(line.figures.actual->raw / kUnit));
  }
  EXPECT_EQ(without, (std::vector<std::string>{"GI Gifts            0", "ZZ ZZ               -5"}));
}

// Entries that sum past the range of a Money show the overflow mark, the budget still
// exact beside them.
TEST(BudgetTableTest, AnActualPastTheRangeOfAnAmountIsMarked) {
  // One such amount still fits the 64-bit raw value; two of them in January do not. The category
  // list below is empty, yet the budget for FO still gets its line.
  const std::int64_t most = std::numeric_limits<std::int64_t>::max();
  const std::string bytes =
      Records({MakeEntry("01-05-26", "FO", most, ""), MakeEntry("01-06-26", "FO", most, "")});
  const BudgetTable table = TallyBudgets(bytes, {}, {Budget("FO", Every(100))}, {1, 1}, 'A');
  ASSERT_EQ(table.budgeted.size(), 1u);
  EXPECT_EQ(table.budgeted[0].figures.budget, Money::FromRaw(100 * kUnit));
  EXPECT_EQ(table.budgeted[0].figures.actual, std::nullopt);
  // What is left is worked out from the actual, so it has no value either.
  EXPECT_EQ(table.budgeted[0].figures.left, std::nullopt);
  const std::string text = BudgetText(table, {"2026", "", '$'});
  EXPECT_NE(text.find("%OVERFLOW"), std::string::npos) << text;
  // The CSV keeps the three cells in place, budget, actual and left, with the mark standing in
  // both of the cells that have no amount.
  EXPECT_NE(BudgetCsv(table).find("\"100.00\",\"%OVERFLOW\",\"%OVERFLOW\""), std::string::npos);
}

}  // namespace
}  // namespace lw
