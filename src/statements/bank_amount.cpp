// Amounts: the signs, currency marks and blanks around the digits dropped, the digits and
// their separators read as a Money's raw value.
#include "statements/bank_amount.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "book/ascii_digit.h"

namespace lw {

namespace {

bool IsSeparator(char c) {
  return c == '.' || c == ',';
}

bool HasDigitFrom(std::string_view text, std::size_t at) {
  return std::any_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), IsDigit);
}

bool LooksLikeCurrency(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte == '$' ||
         byte >= 0x80;
}

// Where the separators of an amount's digits stand, npos for none.
struct Separators {
  std::size_t firstPoint = std::string_view::npos;
  std::size_t lastPoint = std::string_view::npos;
  std::size_t firstComma = std::string_view::npos;
  std::size_t lastComma = std::string_view::npos;
};

// The separators of `core`, in one pass that also tells whether it holds nothing but digits
// and separators.
bool FindSeparators(std::string_view core, Separators& at) {
  for (std::size_t i = 0; i < core.size(); ++i) {
    const char c = core[i];
    if (IsDigit(c)) continue;
    if (c == '.') {
      at.firstPoint = std::min(at.firstPoint, i);
      at.lastPoint = i;
    } else if (c == ',') {
      at.firstComma = std::min(at.firstComma, i);
      at.lastComma = i;
    } else {
      return false;
    }
  }
  return true;
}

// The digits of an amount with its separators, `at` them, read exactly as a Money's raw
// value. A flag and an out value rather than an optional: this runs for every row, and an
// optional returned through memory stalls the load that reads it back.
bool ReadDigits(std::string_view core, const Separators& at, char decimalSeparator,
                std::int64_t& raw) {
  constexpr std::size_t kAbsent = std::string_view::npos;
  std::size_t decimalAt = core.size();
  if (at.lastPoint != kAbsent && at.lastComma != kAbsent) {
    decimalAt = std::max(at.lastPoint, at.lastComma);
  } else if (at.lastPoint != kAbsent || at.lastComma != kAbsent) {
    const bool point = at.lastPoint != kAbsent;
    const std::size_t last = point ? at.lastPoint : at.lastComma;
    const bool once = (point ? at.firstPoint : at.firstComma) == last;
    const bool asDecimal = (point ? '.' : ',') == decimalSeparator;
    if (once && (core.size() - last - 1 != 3 || asDecimal)) decimalAt = last;
  }
  const std::string_view whole = core.substr(0, decimalAt);
  const std::string_view fraction =
      decimalAt == core.size() ? std::string_view() : core.substr(decimalAt + 1);
  if (fraction.size() > 4) return false;
  constexpr std::array<std::int64_t, 4> kPlaces = {1000, 100, 10, 1};
  static_assert(Money::kScale == 10000);
  std::int64_t fractionRaw = 0;
  for (std::size_t i = 0; i < fraction.size(); ++i) {
    if (!IsDigit(fraction[i])) return false;
    fractionRaw += (fraction[i] - '0') * kPlaces[i];
  }
  // The whole part: digits, grouped in threes when separators stand in it.
  std::int64_t units = 0;
  int digits = 0;
  std::size_t group = 0;
  bool grouped = false;
  for (const char c : whole) {
    if (c >= '0' && c <= '9') {
      units = units * 10 + (c - '0');
      ++group;
      if (++digits > 14) return false;
    } else {
      if (group == 0 || (grouped && group != 3) || (!grouped && group > 3)) return false;
      grouped = true;
      group = 0;
    }
  }
  if (grouped && group != 3) return false;
  if (digits == 0 && fraction.empty()) return false;
  raw = units * Money::kScale + fractionRaw;
  return true;
}

// Digits grouped by blanks or apostrophes, which `groups` marks in `core`: three digits in
// every group, one to three before the first.
bool GroupsOfThree(std::string_view core, const std::vector<std::size_t>& groups) {
  constexpr std::size_t kGroup = 3;
  constexpr std::string_view kDigits = "0123456789";
  if (groups.empty()) return true;
  const std::size_t lead = core.find_last_not_of(kDigits, groups.front() - 1);
  if (groups.front() - (lead == std::string_view::npos ? 0 : lead + 1) > kGroup) return false;
  for (std::size_t k = 0; k < groups.size(); ++k) {
    const std::size_t digitsEnd = std::min(core.find_first_not_of(kDigits, groups[k]), core.size());
    const std::size_t end = k + 1 < groups.size() ? std::min(groups[k + 1], digitsEnd) : digitsEnd;
    if (end - groups[k] != kGroup) return false;
  }
  return true;
}

}  // namespace

