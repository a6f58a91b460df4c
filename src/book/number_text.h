// Number texts: amounts in lists, plain numbers, "#" patterns, and the reading of
// numbers typed by the user.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "book/money.h"

namespace lw {

// Rounds to the nearest whole number, halves to the even neighbour; failure 6 when the
// result does not fit in 64 bits (or the value is not a number).
std::int64_t RoundHalfEven(double value);

// The absolute value with two decimals and comma groups, right-aligned in 13 characters
// after one blank (kAmountWidth in all); a value too wide is written whole after " %".
constexpr std::size_t kAmountWidth = 14;
std::string FormatAmount(Money value);
// A total as FormatAmount writes it, or the overflow mark right-aligned in the same 14
// characters for a sum that passed the range of a Money. "%" is the sign of a value that
// does not fit, as in FormatAmount.
inline constexpr std::string_view kOverflowMark = "%OVERFLOW";
std::string FormatTotal(std::optional<Money> total);

// A whole number as the program prints it alone: the sign position (blank or "-"),
// the digits and one trailing blank (60 -> " 60 ").
std::string PrintedNumber(std::int64_t value);
// An amount the same way: up to four decimals, no trailing zeros, no 0 before the
// point of a value below one (0.5 -> " .5 ", -12.5 -> "-12.5 ").
std::string PrintedNumber(Money value);
// The same texts without the trailing blank (the form a field is filled with).
std::string NumberString(std::int64_t value);
std::string NumberString(Money value);

// Writes a value into a pattern of "#" digit places with "," grouping and one "."
// (" ##,###,###.##", "= #,###,###.##", " (###.## %)"); characters around the digit
// places stand as they are. Rounded to the pattern's decimals, right-aligned; a value
// too wide for its places is written whole with "%" in front. A pattern without "#"
// places raises failure 5, a double that is not finite failure 6.
std::string FormatPattern(std::string_view pattern, Money value);
std::string FormatPattern(std::string_view pattern, double value);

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
