// Dates as statements write them: three runs of digits, eight digits, or a month named in
// one of the common languages, a time after them left out; the order of day and month
// found from every date of the file.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace lw {

enum class DateOrder { kYmd, kMdy, kDmy };

// "ymd", "mdy" or "dmy".
std::optional<DateOrder> ParseDateOrder(std::string_view text);

// A date field's three numbers with how many digits each is written with, a named month
// as its number.
struct DateParts {
  std::array<int, 3> numbers{};
  std::array<int, 3> digits{};
  std::optional<DateOrder> fixed;  // the order its form leaves no doubt about
  bool dotted = false;             // day-first, by the convention of dotted dates
  bool read = false;               // whether the field held such numbers at all
};

// Three runs of digits with one separator, '-', '/' or '.', between them, and that
// separator once more at the end at most; eight digits, yyyymmdd; or a day, a month's name
// and a year, in either order of day and month ("06 May 2020", "Apr 8, 2018",
// "8-Apr-18"). A time after a blank, a comma or a 'T' is left out. Written into `parts`,
// which the caller keeps, rather than returned: a returned structure is copied through
// memory row after row.
bool SplitDate(std::string_view text, DateParts& parts);

// The date as one number, yyyymmdd, or 0 when there is no such day: in the order its form
// fixes, else in `order`. A two-digit year yy is 20yy.
int ReadDate(const DateParts& parts, DateOrder order);

// "Pending" and its like: a row the bank has not booked yet.
bool SaysPending(std::string_view text);

// A date field of a file with the line it is on.
struct DateField {
  int line = 0;
  std::string_view text;  // blanks around it dropped
};

// What ReadDates gives for a field that says the row is pending.
constexpr int kPendingDate = -1;

// Every field's date as ReadDate gives it, or kPendingDate. Dates whose form leaves the
// order open take `given`, else dotted ones are day-first and the rest take the order that
// every one of them reads in, or the one more of them read in; when every one reads both
// ways and one means two days, raises ImportRefusal naming --date-order.
std::vector<int> ReadDates(const std::vector<DateField>& fields, std::optional<DateOrder> given);

}  // namespace lw
