// The calculator's arithmetic in Money: sums exact, products rounded to 0.0001, quotients
// worked in floating point; whatever leaves the range of a Money is reported, not wrapped.
#include "book/tiny_calc_arithmetic.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "book/number_text.h"

namespace lw {

namespace {

__extension__ using Wide = __int128;

std::optional<Money> Narrowed(Wide value) {
  if (value > std::numeric_limits<std::int64_t>::max() ||
      value < std::numeric_limits<std::int64_t>::min()) {
    return std::nullopt;
  }
  return Money::FromRaw(static_cast<std::int64_t>(value));
}

// a * b scaled back to ten-thousandths, halves to even: the product of two raw values
// needs up to 126 bits, so it is taken whole before the range is checked.
std::optional<Money> Multiply(Money a, Money b) {
  const Wide product = static_cast<Wide>(a.raw) * b.raw;
  const Wide magnitude = product < 0 ? -product : product;
  Wide quotient = magnitude / Money::kScale;
  const Wide twiceRest = 2 * (magnitude % Money::kScale);
  if (twiceRest > Money::kScale || (twiceRest == Money::kScale && quotient % 2 == 1)) ++quotient;
  return Narrowed(product < 0 ? -quotient : quotient);
}

std::optional<Money> Divide(Money a, Money b) {
  const double scaled =
      static_cast<double>(a.raw) / static_cast<double>(b.raw) * static_cast<double>(Money::kScale);
  // Every double below 2^63 in magnitude rounds into the range.
  constexpr double kLimit = 9223372036854775808.0;
  if (!std::isfinite(scaled) || std::fabs(scaled) >= kLimit) return std::nullopt;
  return Money::FromRaw(RoundHalfEven(scaled));
}

}  // namespace

std::optional<Money> Calculate(Money a, char op, Money b) {
  std::int64_t raw = 0;
  switch (op) {
    case '+':
      if (__builtin_add_overflow(a.raw, b.raw, &raw)) return std::nullopt;
      return Money::FromRaw(raw);
    case '-':
      if (__builtin_sub_overflow(a.raw, b.raw, &raw)) return std::nullopt;
      return Money::FromRaw(raw);
    case '*':
      return Multiply(a, b);
    default:
      return Divide(a, b);
  }
}

}  // namespace lw
