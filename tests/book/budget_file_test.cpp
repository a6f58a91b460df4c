// The budget file's records byte by byte, and budgets set and read back through the book.
#include "book/budget_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/category_fixture.h"

namespace lw {
namespace {

// Checks the budget file at two levels: the exact bytes of one record through EncodeBudget and
// DecodeBudget, and whole files through SetBudget and ReadBudgets. Amounts are written in whole
// units times kUnit, so -300 units are -3,000,000 raw, and Budgets divides by it again to give one
// short line for each record.
constexpr std::int64_t kUnit = Money::kScale;

TEST(BudgetRecordTest, TheCodeThenTwelveLittleEndianAmounts) {
  BudgetRecord budget{"FO", {}};
  budget.months[0] = Money::FromRaw(-300 * kUnit);  // -3,000,000: FF FF FF FF FF D2 39 40
  // Eight different bytes, so a wrong byte order shows: the lowest, 08, has to come first.
  budget.months[11] = Money::FromRaw(0x0102030405060708);
  const std::string bytes = EncodeBudget(budget);
  // Two bytes of code and twelve amounts of eight bytes make 98; the last month starts at 2 + 11 *
  // 8 = 90.
  ASSERT_EQ(bytes.size(), 98u);
  EXPECT_EQ(bytes.substr(0, 2), "FO");
  EXPECT_EQ(bytes.substr(2, 8), std::string("\x40\x39\xD2\xFF\xFF\xFF\xFF\xFF", 8));
  EXPECT_EQ(bytes.substr(10, 80), std::string(80, '\0'));
  EXPECT_EQ(bytes.substr(90, 8), std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8));
  const BudgetRecord back = DecodeBudget(bytes);
  EXPECT_EQ(back.code, "FO");
  EXPECT_EQ(back.months, budget.months);
}

class BudgetFileTest : public CategoryTest {
 protected:
  BudgetFileTest() { WriteCategories({MakeCategory("FO", "Food"), MakeCategory("SA", "Salary")}); }

  // Every budget on disk as "FO m1 m2 ... m12" in whole units.
  std::vector<std::string> Budgets() const {
    std::vector<std::string> lines;
    for (const BudgetRecord& budget : ReadBudgets(session.book)) {
      std::string line = budget.code;
      for (const Money month : budget.months) line += " " + std::to_string(month.raw / kUnit);
      lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(BudgetFileTest, BudgetsSetForEveryMonthOrOneComeBackInCodeOrder) {
  EXPECT_EQ(Budgets(), std::vector<std::string>{});
  // Given in lower case and set before FO, yet it must come back as "SA" and after FO.
  SetBudget(session.book, "sa", Money::FromRaw(2000 * kUnit), std::nullopt);
  struct stat st {};
  ASSERT_EQ(::stat((dir / "2026BUDG.DAT").c_str(), &st), 0);
  // A new budget file can be read and written by its owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  SetBudget(session.book, "FO", Money::FromRaw(-300 * kUnit), std::nullopt);
  SetBudget(session.book, "FO", Money::FromRaw(-450 * kUnit), 12);
  // A zero for one month keeps the record, as its other months still hold amounts.
  SetBudget(session.book, "FO", Money(), 1);
  EXPECT_EQ(Budgets(), (std::vector<std::string>{
                           "FO 0 -300 -300 -300 -300 -300 -300 -300 -300 -300 -300 -450",
                           "SA 2000 2000 2000 2000 2000 2000 2000 2000 2000 2000 2000 2000"}));
  EXPECT_EQ(files.Length("2026BUDG.DAT"), 2u * BudgetRecord::kSize);
  // A changed file keeps the bits it was given.
  std::filesystem::permissions(dir / "2026BUDG.DAT", std::filesystem::perms(0640));
  // A zero for every month drops the record, so after both calls the file is still there but
  // empty.
  SetBudget(session.book, "SA", Money(), std::nullopt);
  SetBudget(session.book, "FO", Money(), std::nullopt);
  EXPECT_EQ(Budgets(), std::vector<std::string>{});
  EXPECT_EQ(files.Length("2026BUDG.DAT"), 0u);
  ASSERT_EQ(::stat((dir / "2026BUDG.DAT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(ScratchFilesLeft(), std::vector<std::string>{});
}

// With no record for the code, a zero for the year or for one month leaves nothing to store, so no
// file appears.
TEST_F(BudgetFileTest, NoBudgetOfZeroMakesAFile) {
  SetBudget(session.book, "FO", Money(), std::nullopt);
  SetBudget(session.book, "FO", Money(), 3);
  EXPECT_FALSE(files.Exists("2026BUDG.DAT"));
}

}  // namespace
}  // namespace lw
