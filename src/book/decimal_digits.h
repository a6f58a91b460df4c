// Digit-string helpers shared by the number texts: exact decimal work on the magnitude of
// a value, so that no amount ever passes through floating point on its way to the screen.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace lw {

// A number as its decimal digits: the sign, the digits before the point (possibly empty
// for a value below one) and those after it.
struct DecimalText {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

// |value| without the undefined negation of the most negative value, and without a
// branch: amounts of either sign come in no order a predictor could learn.
constexpr std::uint64_t Magnitude(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  const std::uint64_t allIfNegative = 0 - (bits >> 63);
  return (bits ^ allIfNegative) - allIfNegative;
}

// numerator / divisor rounded to the nearest integer, halves to the even neighbour.
std::uint64_t QuotientHalfEven(std::uint64_t numerator, std::uint64_t divisor);
// 10 to the power `exponent` (at most 19).
std::uint64_t PowerOfTen(int exponent);

std::string DigitsOf(std::uint64_t value);

// 10^0 to 10^19.
inline constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

// How many decimal digits `value` has (1 for 0), without a branch: the bit width times
// log10(2) (1233 / 4096) is the count or one more, which one compare tells.
constexpr int DigitCount(std::uint64_t value) {
  const auto estimate = static_cast<std::size_t>((std::bit_width(value | 1) * 1233) >> 12);
  return static_cast<int>(estimate) + 1 - ((value | 1) < kPowersOfTen[estimate] ? 1 : 0);
}

// "00" to "99" one after the other, for writing two digits in one move.
inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t n = 0; n < 100; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / 10);
    pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();

// Writes the last `count` digits of `value`, with leading zeros, so that they end just
// before `end`: two at a time, for the texts written for every entry of a year.
inline void PutDigitsBefore(char* end, std::uint64_t value, int count) {
  for (; count >= 2; count -= 2) {
    end -= 2;
    std::memcpy(end, kDigitPairs.data() + 2 * (value % 100), 2);
    value /= 100;
  }
  if (count == 1) *--end = static_cast<char>('0' + value % 10);
}
// `value` in exactly `width` digits, with leading zeros.
std::string ZeroPadded(std::uint64_t value, int width);
// "1234567" -> "1,234,567".
std::string GroupThousands(std::string_view digits);

// `magnitude` scaled by 10000 (a Money amount) rounded to `decimals` places.
DecimalText ScaledDecimal(bool negative, std::uint64_t magnitude, int decimals);

}  // namespace lw
