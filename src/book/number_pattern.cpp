// Numbers written into "#" patterns, in the manner of BASIC's PRINT USING:
// - the field is the first run of "#" places, with "," inside the places before the point
//   and at most one "." followed by "#" places; everything around it is written as it is;
// - a "," among the places before the point groups the digits by threes, and counts as a
//   place itself, as in PRINT USING;
// - the value is rounded to the places after the point, halves to even, and right-aligned;
// - a negative value takes "-" before its first digit, in one of the places; a value that
//   rounds to zero shows no "-";
// - a value below one shows "0" before the point when there is a place left for it;
// - a value too wide for its places is written in full, with the pattern's decimals and
//   grouping, with "%" in front; the characters around the field stay as they are.
#include "book/number_pattern.h"

#include <charconv>
#include <cmath>
#include <string>

#include "book/decimal_digits.h"
#include "book/number_text.h"
#include "platform/failure.h"

namespace lw {

namespace {

struct PatternField {
  std::size_t start = 0;
  std::size_t end = 0;
  std::size_t wholePlaces = 0;
  int decimals = 0;
  bool hasPoint = false;
  bool grouped = false;
};

bool IsPlace(std::string_view pattern, std::size_t i) {
  return i < pattern.size() && pattern[i] == '#';
}

// A comma belongs to the field only when more of the field follows it.
bool IsGroupComma(std::string_view pattern, std::size_t i) {
  return i < pattern.size() && pattern[i] == ',' &&
         (IsPlace(pattern, i + 1) || (i + 1 < pattern.size() && pattern[i + 1] == '.'));
}

PatternField FindField(std::string_view pattern) {
  PatternField field;
  std::size_t i = 0;
  while (i < pattern.size() && !IsPlace(pattern, i) &&
         !(pattern[i] == '.' && IsPlace(pattern, i + 1))) {
    ++i;
  }
  // A pattern without digit places cannot show a number.
  if (i == pattern.size()) throw Failure(failures::kIllegalFunctionCall);
  field.start = i;
  while (IsPlace(pattern, i) || IsGroupComma(pattern, i)) {
    field.grouped = field.grouped || pattern[i] == ',';
    ++i;
  }
  field.wholePlaces = i - field.start;
  if (i < pattern.size() && pattern[i] == '.') {
    field.hasPoint = true;
    ++i;
    while (IsPlace(pattern, i)) {
      ++field.decimals;
      ++i;
    }
  }
  field.end = i;
  return field;
}

std::string FieldText(const PatternField& field, const DecimalText& number) {
  const std::string sign = number.negative ? "-" : "";
  const std::string digits = field.grouped ? GroupThousands(number.whole) : number.whole;
  std::string whole = sign + (digits.empty() ? "0" : digits);
  // The "0" before the point is dropped before the field is called too narrow.
  if (digits.empty() && whole.size() > field.wholePlaces) whole = sign;
  const std::string tail = field.hasPoint ? "." + number.fraction : "";
  if (whole.size() > field.wholePlaces) return "%" + whole + tail;
  return std::string(field.wholePlaces - whole.size(), ' ') + whole + tail;
}

std::string FillPattern(std::string_view pattern, const PatternField& field,
                        const DecimalText& number) {
  return std::string(pattern.substr(0, field.start)) + FieldText(field, number) +
         std::string(pattern.substr(field.end));
}

// The exact decimal digits of a double rounded to `decimals` places (to_chars rounds
// the binary value exactly).
DecimalText DoubleDecimal(double value, int decimals) {
  if (!std::isfinite(value)) throw Failure(failures::kOverflow);
  // The largest double has 309 digits before the point.
  std::string buffer(320 + static_cast<std::size_t>(decimals), '\0');
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    std::chars_format::fixed, decimals);
  const std::string_view printed(buffer.data(),
                                 static_cast<std::size_t>(result.ptr - buffer.data()));
  const std::size_t point = printed.find('.');
  DecimalText text;
  text.whole = std::string(printed.substr(0, point));
  if (point != std::string_view::npos) text.fraction = std::string(printed.substr(point + 1));
  text.whole.erase(0, text.whole.find_first_not_of('0'));
  const bool nonZero =
      !text.whole.empty() || text.fraction.find_first_not_of('0') != std::string::npos;
  text.negative = value < 0 && nonZero;
  return text;
}

}  // namespace

std::string FormatPattern(std::string_view pattern, Money value) {
  const PatternField field = FindField(pattern);
  return FillPattern(pattern, field,
                     ScaledDecimal(value.raw < 0, Magnitude(value.raw), field.decimals));
}

std::string FormatPattern(std::string_view pattern, double value) {
  const PatternField field = FindField(pattern);
  return FillPattern(pattern, field, DoubleDecimal(value, field.decimals));
}

}  // namespace lw
