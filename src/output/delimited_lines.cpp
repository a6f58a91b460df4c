// The delimited export's lines.
#include "output/delimited_lines.h"

#include "book/number_text.h"
#include "output/report_text.h"

namespace lw {

namespace {

constexpr std::string_view kBetween = "\",\"";

}  // namespace

void AppendDelimitedLine(std::string& out, const EntryView& entry, std::string_view year) {
  char note[40];
  const std::string_view stored = entry.Note();
  for (std::size_t i = 0; i < sizeof note; ++i) note[i] = stored[i] == '"' ? ' ' : stored[i];
  out += '"';
  AppendAsUtf8(out, entry.Date().substr(0, 6));
  out += year;
  out += kBetween;
  AppendAsUtf8(out, entry.Code());
  out += kBetween;
  out += PrintedNumber(entry.Amount());
  out += kBetween;
  AppendAsUtf8(out, std::string_view(note, sizeof note));
  out += "\"\r\n";
}

std::string DelimitedLines(const std::vector<EntryView>& entries,
                           const std::vector<CategoryRecord>& selection, MonthRange months,
                           char dateOrder, std::string_view year, const ReportActivity& activity) {
  // How often each code stands in the selection: the number of times its entries go out.
  CodeTable<int> picks;
  for (const CategoryRecord& category : selection) ++picks[FitText(category.code, 2)];
  std::string text;
  text.reserve(entries.size() * 80);
  WalkEntriesInMonths(entries, months, dateOrder, activity, [&](const EntryView& entry) {
    const int times = picks[entry.Code()];
    if (times == 0) return;
    const std::size_t start = text.size();
    AppendDelimitedLine(text, entry, year);
    const std::size_t length = text.size() - start;
    for (int i = 1; i < times; ++i) text.append(text, start, length);
  });
  return text;
}

}  // namespace lw