std::optional<Money> ReadBankAmount(std::string_view text, char decimalSeparator) {
  // Most amounts are digits and separators after a sign, read without a copy.
  const bool signedPlain = !text.empty() && (text.front() == '-' || text.front() == '+');
  const std::string_view plain = text.substr(signedPlain ? 1 : 0);
  Separators plainAt;
  if (!plain.empty() && FindSeparators(plain, plainAt)) {
    std::int64_t raw = 0;
    if (!ReadDigits(plain, plainAt, decimalSeparator, raw)) return {};
    return Money::FromRaw(text.front() == '-' ? -raw : raw);
  }
  std::string core;
  bool negative = false;
  bool parenthesis = false;
  int marks = 0;                    // runs of currency letters or symbols
  bool inMark = false;              // whether the last byte was one of them
  bool grouping = false;            // a blank or apostrophe just after a digit
  std::vector<std::size_t> groups;  // where in `core` a group after such a mark begins
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::string_view rest = byte >= 0x80 ? text.substr(i) : std::string_view();
    const bool wasMark = inMark;
    inMark = false;
    if (rest.starts_with("\xE2\x88\x92")) {  // the minus sign
      negative = !negative;
      i += 2;
    } else if (rest.starts_with("\xC2\xA0") || rest.starts_with("\xE2\x80\xAF") || byte == ' ' ||
               byte == '\'' || byte == '\t') {
      // Blanks, ones that do not break and narrow ones, and apostrophes group thousands
      // between digits, and are passed over elsewhere.
      grouping = !core.empty() && IsDigit(core.back());
      i += rest.starts_with("\xC2\xA0") ? 1 : rest.empty() ? 0 : 2;
      continue;
    } else if (byte == '-' || byte == '+') {
      // One sign, in front or behind: not between digits.
      if ((byte == '-' && negative) || (!core.empty() && HasDigitFrom(text, i))) return {};
      negative = negative || byte == '-';
    } else if (byte == '(' || byte == ')') {
      parenthesis = !parenthesis;
      if (byte == ')') negative = !negative;
    } else if ((byte >= '0' && byte <= '9') || byte == '.' || byte == ',') {
      if (grouping && IsDigit(static_cast<char>(byte))) groups.push_back(core.size());
      core += static_cast<char>(byte);
    } else if (!LooksLikeCurrency(byte) || (!core.empty() && HasDigitFrom(text, i))) {
      return {};
    } else {
      inMark = true;
      marks += wasMark ? 0 : 1;
      if (marks > 1) return {};
    }
    grouping = false;
  }
  if (parenthesis || core.empty() || !GroupsOfThree(core, groups)) return {};
  Separators at;
  FindSeparators(core, at);  // the core holds digits and separators alone
  std::int64_t raw = 0;
  if (!ReadDigits(core, at, decimalSeparator, raw)) return {};
  return Money::FromRaw(negative ? -raw : raw);
}

std::optional<Money> ReadOptionalAmount(std::string_view text, char decimalSeparator,
                                        bool& present) {
  present = HasDigitFrom(text, 0);
  if (text.find_first_not_of(" \t") == std::string_view::npos) return Money{};
  return ReadBankAmount(text, decimalSeparator);
}

char FindDecimalSeparator(const CsvTable& table, const std::vector<int>& columns, char delimiter) {
  int commas = 0;
  int points = 0;
  for (const CsvRow& row : table.rows) {
    for (const int column : columns) {
      const std::string_view text = table.Field(row, column);
      const auto last = std::find_if(text.rbegin(), text.rend(), IsSeparator).base();
      if (last == text.begin()) continue;
      const auto digitsEnd = std::find_if_not(last, text.end(), IsDigit);
      const bool lone = std::find_if(text.begin(), text.end(), IsSeparator) == last - 1;
      if (digitsEnd - last == 3 && lone) continue;
      (last[-1] == ',' ? commas : points) += 1;
    }
  }
  if (commas != points) return commas > points ? ',' : '.';
  return delimiter == ';' ? ',' : '.';
}

}  // namespace lw
