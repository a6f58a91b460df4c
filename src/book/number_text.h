// Number texts: amounts in lists and plain numbers.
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
// FormatAmount's text written from `to`, which has room for kFormattedAmountRoom bytes;
// gives its end. For reports that put an amount on every line into their own buffer.
inline constexpr std::size_t kFormattedAmountRoom = sizeof " %922,337,203,685,477.58" - 1;
char* PutFormattedAmount(char* to, Money value);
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
// PrintedNumber's text of an amount written from `to`, which has room for
// kPrintedNumberRoom bytes; gives its end. For the export, which prints every entry.
inline constexpr std::size_t kPrintedNumberRoom = sizeof "-922337203685477.5808 " - 1;
char* PutPrintedNumber(char* to, Money value);
// The same texts without the trailing blank (the form a field is filled with).
std::string NumberString(std::int64_t value);
std::string NumberString(Money value);

}  // namespace lw
