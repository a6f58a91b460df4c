// The four-digit date entry: month and day typed, the year taken from the open year file.
#include "ui/enter_date.h"

#include <string>

#include "ui/edit_field.h"

namespace lw {

namespace {

bool IsDigit(Key key) {
  return key >= '0' && key <= '9';
}

Key ReadDigit(Console& console) {
  Key key = console.ReadKey();
  while (!IsDigit(key)) key = console.ReadKey();
  return key;
}

// The two year digits of the open year ("2026" -> "26"), not the clock's.
std::string OpenYearDigits(const Session& session) {
  std::string year(session.book.year.TwoDigits());
  year.resize(2, ' ');
  return year;
}

std::string TwoDigits(int value) {
  return std::string{static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

std::string DefaultDate(Session& session) {
  const CivilDate today = session.console.Today();
  const bool dayFirst = session.book.dateOrder == 'E';
  const int first = dayFirst ? today.day : today.month;
  const int second = dayFirst ? today.month : today.day;
  return TwoDigits(first) + "-" + TwoDigits(second) + "-" + OpenYearDigits(session);
}

int NumberAt(const std::string& date, std::size_t index) {
  return (date[index] - '0') * 10 + (date[index + 1] - '0');
}

// No check of days in a month: 02-31 is taken.
bool IsValidDate(const std::string& date, char dateOrder) {
  const bool dayFirst = dateOrder == 'E';
  const int month = NumberAt(date, dayFirst ? 3 : 0);
  const int day = NumberAt(date, dayFirst ? 0 : 3);
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Returns the default date on Enter, or the four typed digits as a date.
std::string ReadDate(Session& session, int row, int column) {
  Console& console = session.console;
  std::string defaultDate = DefaultDate(session);
  console.Print(row, column, defaultDate);
  Key key = console.ReadKey();
  while (key != keys::kEnter && !IsDigit(key)) key = console.ReadKey();
  if (key == keys::kEnter) return defaultDate;

  std::string date(1, static_cast<char>(key));
  console.Print(row, column, "  -  -  ");
  console.Print(row, column, date);
  // Enter after two digits is ignored like at the other places: a date is always whole.
  date.push_back(static_cast<char>(ReadDigit(console)));
  date.push_back('-');
  console.Print(row, column, date);
  date.push_back(static_cast<char>(ReadDigit(console)));
  console.Print(row, column, date);
  date.push_back(static_cast<char>(ReadDigit(console)));
  return date + "-" + OpenYearDigits(session);
}

}  // namespace

void EnterDate(Session& session, int row, int column, std::string& date) {
  std::string typed = ReadDate(session, row, column);
  while (!IsValidDate(typed, session.book.dateOrder)) {
    session.console.Bell();
    typed = ReadDate(session, row, column);
  }
  session.console.Print(row, column, typed);
  date = typed;
}

}  // namespace lw
