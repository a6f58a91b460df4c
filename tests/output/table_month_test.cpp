// The month-by-month, budget and yearly tables read an entry's month where the record
// holds it; each counts an entry exactly when the reports' EntryMonth finds a month 1 to
// 12 in its date, in both date orders, whatever the two month bytes hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/budget_file.h"
#include "output/budget_table.h"
#include "output/monthly_table.h"
#include "output/yearly_table.h"
#include "support/category_fixture.h"

namespace lw {
namespace {

constexpr std::int64_t kAmount = 100 * Money::kScale;

struct MonthField {
  std::string bytes;  // the two bytes where the date order keeps the month
  int read;           // the number EntryMonth reads there; 1 to 12 count
};

const MonthField kFields[] = {
    {"03", 3}, {"12", 12}, {"01", 1}, {"00", 0}, {"13", 13}, {"99", 99},
    {" 3", 3}, {"3 ", 3},  {"ab", 0}, {"1a", 1}, {"-1", -1}, {std::string(2, '\0'), 0},
};

// One entry of AA with the month field in the place of `order`, the day 15 elsewhere.
std::string YearWithMonth(const std::string& month, char order) {
  const std::string date = order == 'E' ? "15-" + month + "-26" : month + "-15-26";
  EntryRecord entry;
  entry.entryDate = date;
  entry.categoryCode = "AA";
  entry.amount = Money::FromRaw(kAmount);
  return EncodeEntry(entry);
}

TEST(TableMonthTest, EveryTableCountsAnEntryInTheMonthTheReportsRead) {
  const std::vector<CategoryRecord> categories = {MakeCategory("AA", "Food")};
  BudgetRecord budget;
  budget.code = "AA";
  budget.months.fill(Money::FromRaw(kAmount));
  for (const char order : {'A', 'E'}) {
    for (const MonthField& field : kFields) {
      SCOPED_TRACE(std::string(1, order) + " month \"" + field.bytes + "\"");
      const std::string records = YearWithMonth(field.bytes, order);
      const std::string date = records.substr(0, 8);
      ASSERT_EQ(EntryMonth(date, order), field.read);
      const bool counts = field.read >= 1 && field.read <= 12;
      const std::optional<Money> counted = Money::FromRaw(counts ? kAmount : 0);

      const MonthlyTable monthly = TallyMonths(records, categories, order);
      ASSERT_EQ(monthly.categories.size(), 1U);
      EXPECT_EQ(monthly.categories[0].sums[12], counted);
      if (counts) {
        EXPECT_EQ(monthly.categories[0].sums[field.read - 1], counted);
      }

      const BudgetTable budgets = TallyBudgets(records, categories, {budget}, {1, 12}, order);
      ASSERT_EQ(budgets.budgeted.size(), 1U);
      EXPECT_EQ(budgets.budgeted[0].figures.actual, counted);

      YearlyTally tally(order);
      tally.StartYear("2026", EncodeCategory(categories[0]));
      tally.AddEntries(records);
      const YearlyTable yearly = std::move(tally).Finish();
      ASSERT_EQ(yearly.categories.size(), 1U);
      EXPECT_EQ(yearly.categories[0].sums.at(0), counted);
      EXPECT_EQ(yearly.income.sums.at(0), counted);
    }
  }
}

}  // namespace
}  // namespace lw
