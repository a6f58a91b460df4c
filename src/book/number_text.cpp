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
constexpr std::uint64_t kFourDigitLimit = 10'000;
constexpr std::uint64_t kEightDigitLimit = kFourDigitLimit * kFourDigitLimit;
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// The two digits of `pair` (below 100) as they lie in memory.
std::uint32_t DigitPair(std::uint64_t pair) {
  std::uint16_t digits = 0;
  std::memcpy(&digits, kDigitPairs.data() + 2 * pair, sizeof digits);
  return digits;
}

// The four digits of `value` (below kFourDigitLimit), leading zeros kept, as a word that
// stored puts them in order. Made in registers: digits stored and read back as a word
// would wait for the stores.
std::uint32_t FourDigits(std::uint64_t value) {
  const std::uint32_t first = DigitPair(value / 100);
  const std::uint32_t second = DigitPair(value % 100);
  return kLittleEndian ? first | second << 16 : first << 16 | second;
}

// Writes the `count` last digits of `word`, a word of digits in order, from `to` in one
// store of the whole word, so that no branch hangs on the number of digits: the leading
// zeros are shifted out towards the end that is stored first.
template <typename Word>
void PutLastDigits(char* to, Word word, int count) {
  const auto shift = static_cast<unsigned>(8 * (static_cast<int>(sizeof word) - count));
  word = kLittleEndian ? word >> shift : word << shift;
  std::memcpy(to, &word, sizeof word);
}

// The digits of `whole`, `count` of them, from `to`, which has room for eight or `count`,
// whichever is more.
void PutWhole(char* to, std::uint64_t whole, int count) {
  if (whole < kFourDigitLimit) {
    PutLastDigits(to, FourDigits(whole), count);
  } else if (whole < kEightDigitLimit) {
    const std::uint64_t high = FourDigits(whole / kFourDigitLimit);
    const std::uint64_t low = FourDigits(whole % kFourDigitLimit);
    PutLastDigits(to, kLittleEndian ? high | low << 32 : high << 32 | low, count);
  } else {
    PutDigitsBefore(to + count, whole, count);
  }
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
  PutWhole(to, whole, digits);
  // A value below one shows no 0 before its point: the point is written over it.
  to += whole > 0 || part == 0 ? digits : 0;
  // Up to four decimals, the zeros that end them left out: all four are written, and the
  // end is put after the last that is not a zero, found as the zero bytes that end the
  // word of their differences from '0'.
  static_assert(Money::kScale == kFourDigitLimit);
  const std::uint32_t decimals = FourDigits(part);
  *to = '.';
  std::memcpy(to + 1, &decimals, sizeof decimals);
  constexpr std::uint32_t kZeros = 0x30303030;
  const std::uint32_t nonZero = decimals ^ kZeros;
  const int endingZeros =
      (kLittleEndian ? std::countl_zero(nonZero) : std::countr_zero(nonZero)) / 8;
  return to + (part != 0 ? 5 - endingZeros : 0);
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
