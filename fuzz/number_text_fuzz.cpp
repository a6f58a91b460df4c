// Typed numbers read by both readers, amounts in lists and "#" patterns, each checked
// against plain decimal arithmetic done here on 128-bit integers.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "book/number_pattern.h"
#include "book/number_reading.h"
#include "book/number_text.h"
#include "fuzz_support.h"
#include "platform/failure.h"

namespace {

using lw::fuzz::Require;
using Wide = lw::fuzz::UInt128;

// The limit for magnitudes of either sign, so a literal of -2^63 is expected to overflow although
// an int64 could hold it.
constexpr Wide kLargest = static_cast<Wide>(INT64_MAX);
// Past this the value is out of range whatever digits follow.
constexpr Wide kHuge = kLargest * 1000;

// Ties go to the even quotient: 250 / 100 gives 2, 350 / 100 gives 4, and 251 / 100 gives 3
// because its rest is past half.
Wide HalfEvenQuotient(Wide numerator, Wide divisor) {
  Wide quotient = numerator / divisor;
  const Wide rest = numerator % divisor;
  if (2 * rest > divisor || (2 * rest == divisor && quotient % 2 == 1)) ++quotient;
  return quotient;
}

// The value a literal reader should give with `decimals` kept places, or none where it
// should fail with Overflow.
std::optional<std::int64_t> ExpectedLiteral(std::string_view text, int decimals) {
  // Leading blanks and one minus are taken, then digits up to the first other character. Text
  // without digits is 0, not a failure, and so is "- 5", where the blank after the minus ends the
  // number.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  Wide value = 0;
  bool huge = false;
  const auto take = [&](char digit) {
    value = value * 10 + static_cast<Wide>(digit - '0');
    // Tested after each digit so that the loops stop long before 128 bits could wrap, however many
    // digits follow.
    huge = huge || value > kHuge;
  };
  const auto isDigit = [&](std::size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
  };
  for (; isDigit(i) && !huge; ++i) take(text[i]);
  if (huge) return std::nullopt;
  std::string fraction;
  if (i < text.size() && text[i] == '.') {
    for (++i; isDigit(i); ++i) fraction += text[i];
  }
  // Missing places are filled with zeros: "1.5" with 4 decimals becomes 15000.
  for (int d = 0; d < decimals && !huge; ++d) {
    take(static_cast<std::size_t>(d) < fraction.size() ? fraction[static_cast<std::size_t>(d)]
                                                       : '0');
  }
  if (huge) return std::nullopt;
  const std::string_view dropped =
      fraction.size() > static_cast<std::size_t>(decimals)
          ? std::string_view(fraction).substr(static_cast<std::size_t>(decimals))
          : std::string_view();
  // Halves go to even, but a nonzero digit anywhere after the 5 makes it more than a half. With no
  // decimals, "2.5" gives 2, "3.5" gives 4 and "2.501" gives 3.
  if (!dropped.empty() && dropped[0] >= '5') {
    const bool beyondHalf =
        dropped[0] > '5' || dropped.substr(1).find_first_not_of('0') != std::string_view::npos;
    if (beyondHalf || value % 2 == 1) ++value;
  }
  // Tested after rounding, which can itself cross the limit: 922337203685477.58075 at 4 decimals
  // rounds from the largest value to one past it.
  if (value > kLargest) return std::nullopt;
  const auto magnitude = static_cast<std::int64_t>(value);
  return negative ? -magnitude : magnitude;
}

template <typename Read>
std::optional<std::int64_t> Attempt(Read read) {
  // Turns an overflow into an empty result, so a reader's outcome compares directly with
  // ExpectedLiteral, failures included. A Failure with another number stops the run.
  try {
    return read();
  } catch (const lw::Failure& failure) {
    Require(failure.Number() == lw::failures::kOverflow, "a typed number fails only with 6");
    return std::nullopt;
  }
}

void CheckReaders(std::string_view text) {
  const auto literal = Attempt([&] { return lw::ReadNumberLiteral(text).raw; });
  Require(literal == ExpectedLiteral(text, 4), "ReadNumberLiteral reads the decimal value");
  const auto whole = Attempt([&] { return lw::ReadWholeNumber(text); });
  Require(whole == ExpectedLiteral(text, 0), "ReadWholeNumber rounds halves to even");
  // Blanks inside a number are what separate the two readers: "1 2" is 1 to ReadNumberLiteral but
  // 12 to ReadAmount.
  std::string packed(text);
  packed.erase(std::remove(packed.begin(), packed.end(), ' '), packed.end());
  const auto amount = Attempt([&] { return lw::ReadAmount(text).raw; });
  Require(amount == Attempt([&] { return lw::ReadNumberLiteral(packed).raw; }),
          "ReadAmount is ReadNumberLiteral with every blank skipped");
}

Wide MagnitudeOf(std::int64_t raw) {
  // Widened before it is negated, since -INT64_MIN does not fit in 64 bits.
  return raw < 0 ? static_cast<Wide>(-static_cast<lw::fuzz::Int128>(raw)) : static_cast<Wide>(raw);
}

void CheckFormatAmount(lw::Money value) {
  const std::string text = lw::FormatAmount(value);
  Require(text.size() >= lw::kAmountWidth, "FormatAmount fills at least 14 characters");
  const bool tooWide = text.size() > lw::kAmountWidth;
  Require(tooWide ? text.starts_with(" %") : text[0] == ' ',
          "FormatAmount starts with a blank, and \" %\" only when too wide");
  const std::size_t first = text.find_first_not_of(tooWide ? " %" : " ");
  Require(first != std::string::npos, "FormatAmount writes digits");
  // From here on just digits, commas and the point may appear. A minus sign would fail the digit
  // check, so a negative amount must print as its magnitude.
  const std::string_view number = std::string_view(text).substr(first);
  Require(number.size() >= 4 && number[number.size() - 3] == '.',
          "FormatAmount writes two decimals");
  // Before the point, every fourth character from the right is a comma.
  const std::string_view whole = number.substr(0, number.size() - 3);
  Wide digits = 0;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // In "1,234,567" the commas at 1 and 5 have 7 and 3 characters to their right, and both leave
    // 3 when divided by 4.
    const bool commaPlace = (whole.size() - 1 - i) % 4 == 3;
    Require(whole[i] == (commaPlace ? ',' : whole[i]), "FormatAmount groups by threes");
    if (commaPlace) continue;
    Require(whole[i] >= '0' && whole[i] <= '9', "FormatAmount writes digits between its groups");
    digits = digits * 10 + static_cast<Wide>(whole[i] - '0');
  }
  for (const char c : number.substr(number.size() - 2)) {
    Require(c >= '0' && c <= '9', "FormatAmount writes two decimal digits");
    digits = digits * 10 + static_cast<Wide>(c - '0');
  }
  // Raw amounts carry four decimals, so dividing by 100 gives cents: 12350 becomes 124, the odd
  // 123 rounded up, while 12450 stays at 124.
  Require(digits == HalfEvenQuotient(MagnitudeOf(value.raw), 100),
          "FormatAmount reads back as the magnitude rounded to cents");
  // One of the 14 characters is the leading blank, which leaves 13 for the number.
  Require(tooWide == (number.size() > lw::kAmountWidth - 1), "\" %\" exactly when too wide");
  // INT64_MIN is left out because its magnitude is one past the largest that the literal reader
  // accepts.
  if (value.raw != INT64_MIN) {
    const lw::Money back = lw::ReadNumberLiteral(lw::NumberString(value));
    Require(back == value, "a printed number reads back as itself");
  }
}

