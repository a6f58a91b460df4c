// The cash-flow report as text: the entries of the selected categories and months sorted
// into income, expenses and open items, and the report's lines made from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "book/money.h"
#include "book/records.h"
#include "output/report_activity.h"
#include "output/report_selection.h"
#include "output/report_text.h"

namespace lw {

// An entry of one section, with the amount as the section holds it (an expense made
// positive; the most negative amount, which has no positive, stays as stored and counts
// by its magnitude).
struct CashflowItem {
  EntryView entry;
  Money amount;
};

// Sums of a section are taken whole, so that one past the range of a Money still gives
// the shares and the surplus; only its own text shows the overflow.
__extension__ using ExactSum = __int128;

// The amount of an entry as its section holds it: an expense made positive, but for the
// most negative amount, which has no positive and stays as stored.
inline Money SectionAmount(Money amount) {
  constexpr std::int64_t kMostNegative = std::numeric_limits<std::int64_t>::min();
  const bool asStored = amount.raw >= 0 || amount.raw == kMostNegative;
  return asStored ? amount : NegateMoney(amount);
}

// The items of one category in a section, in year-file order, kept as the places of their
// records: a pointer an item, the item made when it is read. The subtotal of their
// magnitudes is taken as they are gathered.
class CashflowGroup {
 public:
  class Iterator {
   public:
    using value_type = CashflowItem;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(const CashflowGroup* group, std::size_t k) : group_(group), k_(k) {}
    CashflowItem operator*() const { return (*group_)[k_]; }
    Iterator& operator++() {
      ++k_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return k_ == other.k_; }

   private:
    const CashflowGroup* group_ = nullptr;
    std::size_t k_ = 0;
  };

  CashflowGroup() = default;
  CashflowGroup(std::span<const char* const> records, ExactSum subtotal)
      : records_(records), subtotal_(subtotal) {}

  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  // The record of item k, where it lies in the year.
  const char* RecordAt(std::size_t k) const { return records_[k]; }
  EntryView EntryAt(std::size_t k) const {
    return EntryView{std::string_view(records_[k], EntryRecord::kSize)};
  }
  CashflowItem operator[](std::size_t k) const {
    const EntryView entry{std::string_view(records_[k], EntryRecord::kSize)};
    return {entry, SectionAmount(entry.Amount())};
  }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }
  ExactSum Subtotal() const { return subtotal_; }

 private:
  std::span<const char* const> records_;
  ExactSum subtotal_ = 0;
};

// The items of a section per category of the selection, in selection order; within one
// category in year-file order. A category picked twice holds the same items twice. The
// places of the records lie in one block; each group is a stretch of it.
class CashflowGroups {
 public:
  using Group = CashflowGroup;

  CashflowGroups() = default;
  // `records` with the stretch of each group; the stretches point into `records`.
  CashflowGroups(std::vector<const char*> records, std::vector<Group> groups)
      : records_(std::move(records)), groups_(std::move(groups)) {}
  CashflowGroups(CashflowGroups&&) = default;
  CashflowGroups& operator=(CashflowGroups&&) = default;
  CashflowGroups(const CashflowGroups&) = delete;
  CashflowGroups& operator=(const CashflowGroups&) = delete;
  ~CashflowGroups() = default;

  std::size_t size() const { return groups_.size(); }
  const Group& operator[](std::size_t k) const { return groups_[k]; }
  std::vector<Group>::const_iterator begin() const { return groups_.begin(); }
  std::vector<Group>::const_iterator end() const { return groups_.end(); }

 private:
  std::vector<const char*> records_;
  std::vector<Group> groups_;
};

struct CashflowSelection {
  std::vector<CategoryRecord> categories;
  CashflowGroups income;
  CashflowGroups expenses;
  CashflowGroups openItems;
  // Empty when the sum passes the range of a Money.
  std::optional<Money> totalIn;
  std::optional<Money> totalOut;
};

enum class ReportForm { kSummary, kFull };

// Sorts the entries of the year into the three sections from one walk over them. A
// category picked twice gets its entries twice. For the summary form, the income and
// expense groups hold their subtotals alone: it prints no line items of them. With unlisted codes
// once, the categories end as WithUncategorisedCodes would list them, found in the same walk.
CashflowSelection SelectCashflowEntries(const EntryRecords& entries,
                                        std::vector<CategoryRecord> categories, MonthRange months,
                                        char dateOrder, const ReportActivity& activity,
                                        ReportForm form = ReportForm::kFull,
                                        UnlistedCodes unlisted = UnlistedCodes::kLeftOut);

// The records a piece of a section's scratch file holds: few writes, and a piece that
// stays in the cache.
inline constexpr std::size_t kSectionRecordsAPiece = 4096;

// The records of a section's scratch file, amounts as the section holds them, handed to
// `sink` a whole number of records at a time.
void PutSectionRecords(const CashflowGroups& groups, const TextSink& sink);

struct CashflowHeading {
  std::string userName;     // the 28-character field
  std::string printedDate;  // today in the date order
  std::string yearDigits;   // the last two digits of the open year
  char currencySymbol = '$';
  std::string note;  // as typed; a blank note writes no line
  MonthRange months;
};

// The report as UTF-8 text, each line followed by `lineEnd`. An amount past the range of
// a Money (a subtotal, a total, the surplus or deficit) is shown as the overflow mark of
// the main screen's total; shares and bars are taken from the exact sums.
std::string CashflowText(const CashflowSelection& selection, const CashflowHeading& heading,
                         ReportForm form, std::string_view lineEnd, const ReportActivity& activity);

// The same text handed to `sink` a piece at a time, for a stream.
void WriteCashflowText(const CashflowSelection& selection, const CashflowHeading& heading,
                       ReportForm form, std::string_view lineEnd, const ReportActivity& activity,
                       const TextSink& sink);

}  // namespace lw
