// Numbers typed by the user, read digit by digit and rounded exactly in decimal.
#include "book/number_reading.h"

#include <limits>

#include "book/ascii_digit.h"
#include "book/decimal_digits.h"
#include "book/number_text.h"
#include "platform/failure.h"

namespace lw {

namespace {

// Leading blanks, an optional "-", digits with at most one "."; stops at anything else.
DecimalText ScanLiteral(std::string_view text) {
  DecimalText literal;
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return literal;
  if (text[i] == '-') {
    literal.negative = true;
    ++i;
  }
  for (; i < text.size() && IsDigit(text[i]); ++i) literal.whole += text[i];
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) literal.fraction += text[i];
  }
  return literal;
}

constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();

std::uint64_t AppendDigit(std::uint64_t value, char digit) {
  const auto d = static_cast<std::uint64_t>(digit - '0');
  if (value > (kLargest - d) / 10) throw Failure(failures::kOverflow);
  return value * 10 + d;
}

// Whether the digits cut off below the kept places round the kept value up: more than
// half, or exactly half onto an odd value.
bool RoundsUp(std::string_view dropped, std::uint64_t kept) {
  if (dropped.empty() || dropped[0] < '5') return false;
  if (dropped[0] > '5') return true;
  if (dropped.substr(1).find_first_not_of('0') != std::string_view::npos) return true;
  return kept % 2 == 1;
}

// The literal times 10^decimals, rounded to a whole number; failure 6 when it does not fit.
std::int64_t ScaleLiteral(const DecimalText& literal, int decimals) {
  std::uint64_t value = 0;
  for (char digit : literal.whole) value = AppendDigit(value, digit);
  const auto kept = static_cast<std::size_t>(decimals);
  for (std::size_t i = 0; i < kept; ++i) {
    value = AppendDigit(value, i < literal.fraction.size() ? literal.fraction[i] : '0');
  }
  const std::string_view dropped =
      literal.fraction.size() > kept ? std::string_view(literal.fraction).substr(kept) : "";
  if (RoundsUp(dropped, value)) {
    if (value == kLargest) throw Failure(failures::kOverflow);
    ++value;
  }
  const auto magnitude = static_cast<std::int64_t>(value);
  return literal.negative ? -magnitude : magnitude;
}

}  // namespace

Money ReadNumberLiteral(std::string_view text) {
  return Money::FromRaw(ScaleLiteral(ScanLiteral(text), 4));
}

std::int64_t ReadWholeNumber(std::string_view text) {
  return ScaleLiteral(ScanLiteral(text), 0);
}

Money ReadAmount(std::string_view text) {
  std::string packed;
  for (char c : text) {
    if (c != ' ') packed += c;
  }
  return ReadNumberLiteral(packed);
}

}  // namespace lw
