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

// What a run of digits and separators read as.
enum class DigitsRead { kRead, kBad, kNotDigits };

// The digits of an amount with their separators, `core`, read exactly as a Money's raw
// value in one pass: its digits as one number and the lengths of its groups, its decimal
// separator told at the end. The last separator is the decimal one when both kinds stand,
// or when it stands once and three digits do not follow it, or they do and it is
// `decimalSeparator`; the others group the whole part in threes. A flag and an out value
// rather than an optional: this runs for every row, and an optional returned through
// memory stalls the load that reads it back.
DigitsRead ReadDigits(std::string_view core, char decimalSeparator, std::int64_t& raw) {
  constexpr int kMostWholeDigits = 14;
  constexpr int kMostPlaces = 4;
  constexpr std::size_t kGroup = 3;
  std::int64_t number = 0;
  int digits = 0;
  std::size_t group = 0;       // digits since the last separator
  std::size_t firstGroup = 0;  // digits before the first separator
  bool inThrees = true;        // every group between two separators holds three
  int points = 0;
  int commas = 0;
  char last = 0;  // the last separator
  for (const char c : core) {
    if (IsDigit(c)) {
      number = number * 10 + (c - '0');
      ++group;
      if (++digits > kMostWholeDigits + kMostPlaces) return DigitsRead::kBad;
      continue;
    }
    if (c != '.' && c != ',') return DigitsRead::kNotDigits;
    if (points + commas == 0) {
      firstGroup = group;
    } else {
      inThrees = inThrees && group == kGroup;
    }
    (c == '.' ? points : commas) += 1;
    last = c;
    group = 0;
  }
  const int separators = points + commas;
  const bool lastOnce = (last == '.' ? points : commas) == 1;
  const bool decimal =
      separators != 0 &&
      ((points != 0 && commas != 0) || (lastOnce && (group != kGroup || last == decimalSeparator)));
  const int places = decimal ? static_cast<int>(group) : 0;
  // The separators that group the whole part: all but a decimal one.
  const int grouping = separators - (decimal ? 1 : 0);
  const bool threes = grouping == 0 || (firstGroup != 0 && firstGroup <= kGroup && inThrees &&
                                        (decimal || group == kGroup));
  if (digits == 0 || places > kMostPlaces || digits - places > kMostWholeDigits || !threes) {
    return DigitsRead::kBad;
  }
  constexpr std::array<std::int64_t, 5> kScales = {10000, 1000, 100, 10, 1};
  static_assert(Money::kScale == 10000);
  raw = number * kScales[static_cast<std::size_t>(places)];
  return DigitsRead::kRead;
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
  std::int64_t raw = 0;
  const DigitsRead plainRead =
      plain.empty() ? DigitsRead::kNotDigits : ReadDigits(plain, decimalSeparator, raw);
  if (plainRead == DigitsRead::kBad) return {};
  if (plainRead == DigitsRead::kRead) return Money::FromRaw(text.front() == '-' ? -raw : raw);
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
  // The core holds digits and separators alone.
  if (ReadDigits(core, decimalSeparator, raw) != DigitsRead::kRead) return {};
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
