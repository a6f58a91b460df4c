// A year file and a category file of any length and content: their counts, records, sum,
// sort keys and sort, and the report and export made from them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book/records.h"
#include "fuzz_support.h"
#include "output/cashflow_lines.h"
#include "output/delimited_lines.h"
#include "output/report_selection.h"
#include "output/report_text.h"
#include "platform/cp437.h"
#include "platform/failure.h"
#include "platform/virtual_console.h"
#include "screens/entries/entry_order.h"
#include "screens/entries/sort_entries.h"
#include "screens/main/entry_lines.h"

namespace {

using lw::fuzz::Int128;
using lw::fuzz::Require;

// Each input becomes a year file and a category file in the fuzz folder, and what the program
// makes of them is compared with results worked out here by plainer means. The entry point cuts
// the input into settings and file contents, writes both files and opens a session on them. Counts
// and records are checked first, because the later checks take the records read from the files as
// their starting point. The sort check runs last, since it rewrites the year file.
constexpr const char* kYearDigits = "2026";
constexpr std::size_t kEntrySize = lw::EntryRecord::kSize;

// Rounds length / size to the nearest whole number, an exact half to the even one. With a size of
// 10, 24 bytes count as 2 records and 26 as 3, while 25 stays at 2 and 35 goes up to 4. The size
// must not be zero.
std::size_t ExpectedCount(std::size_t length, std::size_t size) {
  std::size_t count = length / size;
  const std::size_t rest = length % size;
  if (rest * 2 > size || (rest * 2 == size && count % 2 == 1)) ++count;
  return count;
}

// The records as ReadRecords should give them: the counted bytes, a partial last record
// filled with zero bytes.
std::string ExpectedRecords(std::string_view bytes, std::size_t size) {
  std::string records(
      bytes.substr(0, std::min(bytes.size(), ExpectedCount(bytes.size(), size) * size)));
  // When the count was rounded up the bytes run short and zeros fill the gap: 26 bytes at a size
  // of 10 become 30. When it was rounded down the string already has its full length and nothing
  // is added.
  records.resize(ExpectedCount(bytes.size(), size) * size, '\0');
  return records;
}

// Gives no value when the exact sum lies outside 64 bits. Comparing this optional with the
// program's own therefore checks both the amount and that an overflow is reported rather than
// wrapped.
std::optional<lw::Money> FittingSum(Int128 sum) {
  if (sum > INT64_MAX || sum < INT64_MIN) return std::nullopt;
  return lw::Money::FromRaw(static_cast<std::int64_t>(sum));
}

// The control characters of a text, or a count past any when one is not in `allowed`.
std::size_t ControlsOnlyIn(std::string_view text, std::string_view allowed) {
  std::size_t controls = 0;
  for (const char c : text) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would pass
    // for control characters.
    if (static_cast<unsigned char>(c) >= 0x20) continue;
    // No text can hold SIZE_MAX control characters, so the caller's comparison with a real count
    // is bound to fail.
    if (allowed.find(c) == std::string_view::npos) return SIZE_MAX;
    ++controls;
  }
  return controls;
}

void CheckRecords(lw::Session& session, std::string_view name, std::string_view bytes,
                  std::size_t size) {
  const int count = lw::RecordCount(session.book, name, static_cast<int>(size));
  Require(static_cast<std::size_t>(count) == ExpectedCount(bytes.size(), size),
          "the count is the length over the record size, halves to even");
  std::string tail;
  const std::string records = lw::ReadRecords(session.book, name, static_cast<int>(size), tail);
  Require(records == ExpectedRecords(bytes, size), "the records are the counted bytes");
  // A padded last record makes the records longer than the file, and substr throws when its start
  // is past the end. The smaller of the two lengths gives an empty tail in that case.
  Require(tail == bytes.substr(std::min(bytes.size(), records.size())),
          "the tail is the bytes past the counted records");
}

void CheckEntries(const lw::Session& session, std::string_view records) {
  const int n = static_cast<int>(records.size() / kEntrySize);
  // RecordAt and RecordSortKey are given record numbers that start at 1, unlike the byte offsets
  // and vector indexes used elsewhere here.
  for (int k = 1; k <= n; ++k) {
    const std::string_view record = lw::RecordAt(records, static_cast<int>(kEntrySize), k);
    const lw::EntryRecord entry = lw::DecodeEntry(record);
    Require(lw::EncodeEntry(entry) == record, "a decoded entry encodes to its bytes");
    std::string text;
    lw::AppendAsUtf8(text, record);
    Require(text == lw::Cp437ToUtf8(record), "the reports write a record's text as UTF-8 glyphs");
    const double key = lw::RecordSortKey(session.book, records, k);
    Require(key == lw::EntrySortKey(session.book, entry), "both sort keys of a record agree");
    // Whole numbers below 2^40 are held exactly by a double, so keys can be compared with == here
    // and in the sort check. A NaN fails the first comparison and is caught as well.
    Require(key >= 0 && key < 0x1p40 && key == std::floor(key),
            "a sort key is a whole number of at most twelve digits");
  }
}

