// The year files' names, the one place that spells them.
#include "book/year_files.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "book/ascii_digit.h"

namespace lw {

namespace {

// Goes both ways between a year's digits and its file names through one table of endings, so a
// name that NameOf builds for a four-digit year is one that FromName recognises. The getters for
// single files go through NameOf.
constexpr std::size_t kYearDigits = 4;
constexpr std::size_t kTwoDigitsAt = 2;

struct NameEnd {
  YearFileKind kind;
  std::string_view end;
};

constexpr std::array<NameEnd, 4> kNameEnds{{
    {YearFileKind::kEntries, "LWK.DAT"},
    {YearFileKind::kCategories, "CATS.DAT"},
    {YearFileKind::kNotes, "_LWK.NTS"},
    {YearFileKind::kBudget, "BUDG.DAT"},
}};

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Only `text` is folded, so `upper` must already be in upper case, as the table's endings are.
bool SameLetters(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (UpperAscii(text[i]) != upper[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<YearFiles::Named> YearFiles::FromName(std::string_view fileName) {
  // Leaves at least one character for the ending: "2026lwk.dat" gives 2026 and kEntries, a bare
  // "2026" nothing.
  if (fileName.size() <= kYearDigits) return {};
  const std::string_view digits = fileName.substr(0, kYearDigits);
  if (!std::all_of(digits.begin(), digits.end(), IsDigit)) return {};
  const std::string_view rest = fileName.substr(kYearDigits);
  for (const NameEnd& end : kNameEnds) {
    if (SameLetters(rest, end.end)) return Named{YearFiles(std::string(digits)), end.kind};
  }
  return {};
}

std::string_view YearFiles::TwoDigits() const {
  // The start is capped because substr throws past the end: "2026" gives "26", empty digits an
  // empty view. The view points into digits_.
  return std::string_view(digits_).substr(std::min(kTwoDigitsAt, digits_.size()), kTwoDigitsAt);
}

std::string YearFiles::NameOf(YearFileKind kind) const {
  for (const NameEnd& end : kNameEnds) {
    if (end.kind == kind) return digits_ + std::string(end.end);
  }
  return digits_;
}

std::string YearFiles::Entries() const {
  return NameOf(YearFileKind::kEntries);
}
std::string YearFiles::Categories() const {
  return NameOf(YearFileKind::kCategories);
}
std::string YearFiles::Notes() const {
  return NameOf(YearFileKind::kNotes);
}
std::string YearFiles::Budget() const {
  return NameOf(YearFileKind::kBudget);
}

}  // namespace lw
