// The sort key of an entry and the stable order of a year's keys.
#include "book/entry_keys.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "book/ascii_digit.h"

namespace lw {
namespace {

// Reads the key's digits as one number as far as they go, and 0 for none, so a damaged
// date still gives a key that sorts. At most twelve digits: a double holds them exactly.
class KeyReader {
 public:
  void Take(char character) {
    if (stopped_ || character < '0' || character > '9') {
      stopped_ = true;
      return;
    }
    value_ = value_ * 10 + (character - '0');
  }
  // The decimal digits of a character's code: one, two or three of them.
  void TakeCode(char character) {
    const int code = static_cast<unsigned char>(character);
    if (code >= 100) Take(static_cast<char>('0' + code / 100));
    if (code >= 10) Take(static_cast<char>('0' + code / 10 % 10));
    Take(static_cast<char>('0' + code % 10));
  }
  double Value() const { return value_; }

 private:
  double value_ = 0;
  bool stopped_ = false;
};

// Ten to the number of decimal digits of each character code, looked up rather than
// found by comparisons.
constexpr std::array<int, 256> kDecimalWidths = [] {
  std::array<int, 256> widths{};
  for (int code = 0; code < 256; ++code) {
    widths[static_cast<std::size_t>(code)] = code >= 100 ? 1000 : code >= 10 ? 100 : 10;
  }
  return widths;
}();

// `date` holds at least 8 characters and `code` at least 2.
double SortKeyOf(char dateOrder, std::string_view date, std::string_view code) {
  const std::size_t month = dateOrder == 'E' ? 3 : 0;
  const std::size_t day = dateOrder == 'E' ? 0 : 3;
  const std::array<char, 6> digits = {date[6],         date[7],   date[month],
                                      date[month + 1], date[day], date[day + 1]};
  if (std::all_of(digits.begin(), digits.end(), IsDigit)) {
    // A whole date, as most are: its number and the codes' digits at once, each part on
    // its own so that they are worked out side by side.
    auto pair = [](char tens, char ones) { return (tens - '0') * 10 + (ones - '0'); };
    auto width = [](int number) { return kDecimalWidths[static_cast<std::size_t>(number)]; };
    const std::int64_t date6 =
        (pair(digits[0], digits[1]) * 100 + pair(digits[2], digits[3])) * 100 +
        pair(digits[4], digits[5]);
    const int first = static_cast<unsigned char>(code[0]);
    const int second = static_cast<unsigned char>(code[1]);
    return static_cast<double>(date6 * (width(first) * width(second)) + first * width(second) +
                               second);
  }
  KeyReader key;
  key.Take(date[6]);
  key.Take(date[7]);
  key.Take(date[month]);
  key.Take(date[month + 1]);
  key.Take(date[day]);
  key.Take(date[day + 1]);
  key.TakeCode(code[0]);
  key.TakeCode(code[1]);
  return key.Value();
}

}  // namespace

double EntrySortKey(const Book& book, const EntryRecord& entry) {
  return SortKeyOf(book.dateOrder, FitText(entry.entryDate, 8), FitText(entry.categoryCode, 2));
}

double RecordSortKey(const Book& book, std::string_view records, int k) {
  const std::string_view record =
      records.substr(static_cast<std::size_t>(k - 1) * EntryRecord::kSize, EntryRecord::kSize);
  return SortKeyOf(book.dateOrder, record.substr(0, 8), record.substr(8, 2));
}

std::vector<double> RecordSortKeys(const Book& book, std::string_view records) {
  std::vector<double> keys(records.size() / EntryRecord::kSize);
  // Through a plain pointer: every record is whole, so no view of it needs its bounds
  // checked.
  const char* record = records.data();
  for (double& key : keys) {
    key = SortKeyOf(book.dateOrder, std::string_view(record, 8), std::string_view(record + 8, 2));
    record += EntryRecord::kSize;
  }
  return keys;
}

// Equal keys keep their order, as the neighbour exchanges of a bubble sort never swap them.
// Keys are whole numbers of at most twelve digits (below 2^40), so a stable radix sort of
// 12-bit digits orders them, several times faster than a comparison sort on a full year.
// Only the digits of the keys' spread are sorted: a year's keys share their year, so two
// passes order them.
std::vector<std::size_t> OrderByKey(const std::vector<double>& sortKeys) {
  constexpr int kDigitBits = 12;
  constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
  if (sortKeys.empty()) return {};
  // Descending order is ascending order of the distance below the highest key.
  const double highest = *std::max_element(sortKeys.begin(), sortKeys.end());
  std::vector<std::uint64_t> rank(sortKeys.size());
  std::uint64_t spread = 0;
  for (std::size_t i = 0; i < rank.size(); ++i) {
    rank[i] = static_cast<std::uint64_t>(highest - sortKeys[i]);
    spread = std::max(spread, rank[i]);
  }
  const int passes = (static_cast<int>(std::bit_width(spread)) + kDigitBits - 1) / kDigitBits;
  std::vector<std::size_t> order(sortKeys.size());
  std::vector<std::size_t> next(sortKeys.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::vector<std::uint32_t> start(kBuckets);  // a year holds far fewer than 2^32 records
  for (int pass = 0; pass < passes; ++pass) {
    const int shift = pass * kDigitBits;
    const auto digit = [&](std::size_t at) { return (rank[at] >> shift) & (kBuckets - 1); };
    std::fill(start.begin(), start.end(), 0);
    for (const std::size_t at : order) ++start[digit(at)];
    std::uint32_t sum = 0;
    for (std::uint32_t& bucket : start) sum += std::exchange(bucket, sum);
    for (const std::size_t at : order) next[start[digit(at)]++] = at;
    order.swap(next);
  }
  return order;
}

}  // namespace lw
