// The years side by side: the years of the folder oldest first, as many as fit, scrolled
// sideways a year at a time, and the categories paged.
#include "screens/reports/yearly_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/blanks.h"
#include "support/category_fixture.h"

namespace lw {
namespace {

constexpr std::int64_t kUnit = Money::kScale;

// Seven years, 2020 to 2026: food spent and salary received grow by a hundred a year.
class YearlyScreenTest : public CategoryTest {
 protected:
  YearlyScreenTest() {
    for (int year = 2020; year <= 2026; ++year) {
      const std::string digits = std::to_string(year);
      const std::string yy = digits.substr(2);
      const std::int64_t step = year - 2019;
      std::string entries = EncodeEntry(MakeEntry("03-01-" + yy, "FO", -100 * step * kUnit, "f")) +
                            EncodeEntry(MakeEntry("03-02-" + yy, "SA", 1000 * step * kUnit, "s"));
      WriteBytes(dir / (digits + "LWK.DAT"), entries);
      WriteBytes(dir / (digits + "CATS.DAT"),
                 EncodeCategory(MakeCategory("FO", year < 2026 ? "Groceries" : "Food")) +
                     EncodeCategory(MakeCategory("SA", "Salary")));
    }
  }

  void Run(const std::vector<Key>& keys) {
    PushAll(keys);
    console.PushKey(keys::kEsc);
    YearlyScreen(session);
    EXPECT_EQ(console.PendingKeys(), 0u) << console.LastScreen();
  }

  std::string Before(std::size_t read, int row) const {
    return TrimTrailingBlanks(Cells(console.RowBefore(read, row), 2, 79));
  }
};

TEST_F(YearlyScreenTest, TheOldestYearsComeFirstAndRightScrollsToTheNewest) {
  Run({keys::kRight, keys::kRight, keys::kRight, keys::kLeft});
  // Five years fit; the latest name of each code.
  EXPECT_EQ(Before(0, 2).substr(0, 30), "Years side by side, in whole $");
  EXPECT_EQ(Cells(console.RowBefore(0, 2), 66, 14), "years 1-5 of 7");
  EXPECT_EQ(Before(0, 3),
            "Category                   2020        2021        2022        2023        2024");
  EXPECT_EQ(Before(0, 4),
            "FO Food                    -100        -200        -300        -400        -500");
  EXPECT_EQ(Before(0, 5),
            "SA Salary                 1,000       2,000       3,000       4,000       5,000");
  EXPECT_EQ(Before(0, 21),
            "   Income                 1,000       2,000       3,000       4,000       5,000");
  EXPECT_EQ(Before(0, 22),
            "   Expenses                -100        -200        -300        -400        -500");
  EXPECT_EQ(Before(0, 23),
            "   Net                      900       1,800       2,700       3,600       4,500");
  // A year at a time, stopping at the newest.
  EXPECT_EQ(Before(1, 3),
            "Category                   2021        2022        2023        2024        2025");
  EXPECT_EQ(Before(2, 4),
            "FO Food                    -300        -400        -500        -600        -700");
  EXPECT_EQ(Before(3, 3), Before(2, 3));
  EXPECT_EQ(Before(4, 3),
            "Category                   2021        2022        2023        2024        2025");
}

TEST_F(YearlyScreenTest, CategoriesThatDoNotFitArePaged) {
  std::vector<CategoryRecord> categories;
  for (int k = 1; k <= 20; ++k) categories.push_back(NumberedCategory(k));
  WriteCategories(categories);
  Run({keys::kPgDn, keys::kPgDn, keys::kPgUp});
  // The 20 numbered codes, FO and SA, in code order: 16 a page.
  EXPECT_EQ(Before(0, 19).substr(0, 14), "AP Category 16");
  EXPECT_EQ(Before(1, 4).substr(0, 14), "AQ Category 17");
  EXPECT_EQ(Before(1, 9).substr(0, 9), "SA Salary");
  EXPECT_EQ(Before(1, 10), "");
  EXPECT_EQ(Before(2, 4), Before(1, 4));
  EXPECT_EQ(Before(3, 4).substr(0, 14), "AA Category 01");
}

}  // namespace
}  // namespace lw
