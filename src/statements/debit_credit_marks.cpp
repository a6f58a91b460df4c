// Debit and credit marks in the languages and codes banks use.
#include "statements/debit_credit_marks.h"

#include <algorithm>
#include <array>
#include <string>

namespace lw {

namespace {

struct Mark {
  std::string_view text;  // small letters
  DebitCreditMark mark;
};

using enum DebitCreditMark;

constexpr auto kMarks = std::to_array<Mark>({
    {"d", kDebit},
    {"dr", kDebit},
    {"debit", kDebit},
    {"debet", kDebit},
    {"dbit", kDebit},
    {"af", kDebit},
    {"s", kDebit},
    {"soll", kDebit},
    {"c", kCredit},
    {"cr", kCredit},
    {"credit", kCredit},
    {"crdt", kCredit},
    {"k", kCredit},
    {"bij", kCredit},
    {"h", kCredit},
    {"haben", kCredit},
});

// Longer than any mark: a longer text is none, and needs no folding.
constexpr std::size_t kLongestMark = 8;

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

DebitCreditMark ReadDebitCreditMark(std::string_view text) {
  text = Trimmed(text);
  if (text.empty() || text.size() > kLongestMark) return kNone;
  std::string folded(text);
  for (char& c : folded) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
  const auto found = std::find_if(kMarks.begin(), kMarks.end(),
                                  [&folded](const Mark& mark) { return mark.text == folded; });
  return found == kMarks.end() ? kNone : found->mark;
}

bool HoldsOnlyMarks(const CsvTable& table, const std::vector<CsvRow>& rows, int column) {
  bool marked = false;
  for (const CsvRow& row : rows) {
    const std::string_view text = table.Field(row, column);
    if (Trimmed(text).empty()) continue;
    if (ReadDebitCreditMark(text) == kNone) return false;
    marked = true;
  }
  return marked;
}

}  // namespace lw
