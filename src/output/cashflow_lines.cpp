// The cash-flow report's selection and lines.
#include "output/cashflow_lines.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "book/decimal_digits.h"
#include "book/number_pattern.h"
#include "book/number_text.h"
#include "output/report_text.h"

namespace lw {

namespace {

constexpr std::size_t kRuleWidth = 78;
constexpr std::int64_t kBarCells = 34;
// A share is kept in ten-thousandths: four decimals.
constexpr double kShareUnits = 10000.0;

const std::string kRule(kRuleWidth, '-');
const std::string kColumnHeading = " Category              Sub Total             Graph";

// A sum fits a Money when narrowing it loses nothing.
std::optional<Money> FittingMoney(ExactSum sum) {
  const auto raw = static_cast<std::int64_t>(sum);
  if (raw != sum) return std::nullopt;
  return Money::FromRaw(raw);
}

std::int64_t DivideHalfEven(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t quotient = numerator / denominator;
  const std::int64_t twiceRest = 2 * (numerator % denominator);
  if (twiceRest > denominator) return quotient + 1;
  if (twiceRest == denominator) return quotient + (quotient % 2);
  return quotient;
}

// A subtotal's share of its section in ten-thousandths; a section totalling 0 has none
// (its division overflows, and the report skips it).
std::int64_t ShareUnits(ExactSum part, ExactSum total) {
  if (total == 0) return 0;
  return RoundHalfEven(static_cast<double>(part) / static_cast<double>(total) * kShareUnits);
}

// A section's total: the subtotals of its groups, a category picked twice counted twice.
ExactSum Total(const CashflowGroups& groups) {
  ExactSum sum = 0;
  for (const CashflowGroup& items : groups) sum += items.Subtotal();
  return sum;
}

struct SectionText {
  std::string title;
  std::string totalLabel;
  std::string scanCaption;
  std::string writeCaption;
  std::string itemsTitle;
  std::string itemsCaption;
};

const SectionText kOut{" --- Summary of money that went OUT ---",
                       " Total Money OUT -> ",
                       "calculating expense subtotals...",
                       "writing expense summary...",
                       "                            Line items - money OUT",
                       "writing expense line items..."};
const SectionText kIn{" --- Summary of money that came IN ---",
                      " Total Money IN ->  ",
                      "calculating income subtotals...",
                      "writing income summary...",
                      "                            Line items - money IN",
                      "writing income line items..."};

// A section's items lie in category order and their records in year order: the record a
// few items ahead is asked for early, so that a walk over a section does not wait on
// memory at every item. Inlined always: as a call of its own it has no effect the
// compiler must keep.
constexpr std::size_t kPrefetchAhead = 16;

[[gnu::always_inline]] inline void PrefetchRecord(const CashflowGroup& items, std::size_t k) {
  if (k >= items.size()) return;
  const char* const record = items.RecordAt(k);
  __builtin_prefetch(record);
  __builtin_prefetch(record + EntryRecord::kSize - 1);
}

// A few bytes of plain text (a line end, the blanks and symbol before an amount) kept
// padded, so that each line copies them in one fixed move; a longer one is copied as it is.
class ShortText {
 public:
  explicit ShortText(std::string utf8) : text_(std::move(utf8)) {
    text_.copy(padded_.data(), kRoom);
  }
  // The room it takes where it is put.
  std::size_t Room() const { return std::max(text_.size(), kRoom); }
  char* Put(char* to) const {
    if (text_.size() > kRoom) return PutPlain(to, text_);
    std::memcpy(to, padded_.data(), kRoom);
    return to + text_.size();
  }

