// The cash-flow report as text: the entries of the selected categories and months sorted
// into income, expenses and open items, and the report's lines made from them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book/money.h"
#include "book/records.h"
#include "output/report_activity.h"
#include "output/report_selection.h"

namespace lw {

// An entry of one section, with the amount as the section holds it (an expense made
// positive; the most negative amount, which has no positive, stays as stored and counts
// by its magnitude).
struct CashflowItem {
  EntryView entry;
  Money amount;
};

// The items of a section per category of the selection, in selection order; within one
// category in year-file order.
using CashflowGroups = std::vector<std::vector<CashflowItem>>;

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

// The records of a section's scratch file, amounts as the section holds them.
std::string SectionRecords(const CashflowGroups& groups);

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
using TextSink = std::function<void(std::string_view)>;
void WriteCashflowText(const CashflowSelection& selection, const CashflowHeading& heading,
                       ReportForm form, std::string_view lineEnd, const ReportActivity& activity,
                       const TextSink& sink);

}  // namespace lw
