// The delimited export's lines.
#include "output/delimited_lines.h"

#include <algorithm>

#include "book/number_text.h"
#include "output/report_text.h"

namespace lw {

namespace {

constexpr std::string_view kBetween = "\",\"";
constexpr std::string_view kLineEnd = "\"\r\n";
constexpr std::size_t kDayAndMonth = 6;
constexpr std::size_t kCode = 2;
constexpr std::size_t kNote = 40;
// The most a line takes but for its year and amount: each code may take three bytes.
constexpr std::size_t kLineRoom = 1 + kDayAndMonth * kUtf8PerCode + 3 * kBetween.size() +
                                  kCode * kUtf8PerCode + kNote * kUtf8PerCode + kLineEnd.size();

// Writes the line of one entry from `to`, which has room for it; gives its end.
char* PutDelimitedLine(char* to, const EntryView& entry, std::string_view year,
                       std::string_view amount) {
  std::string_view note = entry.Note();
  char blanked[kNote];
  if (note.find('"') != std::string_view::npos) {
    std::replace_copy(note.begin(), note.end(), blanked, '"', ' ');
    note = std::string_view(blanked, kNote);
  }
  *to++ = '"';
  to = PutFieldAsUtf8<kDayAndMonth>(to, entry.Date().substr(0, kDayAndMonth));
  to = PutPlain(to, year);
  to = PutPlain(to, kBetween);
  to = PutFieldAsUtf8<kCode>(to, entry.Code());
  to = PutPlain(to, kBetween);
  to = PutPlain(to, amount);
  to = PutPlain(to, kBetween);
  to = PutFieldAsUtf8<kNote>(to, note);
  return PutPlain(to, kLineEnd);
}

template <typename Entries>
void AddDelimitedLines(const Entries& entries, const std::vector<CategoryRecord>& selection,
                       MonthRange months, char dateOrder, std::string_view year,
                       const ReportActivity& activity, TextBlock& text) {
  // How often each code stands in the selection: the number of times its entries go out.
  CodeTable<int> picks;
  for (const CategoryRecord& category : selection) ++picks[FitText(category.code, 2)];
  WalkEntriesInMonths(entries, months, dateOrder, activity,
                      [&](const EntryView& entry, std::size_t) {
                        const int times = picks[entry.Code()];
                        if (times == 0) return;
                        const std::string amount = PrintedNumber(entry.Amount());
                        for (int i = 0; i < times; ++i) {
                          char* const to = text.Room(kLineRoom + year.size() + amount.size());
                          text.Commit(PutDelimitedLine(to, entry, year, amount));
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