 private:
  static constexpr std::size_t kRoom = 8;
  std::string text_;
  std::array<char, kRoom> padded_{};
};

// The room a line needs beyond its short texts: each code page 437 character may take
// three bytes in UTF-8.
constexpr std::size_t kDateField = 8;
constexpr std::size_t kCodeField = 2;
constexpr std::size_t kNoteField = 40;
constexpr std::size_t kItemRoom =
    1 + kDateField * kUtf8PerCode + kFormattedAmountRoom + 2 + kNoteField * kUtf8PerCode;
constexpr std::size_t kOpenItemRoom =
    1 + kDateField * kUtf8PerCode + 5 + kCodeField * kUtf8PerCode + 4 + kNoteField * kUtf8PerCode;

// The bar of a walk over many items moves once per this many.
constexpr int kProgressStride = 1024;

class LineWriter {
 public:
  LineWriter(const CashflowSelection& selection, const CashflowHeading& heading,
             const ReportActivity& activity, std::string_view lineEnd, const TextSink* sink)
      : selection_(selection),
        heading_(heading),
        activity_(activity),
        lineEnd_(lineEnd),
        text_(sink, WholeSizeGuess(selection)) {}

  std::string Take() { return std::move(text_).Finish(); }

  void Heading() {
    const std::string year = heading_.yearDigits;
    Add("Cashflow Record for " + FitText(heading_.userName, 28) +
        "           Printed: " + heading_.printedDate);
    Add(kRule);
    Add("For the period " + MonthText(heading_.months.begin) + "/" + year + " through " +
        MonthText(heading_.months.end) + "/" + year + ", inclusive.");
    Add(kRule);
    Add("");
    if (heading_.note.find_first_not_of(' ') != std::string::npos) {
      Add(heading_.note);
      Add("");
    }
  }

  void Summary(const CashflowGroups& groups, const SectionText& text) {
    Add(text.title);
    Add("");
    Add(kColumnHeading);
    Add("");
    const int n = static_cast<int>(groups.size());
    std::vector<ExactSum> subtotals;
    subtotals.reserve(groups.size());
    ExactSum largest = 0;
    ExactSum total = 0;
    for (int k = 0; k < n; ++k) {
      activity_.Progress(text.scanCaption, k + 1, n);
      subtotals.push_back(groups[static_cast<std::size_t>(k)].Subtotal());
      if (subtotals.back() > largest) largest = subtotals.back();
      total += subtotals.back();
    }
    const std::int64_t largestUnits = ShareUnits(largest, total);
    for (int k = 0; k < n; ++k) {
      activity_.Progress(text.writeCaption, k + 1, n);
      const ExactSum subtotal = subtotals[static_cast<std::size_t>(k)];
      if (subtotal == 0) continue;
      const std::int64_t units = ShareUnits(subtotal, total);
      // Percent with two decimals is the share's ten-thousandths, exactly.
      const std::string percent =
          FormatPattern(" (###.## %)", Money::FromRaw(units * (Money::kScale / 100)));
      const std::int64_t bars =
          largestUnits > 0 ? DivideHalfEven(units * kBarCells, largestUnits) : 0;
      Add(Name(k) + heading_.currencySymbol + FormatTotal(FittingMoney(subtotal)) + percent + " " +
          std::string(static_cast<std::size_t>(bars), '|'));
    }
    Add("");
    Add(text.totalLabel + heading_.currencySymbol + FormatTotal(FittingMoney(total)));
  }

  void Result() {
    const ExactSum net = Total(selection_.income) - Total(selection_.expenses);
    if (net > 0) {
      Add(" a SURPLUS of    " + std::string(1, heading_.currencySymbol) +
          FormatTotal(FittingMoney(net)));
    } else if (net < 0) {
      Add(" a DEFICIT of    " + std::string(1, heading_.currencySymbol) +
          FormatTotal(FittingMoney(-net)));
    }
  }

