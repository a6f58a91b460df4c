// The screens' cells of amounts.
#include "screens/reports/screen_cells.h"

#include "book/decimal_digits.h"
#include "book/number_text.h"

namespace lw {

// Turns an amount into grouped text with two decimals, and sets such texts into columns of fixed
// width.
std::string CentsText(std::optional<Money> value) {
  if (!value) return std::string(kOverflowMark);
  const DecimalText text = ScaledDecimal(value->raw < 0, Magnitude(value->raw), 2);
  return (text.negative ? "-" : "") + GroupThousands(text.whole.empty() ? "0" : text.whole) + "." +
         text.fraction;
}

// In width 4, "12" becomes two blanks and "12", while "12345" becomes "****".
std::string RightAligned(const std::string& text, std::size_t width) {
  if (text.size() > width) return std::string(width, '*');
  return std::string(width - text.size(), ' ') + text;
}

}  // namespace lw
