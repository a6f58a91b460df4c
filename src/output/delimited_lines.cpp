// The delimited export's lines.
#include "output/delimited_lines.h"

#include <algorithm>
#include <array>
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

// The entry's fields where its record holds them.

// True when the record's date and code are plain ASCII and its note also has no double
// quote, as in most records: then the line is the fields copied as they stand. The date is
// tested whole, its last two bytes too, which at worst sends a damaged one the long way.
bool PlainFields(const char* record) {
  static_assert(kNote % 8 == 0);
  std::uint64_t date = 0;
  std::memcpy(&date, record, sizeof date);
  bool plain = EightPlainAscii(date) & IsPlainAscii(record[EntryRecord::kCodeAt]) &
               IsPlainAscii(record[EntryRecord::kCodeAt + 1]);
  for (std::size_t at = EntryRecord::kNoteAt; at < EntryRecord::kNoteAt + kNote; at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, record + at, sizeof word);
    plain &= EightPlainAscii(word) & !HasQuote(word);
  }
  return plain;
}

// The year and the field break after it, in a piece of fixed size that is moved whole and
// then counted as long as it is; a year too long for it is put as it stands.
struct YearPiece {
  static constexpr std::size_t kRoom = 16;
  std::array<char, kRoom> bytes{};
  std::size_t size = 0;
  std::string_view year;

  explicit YearPiece(std::string_view digits)
      : size(digits.size() + kBetween.size()), year(digits) {
    if (size > kRoom) return;
    std::memcpy(bytes.data(), digits.data(), digits.size());
    std::memcpy(bytes.data() + digits.size(), kBetween.data(), kBetween.size());
  }

  char* Put(char* to) const {
    if (size > kRoom) return PutPlain(PutPlain(to, year), kBetween);
    std::memcpy(to, bytes.data(), kRoom);
    return to + size;
  }
};

// Writes the line of one entry from `to`, which has room for it and kRoom bytes more;
// gives its end.
char* PutDelimitedLine(char* to, const EntryView& entry, const YearPiece& year) {
  const char* const record = entry.bytes.data();
  const bool plain = PlainFields(record);
  *to++ = '"';
  if (plain) {
    // The whole date field is moved and the year written over its last two bytes.
    std::memcpy(to, record, kDate);
    to += kDayAndMonth;
  } else {
    to = PutFieldAsUtf8<kDayAndMonth>(to, std::string_view(record, kDayAndMonth));
  }
  to = year.Put(to);
  if (plain) {
    std::memcpy(to, record + EntryRecord::kCodeAt, kCode);
    to += kCode;
  } else {
    to = PutAsUtf8(to, std::string_view(record + EntryRecord::kCodeAt, kCode));
  }
  to = PutPlain(to, kBetween);
  to = PutPrintedNumber(to, entry.Amount());
  to = PutPlain(to, kBetween);
  if (plain) {
    std::memcpy(to, record + EntryRecord::kNoteAt, kNote);
    to += kNote;
  } else {
    char blanked[kNote];
    std::replace_copy(record + EntryRecord::kNoteAt, record + EntryRecord::kNoteAt + kNote, blanked,
                      '"', ' ');
    to = PutAsUtf8(to, std::string_view(blanked, kNote));
  }
  return PutPlain(to, kLineEnd);
}

}  // namespace

void WriteDelimitedLines(const EntryRecords& entries, const std::vector<CategoryRecord>& selection,
                         UnlistedCodes unlisted, MonthRange months, char dateOrder,
                         std::string_view year, const ReportActivity& activity, TextBlock& text) {
  // How often each code stands in the selection: the number of times its entries go out.
  CodeTable<int> picks;
  for (const CategoryRecord& category : selection) ++picks[FitText(category.code, 2)];
  const int unlistedTimes = unlisted == UnlistedCodes::kOnce ? 1 : 0;
  const YearPiece yearPiece(year);
  const std::size_t room = kLineRoom + year.size() + YearPiece::kRoom;
  WalkEntriesInMonths(entries, months, dateOrder, activity,
                      [&](const EntryView& entry, std::size_t) {
                        const int listed = picks[entry.Code()];
                        for (int i = listed > 0 ? listed : unlistedTimes; i > 0; --i) {
                          text.Commit(PutDelimitedLine(text.Room(room), entry, yearPiece));
                        }
                      });
}

std::string DelimitedLines(const EntryRecords& entries,
                           const std::vector<CategoryRecord>& selection, MonthRange months,
                           char dateOrder, std::string_view year, const ReportActivity& activity) {
  constexpr std::size_t kLineGuess = 80;
  TextBlock text(nullptr, entries.size() * kLineGuess);
  WriteDelimitedLines(entries, selection, UnlistedCodes::kLeftOut, months, dateOrder, year,
                      activity, text);
  return std::move(text).Finish();
}

}  // namespace lw