void CheckCategories(std::string_view records) {
  const std::size_t size = lw::CategoryRecord::kSize;
  for (std::size_t at = 0; at + size <= records.size(); at += size) {
    const std::string_view record = records.substr(at, size);
    Require(lw::EncodeCategory(lw::DecodeCategory(record)) == record,
            "a decoded category encodes to its bytes");
  }
}

// Works out the whole expected file before SortEntries runs. `records` are the padded records and
// `before` the file's bytes as written, which differ when the last record is partial.
void CheckSort(lw::Session& session, const std::string& records, std::string_view before) {
  const int n = static_cast<int>(records.size() / kEntrySize);
  std::vector<int> order(static_cast<std::size_t>(n));
  std::vector<double> keys(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    order[static_cast<std::size_t>(k)] = k;
    keys[static_cast<std::size_t>(k)] = lw::RecordSortKey(session.book, records, k + 1);
  }
  // With std::greater this tests for descending order, and neighbours with equal keys still count
  // as sorted.
  const bool inOrder = std::is_sorted(keys.begin(), keys.end(), std::greater<>());
  // Sorts indexes rather than records, and stably: keys 5, 9, 5 give the order 1, 0, 2, so the two
  // fives keep their places relative to each other.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return keys[static_cast<std::size_t>(a)] > keys[static_cast<std::size_t>(b)];
  });
  std::string expected;
  // A file already in order must stay as it was byte for byte, so a partial last record is not
  // expected to gain its zero bytes. Only a real reordering writes the padded records.
  if (inOrder || n < 2) {
    expected = before;
  } else {
    for (const int k : order)
      expected += records.substr(static_cast<std::size_t>(k) * kEntrySize, kEntrySize);
    // The bytes past the counted records follow the sorted ones. The smaller length again keeps
    // substr within the file when the last record was padded.
    expected += before.substr(std::min(before.size(), records.size()));
  }
  lw::SortEntries(session);
  Require(session.book.files.ReadWhole(session.book.year.Entries()) == expected,
          "the sort orders the records newest first, equal keys as they were, the tail kept");
}

