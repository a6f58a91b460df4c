// The sort of the year through the book alone: its phases as told to the caller, and a
// stop asked for at each of its checks leaving the year as it was.
#include "book/sort_year.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/records.h"
#include "support/temp_directory.h"

namespace lw {
namespace {

class SortYearTest : public ::testing::Test {
 protected:
  SortYearTest() {
    book.year = YearFiles("2026");
    unsorted = EncodeEntry({"01-05-26", "FO", Money::FromRaw(-1), FitText("early", 40)}) +
               EncodeEntry({"03-05-26", "FO", Money::FromRaw(-2), FitText("late", 40)});
    dir.WriteFile(book.year.Entries(), unsorted);
  }

  TempDirectory dir;
  FileSystem files{dir.Path()};
  Book book{files};
  std::string unsorted;
};

TEST_F(SortYearTest, WithNothingToShowItPutsTheYearNewestFirst) {
  EXPECT_TRUE(SortYearFile(book, {}));
  EXPECT_EQ(dir.ReadFile(book.year.Entries()),
            unsorted.substr(EntryRecord::kSize) + unsorted.substr(0, EntryRecord::kSize));
}

TEST_F(SortYearTest, AStopAtAnyCheckLeavesTheYearAsItWas) {
  struct Case {
    int stopAt;  // the check, from 1, that asks to stop
    std::vector<int> phases;
  };
  const std::vector<Case> cases = {{1, {}}, {2, {0, 1}}, {3, {0, 1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("stop at check " + std::to_string(c.stopAt));
    std::vector<int> phases;
    int checks = 0;
    const SortActivity activity{[&phases](int count, int phase) {
                                  EXPECT_EQ(count, 2);
                                  phases.push_back(phase);
                                },
                                [&checks, &c] { return ++checks == c.stopAt; }};
    EXPECT_FALSE(SortYearFile(book, activity));
    EXPECT_EQ(phases, c.phases);
    EXPECT_EQ(dir.ReadFile(book.year.Entries()), unsorted);
  }
}

TEST_F(SortYearTest, EveryPhaseIsToldWhenNothingStopsIt) {
  std::vector<int> phases;
  const SortActivity activity{[&phases](int, int phase) { phases.push_back(phase); },
                              [] { return false; }};
  EXPECT_TRUE(SortYearFile(book, activity));
  EXPECT_EQ(phases, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace lw