  void OpenItems() {
    int count = 0;
    for (const CashflowGroup& items : selection_.openItems) {
      count += static_cast<int>(items.size());
    }
    if (count == 0) return;
    Add("");
    Add(kRule);
    Add("");
    Add(" --- Open Items ---");
    Add("");
    Add(" Date         Cat   Note");
    Add("");
    const std::string caption = "writing open items...";
    int position = 0;
    for (const CashflowGroup& items : selection_.openItems) {
      for (std::size_t i = 0; i < items.size(); ++i) {
        PrefetchRecord(items, i + kPrefetchAhead);
        const EntryView entry = items.EntryAt(i);
        ++position;
        // The bar is drawn a stride of items at a time: no terminal refresh shows the
        // steps between, and the first and last stand as before.
        if (position % kProgressStride == 1 || position == count) {
          activity_.Progress(caption, position, count);
        }
        char* to = text_.Room(kOpenItemRoom + lineEnd_.size());
        *to++ = ' ';
        to = PutFieldAsUtf8<kDateField>(to, entry.Date());
        to = PutPlain(to, "     ");
        to = PutFieldAsUtf8<kCodeField>(to, entry.Code());
        to = PutPlain(to, "    ");
        to = PutFieldAsUtf8<kNoteField>(to, entry.Note());
        text_.Commit(PutPlain(to, lineEnd_));
      }
    }
  }

  void LineItems(const CashflowGroups& groups, const SectionText& text) {
    Add("");
    Add(kRule);
    Add(text.itemsTitle);
    Add(kRule);
    const int n = static_cast<int>(groups.size());
    // What stands between the date and the amount, and after the note, each copied in one
    // move of its padded bytes.
    std::string blanksAndSymbol = "  ";
    AppendAsUtf8(blanksAndSymbol, std::string_view(&heading_.currencySymbol, 1));
    const ShortText lead(blanksAndSymbol);
    const ShortText end{std::string(lineEnd_)};
    const std::size_t room = kItemRoom + lead.Room() + end.Room();
    for (int k = 0; k < n; ++k) {
      activity_.Progress(text.itemsCaption, k + 1, n);
      const CashflowGroup& items = groups[static_cast<std::size_t>(k)];
      if (items.empty()) continue;
      Add("");
      Add(" Category: " + Name(k));
      Add("");
      for (std::size_t i = 0; i < items.size(); ++i) {
        PrefetchRecord(items, i + kPrefetchAhead);
        const EntryView entry = items.EntryAt(i);
        // Written in place: line items make the most of a report.
        char* to = text_.Room(room);
        *to++ = ' ';
        to = PutFieldAsUtf8<kDateField>(to, entry.Date());
        to = lead.Put(to);
        to = PutFormattedAmount(to, SectionAmount(entry.Amount()));
        *to++ = ' ';
        *to++ = ' ';
        to = PutFieldAsUtf8<kNoteField>(to, entry.Note());
        text_.Commit(end.Put(to));
      }
    }
  }

  void End() {
    Add("");
    Add(kRule);
    Add("  END");
  }

  void Add(std::string_view line) { text_.AddLine(line, lineEnd_); }

 private:
  // Line items make the most of a report: about 80 bytes each.
  static std::size_t WholeSizeGuess(const CashflowSelection& selection) {
    std::size_t items = 0;
    for (const CashflowGroups* groups : {&selection.income, &selection.expenses}) {
      for (const CashflowGroup& group : *groups) items += group.size();
    }
    return (items + 64) * 84;
  }

  std::string Name(int k) const {
    return FitText(selection_.categories[static_cast<std::size_t>(k)].name, 16);
  }

