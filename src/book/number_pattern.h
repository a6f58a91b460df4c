// Numbers written into "#" patterns.
#pragma once

#include <string>
#include <string_view>

#include "book/money.h"

namespace lw {

// Writes a value into a pattern of "#" digit places with "," grouping and one "."
// (" ##,###,###.##", "= #,###,###.##", " (###.## %)"); characters around the digit
// places stand as they are. Rounded to the pattern's decimals, right-aligned; a value
// too wide for its places is written whole with "%" in front. A pattern without "#"
// places raises failure 5, a double that is not finite failure 6.
std::string FormatPattern(std::string_view pattern, Money value);
std::string FormatPattern(std::string_view pattern, double value);

}  // namespace lw
