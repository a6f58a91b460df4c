/*
 * Builds the whole report as one string from the raw bytes, in two passes over the year. The first
 * pass sums each category, collects the entries of amount zero and counts the entries per
 * category; the second uses those counts to group pointers to the records by category. The text is
 * then appended in order: the two summaries, the open items and, if asked for, the entries. The
 * pointers refer to the caller's year bytes, so no record is copied before its text is written.
 */
#include "plain_cashflow.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "plain_records.h"

namespace lw {

namespace {

constexpr std::size_t kCategorySize = 18;
constexpr std::size_t kDateWidth = 8;
constexpr int kBarWidth = 33;
const std::string kRule(78, '-');

// Both vectors are indexed by the category's position in the file, from 0. Money out is held as a
// positive number.
struct Sums {
  std::vector<std::int64_t> out;
  std::vector<std::int64_t> in;
  std::int64_t totalOut = 0;
  std::int64_t totalIn = 0;
};

// The index k serves both the sums and the category records, so `sums` must be in file order and
// no longer than the file. The name starts 2 bytes into a record, after the code.
void AppendSummary(std::string& text, std::string_view categories,
                   const std::vector<std::int64_t>& sums, std::int64_t total, const char* caption,
                   const char* totalCaption) {
  text += "\n --- Summary of money that went ";
  text += caption;
  text += " ---\n\n Category              Sub Total             Graph\n\n";
  char share[32];
  for (std::size_t k = 0; k < sums.size(); ++k) {
    text.append(categories.substr(k * kCategorySize + 2, 16));
    text += "$ ";
    AppendGroupedAmount(text, sums[k], 14);
    // With no money in this direction the share is 0, which avoids dividing zero by zero. A sum of
    // 2,500 in a total of 10,000 prints as 25.00.
    const double part =
        total == 0 ? 0.0 : 100.0 * static_cast<double>(sums[k]) / static_cast<double>(total);
    std::snprintf(share, sizeof share, " (%6.2f %%) ", part);
    text += share;
    text.append(static_cast<std::size_t>(part * kBarWidth), '|');
    text += '\n';
  }
  text += "\n Total Money ";
  text += totalCaption;
  text += " $ ";
  AppendGroupedAmount(text, total, 0);
  text += "\n\n";
}

// The amount is passed in rather than read from the record, since the caller has already turned
// money out positive.
void AppendEntry(std::string& text, const char* record, std::int64_t amount) {
  text += ' ';
  text.append(record, kDateWidth);
  text += "  $ ";
  AppendGroupedAmount(text, amount, 14);
  text += "  ";
  text.append(record + kPlainNoteOffset, kPlainNoteWidth);
  text += '\n';
}

}  // namespace

std::string PlainCashflowText(std::string_view categories, std::string_view year, bool full) {
  const std::size_t n = categories.size() / kCategorySize;
  // Each code's category number from 1; 0 where the code has none.
  std::vector<std::uint16_t> slot(kPlainCodes, 0);
  // If two categories share a code, the later one takes its entries and the earlier one keeps a
  // sum of zero.
  for (std::size_t k = 0; k < n; ++k) {
    slot[PlainCodeIndex(categories.data() + k * kCategorySize)] = static_cast<std::uint16_t>(k + 1);
  }
  Sums sums{std::vector<std::int64_t>(n), std::vector<std::int64_t>(n)};
  // The entries of each category in file order, by a counting sort on the category.
  std::vector<std::uint32_t> first(n + 2, 0);
  std::vector<const char*> open;
  const std::size_t entries = year.size() / kPlainEntrySize;
  for (std::size_t i = 0; i < entries; ++i) {
    const char* record = year.data() + i * kPlainEntrySize;
    const int month = (record[0] - '0') * 10 + (record[1] - '0');
    const std::uint16_t k = slot[PlainCodeIndex(record + kPlainCodeOffset)];
    // Entries with an unknown code or a month outside 1 to 12 are left out of the report
    // altogether. The second pass must apply the same test, or the counts would not fit the places
    // filled.
    if (k == 0 || month < 1 || month > 12) continue;
    const std::int64_t amount = PlainAmount(record);
    if (amount < 0) {
      sums.out[k - 1] -= amount;
      sums.totalOut -= amount;
    } else if (amount > 0) {
      sums.in[k - 1] += amount;
      sums.totalIn += amount;
    } else {
      open.push_back(record);
    }
    // Counting one place further on makes the running sum below give starts instead of ends.
    ++first[k + 1];
  }
  // Afterwards category number k owns the places from first[k] up to first[k + 1]. Counts of 2, 0
  // and 3 give starts 0, 2 and 2 and an end of 5.
  for (std::size_t k = 1; k <= n + 1; ++k) first[k] += first[k - 1];
  std::vector<const char*> grouped(first[n + 1]);
  // The copy moves on as places are filled, while `first` keeps the bounds needed for printing.
  std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
  for (std::size_t i = 0; i < entries; ++i) {
    const char* record = year.data() + i * kPlainEntrySize;
    const int month = (record[0] - '0') * 10 + (record[1] - '0');
    const std::uint16_t k = slot[PlainCodeIndex(record + kPlainCodeOffset)];
    if (k != 0 && month >= 1 && month <= 12) grouped[next[k]++] = record;
  }

  std::string text;
  // Only an estimate to save reallocations; a longer text still grows as needed.
  text.reserve(entries * (full ? 72 : 8) + n * 160);
  text += "Cashflow Record for Benchmark\n" + kRule +
          "\nFor the period 01/26 through 12/26, inclusive.\n" + kRule + '\n';
  AppendSummary(text, categories, sums.out, sums.totalOut, "OUT", "OUT ->");
  AppendSummary(text, categories, sums.in, sums.totalIn, "IN", "IN -> ");
  text += kRule + "\n\n --- Open Items ---\n\n Date         Cat   Note\n\n";
  for (const char* record : open) {
    text += ' ';
    text.append(record, kDateWidth);
    text += "     ";
    text.append(record + kPlainCodeOffset, 2);
    text += "    ";
    text.append(record + kPlainNoteOffset, kPlainNoteWidth);
    text += '\n';
  }
  if (full) {
    // Multiplying by the sign both selects and flips: -500 passes as 500 under OUT and fails under
    // IN. Zero amounts are in the groups too but fail both times, so they appear only as open
    // items.
    for (const int sign : {-1, 1}) {
      text += kRule + (sign < 0 ? "\n\n --- Money OUT ---\n" : "\n\n --- Money IN ---\n");
      for (std::size_t k = 0; k < n; ++k) {
        text += "\n Category: ";
        text.append(categories.substr(k * kCategorySize + 2, 16));
        text += "\n\n";
        for (std::uint32_t at = first[k + 1]; at < first[k + 2]; ++at) {
          const std::int64_t amount = PlainAmount(grouped[at]);
          if (amount * sign > 0) AppendEntry(text, grouped[at], amount * sign);
        }
      }
    }
  }
  text += '\n' + kRule + "\n  END\n";
  return text;
}

}  // namespace lw
