// Whole-number division rounded to the nearest integer, halves to the even neighbour,
// done in integers so that screen positions never depend on floating point.
#pragma once

namespace lw {

// numerator >= 0, denominator > 0.
constexpr int DivideHalfEven(int numerator, int denominator) {
  const int quotient = numerator / denominator;
  const int twiceRest = 2 * (numerator % denominator);
  if (twiceRest > denominator) return quotient + 1;
  if (twiceRest == denominator) return quotient + (quotient % 2);
  return quotient;
}

}  // namespace lw
