// A day of the calendar as the clock gives it, apart from the console that reads the clock.
#pragma once

namespace lw {

struct CivilDate {
  int month = 1;
  int day = 1;
  int year = 2000;
};

}  // namespace lw
