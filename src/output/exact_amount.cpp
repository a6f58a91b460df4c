// Exact amount texts.
#include "output/exact_amount.h"

#include "book/decimal_digits.h"

namespace lw {

std::string ExactAmountText(Money value) {
  const std::uint64_t magnitude = Magnitude(value.raw);
  const auto scale = static_cast<std::uint64_t>(Money::kScale);
  const std::uint64_t part = magnitude % scale;
  std::string text = value.raw < 0 ? "-" : "";
  text += DigitsOf(magnitude / scale);
  text += '.';
  text += part % 100 == 0 ? ZeroPadded(part / 100, 2) : ZeroPadded(part, 4);
  return text;
}

}  // namespace lw
