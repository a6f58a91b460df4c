// Date fields read into their numbers, and the numbers into days.
#include "statements/statement_dates.h"

#include <string>

#include "book/ascii_digit.h"

namespace lw {

namespace {

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The date as one number, yyyymmdd, or 0 when there is no such day: a number comes back
// in a register, where a returned structure would go through memory row after row.
int DateNumber(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1) return 0;
  const int last = kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && IsLeapYear(year));
  return day > last ? 0 : (year * 100 + month) * 100 + day;
}

int FullYear(int number, int digits) {
  return digits == 2 ? 2000 + number : number;
}

bool IsIsoForm(const DateParts& parts) {
  return parts.digits[0] == 4;
}

}  // namespace

std::optional<DateOrder> ParseDateOrder(std::string_view text) {
  if (text == "ymd") return DateOrder::kYmd;
  if (text == "mdy") return DateOrder::kMdy;
  if (text == "dmy") return DateOrder::kDmy;
  return {};
}

bool SplitDate(std::string_view text, DateParts& parts) {
  constexpr std::array<int, 3> kMostDigits = {4, 2, 4};
  parts = DateParts{};
  std::size_t part = 0;
  char separator = '\0';
  for (std::size_t i = 0; i < text.size() && text[i] != ' ' && text[i] != 'T'; ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      if (++parts.digits[part] > kMostDigits[part]) return false;
      parts.numbers[part] = parts.numbers[part] * 10 + (c - '0');
      continue;
    }
    if (separator == '\0' && (c == '-' || c == '/' || c == '.')) separator = c;
    if (c != separator || parts.digits[part] == 0) return false;
    if (part == 2) {
      const bool last = i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == 'T';
      if (!last) return false;
    } else {
      ++part;
    }
  }
  parts.read = part == 2 && parts.digits[2] > 0;
  return parts.read;
}

int ReadDate(const DateParts& parts, DateOrder order) {
  const auto& [first, second, third] = parts.numbers;
  if (IsIsoForm(parts) || order == DateOrder::kYmd) {
    if (parts.digits[2] > 2) return 0;
    return DateNumber(FullYear(first, parts.digits[0]), second, third);
  }
  if (parts.digits[2] != 2 && parts.digits[2] != 4) return 0;
  const int year = FullYear(third, parts.digits[2]);
  return order == DateOrder::kMdy ? DateNumber(year, first, second)
                                  : DateNumber(year, second, first);
}

DateOrder FindDateOrder(const CsvTable& table, const std::vector<CsvRow>& rows,
                        const std::vector<DateParts>& dates, int column) {
  int mdyRead = 0;
  int dmyRead = 0;
  int total = 0;
  const CsvRow* twoWays = nullptr;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CsvRow& row = rows[i];
    const DateParts& parts = dates[i];
    if (!parts.read || IsIsoForm(parts)) continue;
    ++total;
    const int mdy = ReadDate(parts, DateOrder::kMdy);
    const int dmy = ReadDate(parts, DateOrder::kDmy);
    mdyRead += mdy != 0;
    dmyRead += dmy != 0;
    if (mdy != 0 && dmy != 0 && mdy != dmy && twoWays == nullptr) twoWays = &row;
  }
  if (mdyRead == total && dmyRead == total && twoWays != nullptr) {
    throw ImportRefusal(twoWays->line, "the dates read both month-first and day-first (\"" +
                                           std::string(table.Field(*twoWays, column)) +
                                           "\"); say which with --date-order ymd|mdy|dmy");
  }
  return dmyRead > mdyRead ? DateOrder::kDmy : DateOrder::kMdy;
}

}  // namespace lw
