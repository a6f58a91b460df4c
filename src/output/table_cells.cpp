// Table cells.
#include "output/table_cells.h"

#include <algorithm>

#include "book/blanks.h"
#include "book/decimal_digits.h"
#include "book/number_text.h"
#include "book/records.h"
#include "output/report_text.h"

namespace lw {

// Turns codes, names and amounts into row text: labels and quoted fields become UTF-8, and sums
// become rounded whole units that AppendCell can pad into columns.
std::string RowLabel(std::string_view code, std::string_view name) {
  std::string label;
  AppendAsUtf8(label, FitText(code, 2) + " " + FitText(name, 16));
  return label;
}

std::string WholeUnits(const MoneySum& sum) {
  return WholeUnits(sum.Total());
}

std::string WholeUnits(std::optional<Money> value) {
  if (!value) return std::string(kOverflowMark);
  const std::uint64_t whole = QuotientHalfEven(Magnitude(value->raw), Money::kScale);
  // The sign waits for the rounded value, so minus half a unit gives "0", not "-0".
  return (value->raw < 0 && whole > 0 ? "-" : "") + GroupThousands(DigitsOf(whole));
}

void AppendCell(std::string& line, const std::string& text, std::size_t width) {
  if (text.size() > width) {
    line += (text == kOverflowMark ? " " : " %") + text;
  } else {
    // Width 4 and "250" give two blanks; the test above keeps this subtraction from wrapping.
    line += std::string(width + 1 - text.size(), ' ') + text;
  }
}

std::string CsvField(std::string_view cp437) {
  std::string text(cp437);
  // Blanked before the trim, so a quote at a trimmed end goes too.
  std::replace(text.begin(), text.end(), '"', ' ');
  std::string field = "\"";
  AppendAsUtf8(field, TrimBlanks(text));
  return field + "\"";
}

}  // namespace lw
