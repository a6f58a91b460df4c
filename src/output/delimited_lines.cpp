// The delimited export's lines.
#include "output/delimited_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "book/number_text.h"
#include "output/report_text.h"

namespace lw {

namespace {

constexpr std::string_view kBetween = "\",\"";
constexpr std::string_view kLineEnd = "\"\r\n";
constexpr std::size_t kDate = 8;
constexpr std::size_t kDayAndMonth = 6;
constexpr std::size_t kCode = 2;
constexpr std::size_t kNote = 40;
// The most a line takes but for its year: each code may take three bytes.
constexpr std::size_t kLineRoom = 1 + kDayAndMonth * kUtf8PerCode + 3 * kBetween.size() +
                                  kCode * kUtf8PerCode + kPrintedNumberRoom + kNote * kUtf8PerCode +
                                  kLineEnd.size();

// True when one of the eight bytes of `word` is a double quote: a byte equal to it is
// zero after the exclusive or, and only a zero byte borrows into its high bit.
bool HasQuote(std::uint64_t word) {
  constexpr std::uint64_t kQuotes = 0x2222222222222222ULL;
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  const std::uint64_t zeroIfQuote = word ^ kQuotes;
  return ((zeroIfQuote - kOnes) & ~zeroIfQuote & kHigh) != 0;
}

// True when the entry's date and code are plain ASCII and its note also has no double
// quote, as in most records: then the line is the fields copied as they stand. The date is
// tested whole, its last two bytes too, which at worst sends a damaged one the long way.
bool PlainFields(const EntryView& entry) {
  static_assert(kNote % 8 == 0);
  std::uint64_t date = 0;
  std::memcpy(&date, entry.Date().data(), sizeof date);
  const std::string_view code = entry.Code();
  bool plain = EightPlainAscii(date) & IsPlainAscii(code[0]) & IsPlainAscii(code[1]);
  const std::string_view note = entry.Note();
  for (std::size_t at = 0; at < kNote; at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, note.data() + at, sizeof word);
    plain &= EightPlainAscii(word) & !HasQuote(word);
  }
  return plain;
}

// Writes the line of one entry from `to`, which has room for it; gives its end.
char* PutDelimitedLine(char* to, const EntryView& entry, std::string_view year) {
  const bool plain = PlainFields(entry);
  *to++ = '"';
  if (plain) {
    // The whole date field is moved and the year written over its last two bytes.
    std::memcpy(to, entry.Date().data(), kDate);
    to += kDayAndMonth;
  } else {
    to = PutFieldAsUtf8<kDayAndMonth>(to, entry.Date().substr(0, kDayAndMonth));
  }
  to = PutPlain(to, year);
  to = PutPlain(to, kBetween);
  if (plain) {
    std::memcpy(to, entry.Code().data(), kCode);
    to += kCode;
  } else {
    to = PutAsUtf8(to, entry.Code());
  }
  to = PutPlain(to, kBetween);
  to = PutPrintedNumber(to, entry.Amount());
  to = PutPlain(to, kBetween);
  if (plain) {
    std::memcpy(to, entry.Note().data(), kNote);
    to += kNote;
  } else {
    char blanked[kNote];
    const std::string_view note = entry.Note();
    std::replace_copy(note.begin(), note.end(), blanked, '"', ' ');
    to = PutAsUtf8(to, std::string_view(blanked, kNote));
  }
  return PutPlain(to, kLineEnd);
}

template <typename Entries>
void AddDelimitedLines(const Entries& entries, const std::vector<CategoryRecord>& selection,
                       MonthRange months, char dateOrder, std::string_view year,
                       const ReportActivity& activity, TextBlock& text) {
  // How often each code stands in the selection: the number of times its entries go out.
  CodeTable<int> picks;
  for (const CategoryRecord& category : selection) ++picks[FitText(category.code, 2)];
  const std::size_t room = kLineRoom + year.size();
  WalkEntriesInMonths(entries, months, dateOrder, activity,
                      [&](const EntryView& entry, std::size_t) {
                        for (int i = picks[entry.Code()]; i > 0; --i) {
                          text.Commit(PutDelimitedLine(text.Room(room), entry, year));
                        }
                      });
}

}  // namespace

void WriteDelimitedLines(const EntryRecords& entries, const std::vector<CategoryRecord>& selection,
                         MonthRange months, char dateOrder, std::string_view year,
                         const ReportActivity& activity, TextBlock& text) {
  AddDelimitedLines(entries, selection, months, dateOrder, year, activity, text);
}

std::string DelimitedLines(const std::vector<EntryView>& entries,
                           const std::vector<CategoryRecord>& selection, MonthRange months,
                           char dateOrder, std::string_view year, const ReportActivity& activity) {
  constexpr std::size_t kLineGuess = 80;
  TextBlock text(nullptr, entries.size() * kLineGuess);
  AddDelimitedLines(entries, selection, months, dateOrder, year, activity, text);
  return std::move(text).Finish();
}

}  // namespace lw
