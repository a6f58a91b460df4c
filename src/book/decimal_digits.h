// Digit-string helpers shared by the number texts: exact decimal work on the magnitude of
// a value, so that no amount ever passes through floating point on its way to the screen.
#pragma once

#include <cstdint>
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

// |value| without the undefined negation of the most negative value.
constexpr std::uint64_t Magnitude(std::int64_t value) {
  return value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
}

// numerator / divisor rounded to the nearest integer, halves to the even neighbour.
std::uint64_t QuotientHalfEven(std::uint64_t numerator, std::uint64_t divisor);
// 10 to the power `exponent` (at most 19).
std::uint64_t PowerOfTen(int exponent);

std::string DigitsOf(std::uint64_t value);
// `value` in exactly `width` digits, with leading zeros.
std::string ZeroPadded(std::uint64_t value, int width);
// "1234567" -> "1,234,567".
std::string GroupThousands(std::string_view digits);

// `magnitude` scaled by 10000 (a Money amount) rounded to `decimals` places.
DecimalText ScaledDecimal(bool negative, std::uint64_t magnitude, int decimals);

}  // namespace lw