// Selects the entries with a plain double loop, then holds the export and the report to the count
// and the two sums found that way.
void CheckReportAndExport(std::string_view records, std::string_view categoryRecords,
                          lw::MonthRange months, char dateOrder) {
  const lw::EntryRecords entries(records);
  const std::vector<lw::CategoryRecord> selection = lw::ReadSelection(categoryRecords);
  std::size_t taken = 0;
  Int128 in = 0;
  Int128 out = 0;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const lw::EntryView entry = entries[k];
    const int month = lw::EntryMonth(entry.Date(), dateOrder);
    // Both ends of the range are included. A range that begins after it ends, such as 9 to 3,
    // takes no entry, and export and report must then agree on nothing.
    if (month < months.begin || month > months.end) continue;
    // The loop does not stop at the first match: an entry counts once for each selected category
    // with its code, and `taken` is the number of such pairs.
    for (const lw::CategoryRecord& category : selection) {
      if (lw::FitText(category.code, 2) != entry.Code()) continue;
      ++taken;
      const std::int64_t raw = entry.Amount().raw;
      (raw > 0 ? in : out) += raw > 0 ? raw : -static_cast<Int128>(raw);
    }
  }
  lw::ReportActivity activity;
  activity.progress = [](const std::string&, int current, int count) {
    Require(current >= 1 && current <= count, "the progress stays within its count");
  };
  const std::string lines =
      lw::DelimitedLines(entries, selection, months, dateOrder, "2026", activity);
  std::size_t lineEnds = 0;
  for (std::size_t at = lines.find("\r\n"); at != std::string::npos;
       at = lines.find("\r\n", at + 2))
    ++lineEnds;
  Require(lineEnds == taken, "the export writes one line per entry taken");
  Require(lines.empty() || lines.ends_with("\r\n"), "the export ends with a line end");
  Require(lw::IsValidUtf8(lines), "the export is UTF-8");
  // A CR or LF outside a pair raises the count above two per line end, and any other control
  // character turns it into SIZE_MAX, so one comparison catches both.
  Require(ControlsOnlyIn(lines, "\r\n") == 2 * lineEnds,
          "the export holds no control character but its line ends");

  const lw::CashflowSelection cashflow =
      lw::SelectCashflowEntries(entries, selection, months, dateOrder, activity);
  Require(cashflow.totalIn == FittingSum(in) && cashflow.totalOut == FittingSum(out),
          "the report's totals are the sums of the entries taken, none past the range of an "
          "amount");
  std::size_t items = 0;
  for (const lw::CashflowGroups* groups :
       {&cashflow.income, &cashflow.expenses, &cashflow.openItems})
    for (const auto& group : *groups) items += group.size();
  Require(items == taken, "every entry taken stands in exactly one section");
  // The heading's user name and currency symbol come from a settings file, which may be
  // damaged too.
  lw::CashflowHeading heading;
  heading.userName = lw::FitText(categoryRecords, 28);
  // The last byte of the year records serves as an arbitrary symbol. Calling back() on an empty
  // string is undefined, hence the fixed symbol for a year without records.
  heading.currencySymbol = records.empty() ? '$' : records.back();
  heading.printedDate = "12-24-26";
  heading.yearDigits = "26";
  heading.note = "fuzz";
  heading.months = months;
  for (const lw::ReportForm form : {lw::ReportForm::kSummary, lw::ReportForm::kFull}) {
    const std::string text = lw::CashflowText(cashflow, heading, form, "\n", activity);
    Require(text.ends_with("\n"), "the report ends with a line end");
    Require(lw::IsValidUtf8(text), "the report is UTF-8");
    Require(ControlsOnlyIn(text, "\n") ==
                static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')),
            "the report holds no control character but its line ends");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lw::fuzz::FuzzInput input(data, size);
  const std::uint8_t control = input.Byte();
  // The low two bits pick the letter: 0 and 2 give A, 1 gives E and 3 gives X.
  const char dateOrder = "AEAX"[control & 3];
  // A few inputs stand for a long year, past the slices the sum reads at a time.
  const int copies = (control & 0xF0) == 0xF0 ? 40 : 1;
  lw::MonthRange months;
  // The remainder runs from 0 to 12, and the two ends are drawn independently, so the range may
  // also be reversed.
  months.begin = input.Byte() % 13;
  months.end = input.Byte() % 13;
  // One byte gives the length asked for, at most 255, and what is left of the input becomes the
  // year file.
  const std::string_view categoryBytes = input.Bytes(input.Byte());
  std::string yearBytes;
  const std::string_view rest = input.Rest();
  for (int i = 0; i < copies; ++i) yearBytes += rest;

  const lw::YearFiles year(kYearDigits);
  const std::string yearFile = year.Entries();
  const std::string categoryFile = year.Categories();
  const std::filesystem::path& folder = lw::fuzz::FuzzFolder();
  lw::fuzz::WriteFileBytes(folder / yearFile, yearBytes);
  lw::fuzz::WriteFileBytes(folder / categoryFile, categoryBytes);
  lw::VirtualConsole console;
  lw::FileSystem files(folder);
  lw::Book book(files);
  lw::Session session(console, book);
  session.book.year = year;
  session.book.dateOrder = dateOrder;

  CheckRecords(session, yearFile, yearBytes, kEntrySize);
  CheckRecords(session, categoryFile, categoryBytes, lw::CategoryRecord::kSize);
  const std::string records = lw::ReadRecords(session.book, yearFile, static_cast<int>(kEntrySize));
  const std::string categoryRecords =
      lw::ReadRecords(session.book, categoryFile, lw::CategoryRecord::kSize);
  CheckEntries(session, records);
  CheckCategories(categoryRecords);

  // Adding in 128 bits cannot overflow for a file of this size, so FittingSum judges the true
  // total and not a wrapped one.
  Int128 sum = 0;
  for (std::size_t at = 0; at < records.size(); at += kEntrySize)
    sum += lw::EntryAmountAt(records, at).raw;
  Require(lw::SumAmounts(session, yearFile) == FittingSum(sum),
          "the sum is the exact sum of the amounts, none past the range");

  CheckReportAndExport(records, categoryRecords, months, dateOrder);
  CheckSort(session, records, yearBytes);
  return 0;
}
