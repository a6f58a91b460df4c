// Amounts in lists and plain number texts, and rounding to whole numbers.
#include "book/number_text.h"

#include <cmath>
#include <string_view>

#include "book/decimal_digits.h"
#include "platform/failure.h"

namespace lw {

namespace {

constexpr std::size_t kAmountField = kAmountWidth - 1;  // after the leading blank

std::string SignPosition(bool negative) {
  return negative ? "-" : " ";
}

}  // namespace

std::int64_t RoundHalfEven(double value) {
  if (!std::isfinite(value)) throw Failure(failures::kOverflow);
  const double below = std::floor(value);
  const double rest = value - below;  // exact for every finite double
  double rounded = below;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
  // 2^63 itself is out of range; every double below it converts exactly.
  constexpr double kLimit = 9223372036854775808.0;
  if (rounded >= kLimit || rounded < -kLimit) throw Failure(failures::kOverflow);
  return static_cast<std::int64_t>(rounded);
}

std::string FormatAmount(Money value) {
  // The sign is shown by colour; the magnitude is taken unsigned, so that a damaged record
  // holding the most negative value still shows. Reports format every entry of a year, so
  // the digits are written from the right into one buffer: no text of its own per piece.
  std::uint64_t rest = QuotientHalfEven(Magnitude(value.raw), 100);
  char buffer[32];
  char* const end = buffer + sizeof buffer;
  char* at = end;
  const auto putDigit = [&] {
    *--at = static_cast<char>('0' + rest % 10);
    rest /= 10;
  };
  putDigit();
  putDigit();
  *--at = '.';
  for (int digits = 0; digits == 0 || rest > 0; ++digits) {
    if (digits > 0 && digits % 3 == 0) *--at = ',';
    putDigit();
  }
  const auto length = static_cast<std::size_t>(end - at);
  std::string out =
      length > kAmountField ? std::string(" %") : std::string(kAmountField + 1 - length, ' ');
  out.append(at, length);
  return out;
}

std::string FormatTotal(std::optional<Money> total) {
  if (total) return FormatAmount(*total);
  std::string mark(kAmountField + 1 - kOverflowMark.size(), ' ');
  mark += kOverflowMark;
  return mark;
}

std::string NumberString(std::int64_t value) {
  std::string text = SignPosition(value < 0);
  text += DigitsOf(Magnitude(value));
  return text;
}

namespace {

// An amount's plain text, with a trailing blank when `trailing`. Exports print every
// entry of a year, so the text is written from the right into one buffer.
std::string AmountText(Money value, bool trailing) {
  const auto scale = static_cast<std::uint64_t>(Money::kScale);
  const std::uint64_t magnitude = Magnitude(value.raw);
  std::uint64_t whole = magnitude / scale;
  std::uint64_t part = magnitude % scale;
  char buffer[32];
  char* const end = buffer + sizeof buffer;
  char* at = end;
  if (trailing) *--at = ' ';
  if (part > 0) {
    // Up to four decimals, the zeros that end them left out.
    int decimals = 4;
    for (; part % 10 == 0; part /= 10) --decimals;
    for (; decimals > 0; --decimals, part /= 10) *--at = static_cast<char>('0' + part % 10);
    *--at = '.';
  }
  if (whole > 0 || magnitude % scale == 0) {
    do {
      *--at = static_cast<char>('0' + whole % 10);
      whole /= 10;
    } while (whole > 0);
  }
  *--at = value.raw < 0 ? '-' : ' ';
  return {at, end};
}

}  // namespace

std::string NumberString(Money value) {
  return AmountText(value, false);
}

std::string PrintedNumber(std::int64_t value) {
  return NumberString(value) + " ";
}

std::string PrintedNumber(Money value) {
  return AmountText(value, true);
}

}  // namespace lw
