// Exact digit strings of scaled whole numbers, rounding and comma groups.
#include "book/decimal_digits.h"

#include "book/money.h"

namespace lw {

// `divisor` must not be zero. 5 / 2 leaves 1 on both sides of the tie and keeps the even 2, while
// 7 / 2 goes from the odd 3 to 4.
std::uint64_t QuotientHalfEven(std::uint64_t numerator, std::uint64_t divisor) {
  const std::uint64_t quotient = numerator / divisor;
  const std::uint64_t rest = numerator % divisor;
  // Compare rest with divisor - rest rather than doubling rest, which could wrap.
  const std::uint64_t other = divisor - rest;
  if (rest > other || (rest == other && quotient % 2 == 1)) return quotient + 1;
  return quotient;
}

// An exponent of zero or less gives 1; from 20 on the product would wrap.
std::uint64_t PowerOfTen(int exponent) {
  std::uint64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

std::string DigitsOf(std::uint64_t value) {
  return std::to_string(value);
}

// A value with more digits than `width` is returned whole, not cut: 50 in width 4 gives "0050",
// 12345 gives "12345".
std::string ZeroPadded(std::uint64_t value, int width) {
  std::string digits = DigitsOf(value);
  const auto wanted = static_cast<std::size_t>(width);
  if (digits.size() < wanted) digits.insert(0, wanted - digits.size(), '0');
  return digits;
}

std::string GroupThousands(std::string_view digits) {
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three; i > 0 keeps "123456" from
    // starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

DecimalText ScaledDecimal(bool negative, std::uint64_t magnitude, int decimals) {
  constexpr int kStoredDecimals = 4;
  static_assert(Money::kScale == 10000);
  DecimalText text;
  std::uint64_t whole = 0;
  if (decimals >= kStoredDecimals) {
    whole = magnitude / PowerOfTen(kStoredDecimals);
    // The four stored decimals are exact, so further places are only zeros: 12345 at 6 decimals
    // gives "1" and "234500".
    text.fraction = ZeroPadded(magnitude % PowerOfTen(kStoredDecimals), kStoredDecimals) +
                    std::string(static_cast<std::size_t>(decimals - kStoredDecimals), '0');
  } else {
    // Rounding comes before the split so that a carry reaches the whole part: 19999 at 2 decimals
    // becomes 200, giving "2" and "00".
    const std::uint64_t scaled =
        QuotientHalfEven(magnitude, PowerOfTen(kStoredDecimals - decimals));
    whole = scaled / PowerOfTen(decimals);
    if (decimals > 0) text.fraction = ZeroPadded(scaled % PowerOfTen(decimals), decimals);
  }
  // Below one the whole part stays empty, as DecimalText allows.
  if (whole > 0) text.whole = DigitsOf(whole);
  // A value that rounds to zero shows no sign.
  text.negative =
      negative && (whole > 0 || text.fraction.find_first_not_of('0') != std::string::npos);
  return text;
}

}  // namespace lw
