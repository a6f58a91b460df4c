// Exact amount texts.
#include "output/exact_amount.h"

#include <cstdint>

#include "book/decimal_digits.h"

namespace lw {

// Splits the unsigned magnitude into whole part and decimals, then builds the digits backwards in
// a stack buffer and appends them in one go.
std::string ExactAmountText(Money value) {
  std::string text;
  AppendExactAmount(text, value);
  return text;
}

void AppendExactAmount(std::string& out, Money value) {
  const std::uint64_t magnitude = Magnitude(value.raw);
  const auto scale = static_cast<std::uint64_t>(Money::kScale);
  std::uint64_t part = magnitude % scale;
  int decimals = 4;
  // A part of 5000 becomes 50 and prints as .50; a part of 50 stays and prints as .0050.
  if (part % 100 == 0) {
    part /= 100;
    decimals = 2;
  }
  // Filled from the right: the decimals, the point, then the whole digits.
  constexpr std::size_t kLongest = 1 + 20 + 1 + 4;
  char text[kLongest];
  std::size_t at = kLongest;
  for (int k = 0; k < decimals; ++k, part /= 10) text[--at] = static_cast<char>('0' + part % 10);
  text[--at] = '.';
  std::uint64_t whole = magnitude / scale;
  // The body runs once even for zero, so an amount below one keeps a 0 before its point.
  do {
    text[--at] = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (value.raw < 0) text[--at] = '-';
  out.append(text + at, kLongest - at);
}

}  // namespace lw
