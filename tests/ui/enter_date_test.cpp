// The four-digit date entry: the default date, the mask, the checks by order.
#include "ui/enter_date.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/toolkit_fixture.h"
#include "ui/edit_field.h"

namespace lw {
namespace {

class EnterDateTest : public ToolkitTest {
 protected:
  EnterDateTest() {
    // With 2019 here and 2026 on the clock, a date ending in 19 can only have its year from the
    // book.
    session.book.year = YearFiles("2019");  // the open year differs from the clock's
    console.SetToday({12, 7, 2026});
  }
};

TEST_F(EnterDateTest, DigitsAreCheckedByOrderAndTheYearComesFromTheDataFile) {
  struct Case {
    std::string name;
    char order;
    std::vector<Key> keys;
    std::string expected;
    int bells;
  };
  using keys::kEnter;
  // Order A puts the month first, E the day. The check waits for the fourth digit: 1 3 0 5 in
  // order A rings one bell and starts over, so the Enter after it counts as a first key and takes
  // the default. The ranges are 1-12 and 1-31 whatever the month, so 02-31 passes.
  const Case cases[] = {
      {"enter first takes the default", 'A', {kEnter}, "12-07-19", 0},
      {"default in day order", 'E', {kEnter}, "07-12-19", 0},
      {"other keys before the first digit are ignored",
       'A',
       {'x', keys::kTab, keys::kF2, kEnter},
       "12-07-19",
       0},
      {"no check of days in a month", 'A', {'0', '2', '3', '1'}, "02-31-19", 0},
      {"13th month refused, then the default", 'A', {'1', '3', '0', '5', kEnter}, "12-07-19", 1},
      {"13th day is a day in day order", 'E', {'1', '3', '0', '5'}, "13-05-19", 0},
      {"13th month refused in day order",
       'E',
       {'0', '5', '1', '3', '0', '5', '1', '2'},
       "05-12-19",
       1},
      {"day 32 refused", 'E', {'3', '2', '0', '1', kEnter}, "07-12-19", 1},
      {"day 00 refused", 'A', {'0', '1', '0', '0', '0', '1', '0', '1'}, "01-01-19", 1},
      {"month 00 refused twice",
       'A',
       {'0', '0', '1', '5', '0', '0', '0', '1', kEnter},
       "12-07-19",
       2},
      {"enter and letters between digits are ignored",
       'A',
       {'0', kEnter, '2', kEnter, 'q', '1', kEnter, '5'},
       "02-15-19",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session.book.dateOrder = c.order;
    // The console counts bells across all cases, so each case compares the difference.
    const int bellsBefore = console.Bells();
    for (Key key : c.keys) console.PushKey(key);
    // A text that is no date shows that the call replaces whatever it was given.
    std::string date = "unchanged";
    EnterDate(session, 10, 30, date);
    EXPECT_EQ(date, c.expected);
    EXPECT_EQ(console.Text(10, 30, 8), c.expected);
    EXPECT_EQ(console.Bells() - bellsBefore, c.bells);
    EXPECT_EQ(console.PendingKeys(), 0u);
  }
}

TEST_F(EnterDateTest, ShowsTheDefaultThenTheMaskFilling) {
  console.Watch(10, 30, 8);
  console.PushKeys({'0', '2', '3', '1'});
  std::string date;
  EnterDate(session, 10, 30, date);
  // The first digit swaps the default for the mask. The year stays blank while digits are missing.
  const std::vector<std::string> seen = {"12-07-19", "0 -  -  ", "02-  -  ", "02-3 -  "};
  ASSERT_EQ(console.Moments().size(), seen.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE("before key " + std::to_string(i + 1));
    EXPECT_EQ(console.Moments()[i].watched, seen[i]);
  }
  // No key is read after the fourth digit, so no moment holds the finished date and it is read
  // from the screen.
  EXPECT_EQ(console.Text(10, 30, 8), "02-31-19");
}

TEST_F(EnterDateTest, RefusedDateShowsTheDefaultAgain) {
  console.Watch(10, 30, 8);
  console.PushKeys({'1', '3', '0', '5', keys::kEnter});
  std::string date;
  EnterDate(session, 10, 30, date);
  ASSERT_EQ(console.Moments().size(), 5u);
  // Index 4 is the screen as Enter is read, just after the four digits were refused.
  EXPECT_EQ(console.Moments()[4].watched, "12-07-19");
  EXPECT_EQ(date, "12-07-19");
}

}  // namespace
}  // namespace lw
