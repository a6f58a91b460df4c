// The walk over a year tells the working face one step an entry, a batch at a time, and
// hands on the entries of its months.
#include <gtest/gtest.h>

#include "output/report_selection.h"
#include "support/category_fixture.h"

namespace lw {
namespace {

TEST(ReportWalkTest, TellsOneStepOfTheFaceAnEntryAndTakesTheEntriesOfItsMonths) {
  for (const int count : {1, 2, 1024, 1025, 3000}) {
    SCOPED_TRACE(count);
    std::string year;
    for (int k = 0; k < count; ++k) {
      year += EncodeEntry(MakeEntry(k % 2 ? "03-01-26" : "07-01-26", "FO", -100, ""));
    }
    std::size_t steps = 0;
    int calls = 0;
    ReportActivity activity;
    activity.working = [&](std::size_t told) {
      steps += told;
      ++calls;
    };
    std::size_t taken = 0;
    WalkEntriesInMonths(EntryRecords(year), {1, 6}, 'A', activity,
                        [&](const EntryView&, std::size_t) { ++taken; });
    EXPECT_EQ(steps, static_cast<std::size_t>(count));
    EXPECT_LE(calls, count / 1024 + 2);
    EXPECT_EQ(taken, static_cast<std::size_t>(count / 2));
  }
}

}  // namespace
}  // namespace lw
