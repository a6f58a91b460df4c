// The reading of numbers typed by the user.
#pragma once

#include <cstdint>
#include <string_view>

#include "book/money.h"

namespace lw {

// A typed number read as a number literal: leading blanks skipped, an optional "-",
// digits with at most one "."; reading stops at the first character that does not
// fit; an empty or unreadable text is 0. Exact, rounded to 0.0001 with halves to even;
// more digits than a Money holds raise failure 6, as do all the readers below.
Money ReadNumberLiteral(std::string_view text);
// The same, rounded to a whole number with halves to even ("2.5" -> 2).
std::int64_t ReadWholeNumber(std::string_view text);
// A typed amount: blanks are skipped wherever they stand ("1 2" -> 12), otherwise as
// ReadNumberLiteral; exact decimal digits rounded to 0.0001.
Money ReadAmount(std::string_view text);

}  // namespace lw
