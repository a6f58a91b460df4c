// The cash-flow report as text: the entries of the selected categories and months sorted
// into income, expenses and open items, and the report's lines made from them.
#pragma once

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

// The items of a section per category of the selection, in selection order; within one
// category in year-file order. A category picked twice holds the same items twice. The
// items lie in one block; each group is a stretch of it.
class CashflowGroups {
 public:
  using Group = std::span<const CashflowItem>;

  CashflowGroups() = default;
  // `items` with the stretch of each group; the stretches point into `items`.
  CashflowGroups(std::vector<CashflowItem> items, std::vector<Group> groups)
      : items_(std::move(items)), groups_(std::move(groups)) {}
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
  std::vector<CashflowItem> items_;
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

// Sorts the entries of the year into the three sections from one walk over them. A
// category picked twice gets its entries twice.
CashflowSelection SelectCashflowEntries(const std::vector<EntryView>& entries,
                                        std::vector<CategoryRecord> categories, MonthRange months,
                                        char dateOrder, const ReportActivity& activity);

// The records of a section's scratch file, amounts as the section holds them, handed to
// `sink` a whole number of records at a time.
void PutSectionRecords(const CashflowGroups& groups, const TextSink& sink);

enum class ReportForm { kSummary, kFull };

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
