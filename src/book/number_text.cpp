// Amounts in lists and plain number texts, and rounding to whole numbers.
#include "book/number_text.h"

#include <bit>
#include <cmath>
#include <cstring>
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

char* PutFormattedAmount(char* to, Money value) {
  // The sign is shown by colour; the magnitude is taken unsigned, so that a damaged record
  // holding the most negative value still shows.
  const std::uint64_t cents = QuotientHalfEven(Magnitude(value.raw), 100);
  std::uint64_t whole = cents / 100;
  const int digits = DigitCount(whole);
  const auto length = static_cast<std::size_t>(digits + (digits - 1) / 3) + 3;
  if (length > kAmountField) {
    to[0] = ' ';
    to[1] = '%';
    to += 2;
  } else {
    std::memset(to, ' ', kAmountWidth - length);
    to += kAmountWidth - length;
  }
  char* const end = to + length;
  char* at = end - 2;
  PutDigitsBefore(end, cents % 100, 2);
  *--at = '.';
  // Groups of three from the right, the last one as long as it is.
  for (int left = digits; left > 3; left -= 3) {
    at -= 3;
    PutDigitsBefore(at + 3, whole % 1000, 3);
    whole /= 1000;
    *--at = ',';
  }
  PutDigitsBefore(at, whole, static_cast<int>(at - to));
  return end;
}

std::string FormatAmount(Money value) {
  char buffer[kFormattedAmountRoom];
  return {buffer, PutFormattedAmount(buffer, value)};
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

// Below this the whole part of an amount is written as one word of eight digits.
constexpr std::uint64_t kEightDigitLimit = 100'000'000;

// The two digits of `pair` (below 100) as they lie in memory.
std::uint64_t DigitPair(std::uint64_t pair) {
  std::uint16_t digits = 0;
  std::memcpy(&digits, kDigitPairs.data() + 2 * pair, sizeof digits);
  return digits;
}

// Writes the `count` last of the eight digits of `value` (below kEightDigitLimit) from `to`
// in one store of eight bytes, so that no branch hangs on the number of digits; `to` has
// room for eight. The word is made in registers: stored digits read back as a word would
// wait for the stores.
void PutShortWhole(char* to, std::uint64_t value, int count) {
  const std::uint64_t high = value / 10000;
  const std::uint64_t low = value % 10000;
  const std::uint64_t first = DigitPair(high / 100);
  const std::uint64_t second = DigitPair(high % 100);
  const std::uint64_t third = DigitPair(low / 100);
  const std::uint64_t fourth = DigitPair(low % 100);
  // The leading zeros are shifted out, towards the end of the word that is stored first.
  const auto shift = static_cast<unsigned>(8 * (8 - count));
  std::uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    word = (first | second << 16 | third << 32 | fourth << 48) >> shift;
  } else {
    word = (first << 48 | second << 32 | third << 16 | fourth) << shift;
  }
  std::memcpy(to, &word, sizeof word);
}

// An amount's plain text without the trailing blank, written from `to` with room for
// kPrintedNumberRoom bytes. Exports print every entry of a year, and their amounts vary in
// length at random, so the lengths are counted rather than branched on.
char* PutNumberText(char* to, Money value) {
  const auto scale = static_cast<std::uint64_t>(Money::kScale);
  const std::uint64_t magnitude = Magnitude(value.raw);
  const std::uint64_t whole = magnitude / scale;
  const std::uint64_t part = magnitude % scale;
  *to++ = value.raw < 0 ? '-' : ' ';
  const int digits = DigitCount(whole);
  if (whole < kEightDigitLimit) {
    PutShortWhole(to, whole, digits);
  } else {
    PutDigitsBefore(to + digits, whole, digits);
  }
  // A value below one shows no 0 before its point: the point is written over it.
  to += whole > 0 || part == 0 ? digits : 0;
  // Up to four decimals, the zeros that end them left out: all four are written, and the
  // end is put after the last that is not a zero.
  *to = '.';
  PutDigitsBefore(to + 5, part, 4);
  const int decimals =
      (part % 10 != 0 ? 1 : 0) + (part % 100 != 0 ? 1 : 0) + (part % 1000 != 0 ? 1 : 0) + 1;
  return to + (part != 0 ? 1 + decimals : 0);
}

}  // namespace

char* PutPrintedNumber(char* to, Money value) {
  to = PutNumberText(to, value);
  *to++ = ' ';
  return to;
}

std::string NumberString(Money value) {
  char buffer[kPrintedNumberRoom];
  return {buffer, PutNumberText(buffer, value)};
}

std::string PrintedNumber(std::int64_t value) {
  return NumberString(value) + " ";
}

std::string PrintedNumber(Money value) {
  char buffer[kPrintedNumberRoom];
  return {buffer, PutPrintedNumber(buffer, value)};
}

}  // namespace lw
