// The system date and today's date in either order.
#include "book/date_text.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

TEST(DateText, BothOrdersWithTwoDigitDayAndMonthAndFourDigitYear) {
  struct Case {
    CivilDate date;
    char order;
    std::string display;
  };
  const Case cases[] = {
      {{4, 3, 2000}, 'A', "04-03-2000"},   {{4, 3, 2000}, 'E', "03-04-2000"},
      {{12, 31, 1999}, 'A', "12-31-1999"}, {{12, 31, 1999}, 'E', "31-12-1999"},
      {{1, 9, 987}, 'E', "09-01-0987"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    EXPECT_EQ(DisplayDateText(c.date, c.order), c.display);
    // The system date keeps month first whatever the order.
    EXPECT_EQ(SystemDateText(c.date), DisplayDateText(c.date, 'A'));
  }
  EXPECT_EQ(SystemDateText({4, 3, 2000}), "04-03-2000");
}

}  // namespace
}  // namespace lw
