// The year files' names from the four digits and the year read back from a name.
#include "book/year_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lw {
namespace {

struct NamesCase {
  std::string digits;
  std::string entries;
  std::string categories;
  // Of the four names this one alone has an underscore after the year and ends in .NTS.
  std::string notes;
  std::string budget;
  std::string twoDigits;
};

TEST(YearFilesTest, NamesComeFromTheFourDigits) {
  const std::vector<NamesCase> cases = {
      {"2026", "2026LWK.DAT", "2026CATS.DAT", "2026_LWK.NTS", "2026BUDG.DAT", "26"},
      {"1000", "1000LWK.DAT", "1000CATS.DAT", "1000_LWK.NTS", "1000BUDG.DAT", "00"},
      {"9999", "9999LWK.DAT", "9999CATS.DAT", "9999_LWK.NTS", "9999BUDG.DAT", "99"},
  };
  for (const NamesCase& c : cases) {
    SCOPED_TRACE(c.digits);
    const YearFiles year(c.digits);
    EXPECT_EQ(year.Digits(), c.digits);
    EXPECT_EQ(year.Entries(), c.entries);
    EXPECT_EQ(year.Categories(), c.categories);
    EXPECT_EQ(year.Notes(), c.notes);
    EXPECT_EQ(year.Budget(), c.budget);
    EXPECT_EQ(year.TwoDigits(), c.twoDigits);
  }
}

// A default YearFiles has no digits to take the last two of, and gives an empty text in place of
// failing.
TEST(YearFilesTest, NoYearOpenHasNoTwoDigits) {
  EXPECT_EQ(YearFiles().TwoDigits(), "");
}

struct FromNameCase {
  std::string name;
  std::string digits;
  YearFileKind kind;
};

// Small and mixed letters give the same digits and kind as capitals; the kind is told from what
// follows the digits.
TEST(YearFilesTest, TheYearComesBackFromANameWhateverItsCase) {
  const std::vector<FromNameCase> cases = {
      {"2026LWK.DAT", "2026", YearFileKind::kEntries},
      {"2026lwk.dat", "2026", YearFileKind::kEntries},
      {"1999CATS.DAT", "1999", YearFileKind::kCategories},
      {"1999Cats.Dat", "1999", YearFileKind::kCategories},
      {"2026_LWK.NTS", "2026", YearFileKind::kNotes},
      {"2026_lwk.nts", "2026", YearFileKind::kNotes},
      {"2026budg.dat", "2026", YearFileKind::kBudget},
  };
  for (const FromNameCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<YearFiles::Named> named = YearFiles::FromName(c.name);
    // ASSERT ends the test here, since reading through an empty optional is undefined.
    ASSERT_TRUE(named.has_value());
    EXPECT_EQ(named->year.Digits(), c.digits);
    EXPECT_EQ(named->kind, c.kind);
  }
}

// Keeps the two directions from drifting apart: what NameOf writes for a kind, FromName must read
// back as that kind and an equal year.
TEST(YearFilesTest, EveryNameOfAYearLeadsBackToIt) {
  const YearFiles year("2031");
  for (const YearFileKind kind : {YearFileKind::kEntries, YearFileKind::kCategories,
                                  YearFileKind::kNotes, YearFileKind::kBudget}) {
    const std::optional<YearFiles::Named> named = YearFiles::FromName(year.NameOf(kind));
    ASSERT_TRUE(named.has_value()) << year.NameOf(kind);
    EXPECT_EQ(named->year, year);
    EXPECT_EQ(named->kind, kind);
  }
}

// The near misses have a year of three or five digits, a letter or a sign among the digits, a
// blank before the letters, an ending added or cut short, or one kind's letters with another's
// underscore or ending. Four digits must stand first and the rest must match one kind's name in
// full.
TEST(YearFilesTest, NamesThatAreNotAYearsGiveNothing) {
  const std::vector<std::string> names = {
      "",
      "PERSONAL.DAT",
      "LWK.DAT",
      "2026",
      "202LWK.DAT",
      "20a6LWK.DAT",
      "12026LWK.DAT",
      "2026 LWK.DAT",
      "2026LWK.DAT.BAK",
      "2026LWK.NTS",
      "2026_CATS.DAT",
      "2026_LWK.DAT",
      "2026LWK.MCR",
      "-202LWK.DAT",
      "2026CATS.DA",
  };
  for (const std::string& name : names) {
    EXPECT_FALSE(YearFiles::FromName(name).has_value()) << name;
  }
}

}  // namespace
}  // namespace lw