  const CashflowSelection& selection_;
  const CashflowHeading& heading_;
  const ReportActivity& activity_;
  std::string_view lineEnd_;
  TextBlock text_;
};

enum Section : std::size_t { kIncome, kExpense, kOpenItem, kSections };

Section SectionOf(Money amount) {
  if (amount.raw > 0) return kIncome;
  return amount.raw < 0 ? kExpense : kOpenItem;
}

// A printed entry's section and bucket in one word: the section in the top bits, the
// bucket (from 1, as the codes number at most 65,536) below. No mark is 0.
constexpr unsigned kMarkSectionShift = 30;
constexpr std::uint32_t kMarkBucket = (1U << kMarkSectionShift) - 1;

std::uint32_t Mark(Section section, std::uint32_t bucket) {
  return (static_cast<std::uint32_t>(section) << kMarkSectionShift) | bucket;
}
std::size_t MarkSection(std::uint32_t mark) {
  return mark >> kMarkSectionShift;
}
std::uint32_t MarkBucket(std::uint32_t mark) {
  return mark & kMarkBucket;
}

CashflowSelection SelectSections(const EntryRecords& entries,
                                 std::vector<CategoryRecord> categories, UnlistedCodes unlisted,
                                 MonthRange months, char dateOrder, const ReportActivity& activity,
                                 ReportForm form) {
  // Each selected code has a bucket, numbered as the codes first stand in the selection;
  // bucket 0 stands for a code that is not selected.
  CodeTable<std::uint32_t> bucketOf;
  std::vector<std::uint32_t> bucketOfCategory;
  bucketOfCategory.reserve(categories.size());
  std::uint32_t buckets = 1;
  for (const CategoryRecord& category : categories) {
    std::uint32_t& bucket = bucketOf[FitText(category.code, 2)];
    if (bucket == 0) bucket = buckets++;
    bucketOfCategory.push_back(bucket);
  }

  // One walk over the year sums each section's buckets, and marks and counts the entries
  // whose lines are printed: all of them in the full form, the open items alone in the
  // summary, which prints no line items. An entry's mark is its section and bucket, so
  // that placing it needs neither its record nor the code table again. A code no category
  // lists, when such codes count, gets a bucket of its own where it first stands, in or
  // out of the months.
  const bool lineItems = form == ReportForm::kFull;
  const bool addUnlisted = unlisted == UnlistedCodes::kOnce;
  std::vector<std::string_view> unlistedCodes;
  struct Tally {
    std::array<ExactSum, kSections> subtotal{};
    std::array<std::size_t, kSections> count{};
  };
  std::vector<Tally> tallies(buckets);
  std::vector<std::uint32_t> markOf(entries.size(), 0);
  WalkEntriesMarkingMonths(entries, months, dateOrder, activity,
                           [&](const EntryView& entry, std::size_t k, bool inMonths) {
                             std::uint32_t& bucketOfCode = bucketOf[entry.Code()];
                             if (bucketOfCode == 0) {
                               if (!addUnlisted) return;
                               bucketOfCode = buckets++;
                               tallies.emplace_back();
                               unlistedCodes.push_back(entry.Code());
                             }
                             if (!inMonths) return;
                             const std::uint32_t bucket = bucketOfCode;
                             const Money amount = entry.Amount();
                             const Section section = SectionOf(amount);
                             Tally& tally = tallies[bucket];
                             // Every amount a section holds is positive but for the most
                             // negative one, kept as stored: its magnitude is what counts.
                             tally.subtotal[section] += Magnitude(amount.raw);
                             if (!lineItems && section != kOpenItem) return;
                             ++tally.count[section];
                             markOf[k] = Mark(section, bucket);
                           });
  // The unlisted codes follow the selection in code order.
  std::sort(unlistedCodes.begin(), unlistedCodes.end());
  for (const std::string_view code : unlistedCodes) {
    categories.push_back(UncategorisedCategory(code));
    bucketOfCategory.push_back(bucketOf[code]);
  }

  // Each section's records lie bucket after bucket, in year-file order within one; then
  // each category's group is its bucket's stretch.
  std::array<std::vector<std::size_t>, kSections> starts;
  std::array<std::vector<const char*>, kSections> records;
  for (std::size_t section = 0; section < kSections; ++section) {
    std::vector<std::size_t>& start = starts[section];
    start.assign(buckets + 1, 0);
    for (std::uint32_t bucket = 0; bucket < buckets; ++bucket) {
      start[bucket + 1] = start[bucket] + tallies[bucket].count[section];
    }
    records[section].resize(start[buckets]);
  }
  std::array<std::vector<std::size_t>, kSections> next = starts;
  for (std::size_t k = 0; k < markOf.size(); ++k) {
    const std::uint32_t mark = markOf[k];
    if (mark == 0) continue;
    const std::size_t section = MarkSection(mark);
    records[section][next[section][MarkBucket(mark)]++] = entries[k].bytes.data();
  }

  CashflowSelection selection;
  const int n = static_cast<int>(categories.size());
  const auto group = [&](const std::string& caption, Section section) {
    std::vector<CashflowGroups::Group> groups;
    groups.reserve(categories.size());
    for (int k = 0; k < n; ++k) {
      activity.Progress(caption, k + 1, n);
      const std::uint32_t bucket = bucketOfCategory[static_cast<std::size_t>(k)];
      const std::size_t start = starts[section][bucket];
      groups.emplace_back(std::span<const char* const>(records[section].data() + start,
                                                       starts[section][bucket + 1] - start),
                          tallies[bucket].subtotal[section]);
    }
    return CashflowGroups(std::move(records[section]), std::move(groups));
  };
  selection.income = group("selecting income records...", kIncome);
  selection.expenses = group("selecting expense records...", kExpense);
  selection.openItems = group("selecting open items...", kOpenItem);
  selection.totalIn = FittingMoney(Total(selection.income));
  selection.totalOut = FittingMoney(Total(selection.expenses));
  selection.categories = std::move(categories);
  return selection;
}

}  // namespace

CashflowSelection SelectCashflowEntries(const EntryRecords& entries,
                                        std::vector<CategoryRecord> categories, MonthRange months,
                                        char dateOrder, const ReportActivity& activity,
                                        ReportForm form, UnlistedCodes unlisted) {
  return SelectSections(entries, std::move(categories), unlisted, months, dateOrder, activity,
                        form);
}

void PutSectionRecords(const CashflowGroups& groups, const TextSink& sink) {
  constexpr std::size_t kRecord = EntryRecord::kSize;
  std::string piece(kSectionRecordsAPiece * kRecord, '\0');
  std::size_t used = 0;
  for (const CashflowGroup& items : groups) {
    for (std::size_t k = 0; k < items.size(); ++k) {
      PrefetchRecord(items, k + kPrefetchAhead);
      const CashflowItem item = items[k];
      char* const record = piece.data() + used;
      std::memcpy(record, item.entry.bytes.data(), kRecord);
      // The amount's eight bytes at offset 10, little-endian as the layout stores them.
      auto raw = static_cast<std::uint64_t>(item.amount.raw);
      for (std::size_t i = 0; i < 8; ++i, raw >>= 8) record[10 + i] = static_cast<char>(raw & 0xFF);
      used += kRecord;
      if (used == piece.size()) {
        sink(piece);
        used = 0;
      }
    }
  }
  if (used > 0) sink(std::string_view(piece).substr(0, used));
}

namespace {

std::string WriteText(const CashflowSelection& selection, const CashflowHeading& heading,
                      ReportForm form, std::string_view lineEnd, const ReportActivity& activity,
                      const TextSink* sink) {
  LineWriter writer(selection, heading, activity, lineEnd, sink);
  writer.Heading();
  writer.Summary(selection.expenses, kOut);
  writer.Add("");
  writer.Summary(selection.income, kIn);
  writer.Add("");
  writer.Result();
  writer.OpenItems();
  if (form == ReportForm::kFull) {
    writer.LineItems(selection.expenses, kOut);
    writer.LineItems(selection.income, kIn);
  }
  writer.End();
  return writer.Take();
}

}  // namespace

std::string CashflowText(const CashflowSelection& selection, const CashflowHeading& heading,
                         ReportForm form, std::string_view lineEnd,
                         const ReportActivity& activity) {
  return WriteText(selection, heading, form, lineEnd, activity, nullptr);
}

void WriteCashflowText(const CashflowSelection& selection, const CashflowHeading& heading,
                       ReportForm form, std::string_view lineEnd, const ReportActivity& activity,
                       const TextSink& sink) {
  WriteText(selection, heading, form, lineEnd, activity, &sink);
}

}  // namespace lw
