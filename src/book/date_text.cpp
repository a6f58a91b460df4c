// The system date and today's date as the screens show them.
#include "book/date_text.h"

#include <cstdio>

namespace lw {

namespace {
std::string JoinDate(int first, int second, int year) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", first % 100, second % 100, year % 10000);
  return text;
}
}  // namespace

std::string SystemDateText(const CivilDate& date) {
  return JoinDate(date.month, date.day, date.year);
}

std::string DisplayDateText(const CivilDate& date, char dateOrder) {
  if (dateOrder == 'E') return JoinDate(date.day, date.month, date.year);
  return JoinDate(date.month, date.day, date.year);
}

}  // namespace lw
