// What the reports and the export share: the month numbers, the month of an entry, the
// categories of a selection file and the entries of a year file read in place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "book/ascii_digit.h"
#include "book/money.h"
#include "book/records.h"
#include "output/report_activity.h"

namespace lw {

// The first and last month of a run, by numeric value.
struct MonthRange {
  int begin = 1;
  int end = 12;
};

// The month typed into a month field (1 to 12), or 0 when the text is empty, not a
// number or outside that range.
int MonthNumber(std::string_view text);

// A month as the reports print it: "03", "12".
std::string MonthText(int month);

// The month of a date field that is not two digits, read as the number literal it starts
// with; 0 when that is not a whole number.
int MonthOfNumberLiteral(std::string_view field);

// The numeric value of the month in an entry date: characters 1-2 in order 'A',
// characters 4-5 in order 'E'; 0 in any other order or when they are not a number.
// Inline, since walks ask it of every entry of a year.
inline int EntryMonth(std::string_view entryDate, char dateOrder) {
  std::size_t at = 0;
  if (dateOrder == 'E') {
    at = 3;
  } else if (dateOrder != 'A') {
    return 0;
  }
  const std::string_view field = entryDate.substr(at, 2);
  // Two digits are the rule; anything else is read as the number literal it starts with.
  if (field.size() == 2 && IsDigit(field[0]) && IsDigit(field[1])) [[likely]] {
    return (field[0] - '0') * 10 + (field[1] - '0');
  }
  return MonthOfNumberLiteral(field);
}

// The fields of one 58-byte entry read where the record lies, for walks over a whole year.
struct EntryView {
  std::string_view bytes;

  std::string_view Date() const { return bytes.substr(0, 8); }
  std::string_view Code() const { return bytes.substr(8, 2); }
  Money Amount() const { return EntryAmountAt(bytes, 0); }
  std::string_view Note() const { return bytes.substr(18, 40); }
};

// Every whole record of a year file's counted bytes, read where it lies, by number from 0.
class EntryRecords {
 public:
  explicit EntryRecords(std::string_view records) : records_(records) {}
  std::size_t size() const { return records_.size() / EntryRecord::kSize; }
  EntryView operator[](std::size_t k) const {
    return {records_.substr(k * EntryRecord::kSize, EntryRecord::kSize)};
  }

 private:
  std::string_view records_;
};

// The categories of a selection file's counted bytes, in file order.
std::vector<CategoryRecord> ReadSelection(std::string_view records);

// All categories as the year's entries have them: `categories` in their order, then one
// for each code of an entry that none of them has, named by its code, in code order, so
// that what covers all categories covers every entry.
std::vector<CategoryRecord> WithUncategorisedCodes(std::vector<CategoryRecord> categories,
                                                   const EntryRecords& entries);

// The category that stands for a code no category lists, named by its code.
CategoryRecord UncategorisedCategory(std::string_view code);

// Whether the entries of codes that no category of the selection lists go out too, once
// each: for all categories, as WithUncategorisedCodes would list them, without a walk of
// its own over the year.
enum class UnlistedCodes { kLeftOut, kOnce };

// Walks the year once in file order, showing activity, and hands `take` every entry with
// its number from 0 and whether its month lies in the range.
template <typename Take>
void WalkEntriesMarkingMonths(const EntryRecords& entries, MonthRange months, char dateOrder,
                              const ReportActivity& activity, Take take) {
  // The bar moves once per this many entries, and the face is told as many steps, one an
  // entry.
  constexpr int kProgressStride = 1024;
  const int count = static_cast<int>(entries.size());
  int stepped = 0;
  for (int k = 0; k < count; ++k) {
    if (k % kProgressStride == 0 || k + 1 == count) {
      activity.Progress("selecting records...", k + 1, count);
      activity.Working(static_cast<std::size_t>(k + 1 - stepped));
      stepped = k + 1;
    }
    const EntryView entry = entries[static_cast<std::size_t>(k)];
    const int month = EntryMonth(entry.Date(), dateOrder);
    take(entry, static_cast<std::size_t>(k), month >= months.begin && month <= months.end);
  }
}

// The same walk handing `take` only the entries whose month lies in the range.
template <typename Take>
void WalkEntriesInMonths(const EntryRecords& entries, MonthRange months, char dateOrder,
                         const ReportActivity& activity, Take take) {
  WalkEntriesMarkingMonths(entries, months, dateOrder, activity,
                           [&take](const EntryView& entry, std::size_t k, bool inMonths) {
                             if (inMonths) take(entry, k);
                           });
}

// The two code bytes as one number, for tables keyed by category code.
inline std::uint16_t CodeKey(std::string_view code) {
  return static_cast<std::uint16_t>((static_cast<unsigned char>(code[0]) << 8) |
                                    static_cast<unsigned char>(code[1]));
}

// A value for every two-byte code, looked up in one step per entry of a walk.
template <typename Value>
class CodeTable {
 public:
  CodeTable() : values_(kCodes) {}
  Value& operator[](std::string_view code) { return values_[CodeKey(code)]; }
  const Value& operator[](std::string_view code) const { return values_[CodeKey(code)]; }

 private:
  static constexpr std::size_t kCodes = 65536;
  std::vector<Value> values_;
};

}  // namespace lw