template <typename Value>
void CheckPattern(std::string_view pattern, Value value, bool finite) {
  // A pattern without "#" must fail with 5 even when the value is not finite; the lack of places
  // comes first.
  const bool hasPlaces = pattern.find('#') != std::string_view::npos;
  std::string text;
  try {
    text = lw::FormatPattern(pattern, value);
  } catch (const lw::Failure& failure) {
    Require(failure.Number() ==
                (hasPlaces ? lw::failures::kOverflow : lw::failures::kIllegalFunctionCall),
            "FormatPattern fails with 5 without places and with 6 on a value that is no number");
    Require(!hasPlaces || !finite, "FormatPattern fails only without places or on no number");
    return;
  }
  Require(hasPlaces && finite, "FormatPattern writes a pattern with places and a number");
  Require(text.size() >= pattern.size(), "FormatPattern fills at least the pattern");
  const auto marks = [](std::string_view s) { return std::count(s.begin(), s.end(), '%'); };
  // The marks are counted against the pattern's own because a pattern may hold a "%" itself, as "
  // (###.## %)" does. An extra one means the value did not fit, and then the text may be longer.
  if (marks(text) == marks(pattern))
    Require(text.size() == pattern.size(),
            "a value that fits its places keeps the pattern's width");
}

// The program's own patterns: written into one, a value reads back as itself rounded to
// the pattern's decimals, halves to even.
struct KnownPattern {
  std::string_view text;
  std::int64_t unit;  // the raw value of the last place kept
};
// With four decimals in a raw amount, two kept places make the unit 100, none 10000 and four 1.
constexpr KnownPattern kKnownPatterns[] = {{" ##,###,###.##", 100},
                                           {"= #,###,###.##", 100},
                                           {" (###.## %)", 100},
                                           {"###", 10000},
                                           {"#.####", 1}};

void CheckKnownPattern(std::size_t choice, lw::Money value) {
  const KnownPattern& pattern = kKnownPatterns[choice % std::size(kKnownPatterns)];
  // Rounds to the pattern's last place and scales back: raw 12350 with unit 100 becomes 12400.
  const Wide rounded = HalfEvenQuotient(MagnitudeOf(value.raw), static_cast<Wide>(pattern.unit)) *
                       static_cast<Wide>(pattern.unit);
  // Near either end of the 64-bit range, rounding can pass the largest amount.
  if (rounded > kLargest) return;  // no amount to read back
  std::string digits;
  for (const char c : lw::FormatPattern(pattern.text, value)) {
    // Drops the pattern's blanks, commas, brackets, "=" and "%", including the mark of a value too
    // wide, so such a value must still show all its digits.
    if ((c >= '0' && c <= '9') || c == '-' || c == '.') digits += c;
  }
  const auto expected = static_cast<std::int64_t>(rounded);
  Require(ExpectedLiteral(digits, 4) == (value.raw < 0 ? -expected : expected),
          "a value in a pattern reads back rounded to the pattern's decimals");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lw::fuzz::FuzzInput input(data, size);
  // The first eight bytes, lowest first and with zeros for missing ones, serve twice: as a raw
  // amount and as the bits of a double, which brings in infinities and NaNs. The pattern runs to
  // the next NUL, and what remains is the typed number.
  const std::uint64_t bits = input.Word();
  const lw::Money value = lw::Money::FromRaw(static_cast<std::int64_t>(bits));
  CheckFormatAmount(value);
  const std::string_view pattern = input.Text();
  CheckPattern(pattern, value, true);
  // The pattern's length doubles as the choice of a known pattern, so no further input byte is
  // used.
  CheckKnownPattern(pattern.size(), value);
  const double number = std::bit_cast<double>(bits);
  CheckPattern(pattern, number, std::isfinite(number));
  CheckReaders(input.Rest());
  return 0;
}
