// The delimited export's lines.
#include "reports/delimited_lines.h"

#include <unordered_map>

#include "core/number_text.h"
#include "platform/cp437.h"

namespace lw {

namespace {

// Builds the text of a delimited export: a walk over the entries of the chosen months keeps those
// whose code is in the selection, and each one kept becomes a quoted line of date, code, amount
// and note. Lines follow the order of the walk, not that of the selection.
constexpr std::string_view kBetween = "\",\"";

}  // namespace

std::string DelimitedLine(const EntryView& entry, std::string_view year) {
  std::string note(entry.Note());
  for (char& c : note) {
    // A quote inside the note would end its field early.
    if (c == '"') c = ' ';
  }
  std::string line = "\"";
  line += entry.Date().substr(0, 6);
  line += year;
  line += kBetween;
  line += entry.Code();
  line += kBetween;
  line += PrintedNumber(entry.Amount());
  line += kBetween;
  line += note;
  line += "\"";
  std::string text = Cp437ToUtf8(line);
  // Added after the conversion, so the line end is not treated as code page 437 characters.
  text += "\r\n";
  return text;
}

std::string DelimitedLines(const std::vector<EntryView>& entries,
                           const std::vector<CategoryRecord>& selection, MonthRange months,
                           char dateOrder, std::string_view year, const ReportActivity& activity) {
  // How often each code stands in the selection: the number of times its entries go out.
  std::unordered_map<std::uint16_t, int> picks;
  // A code selected twice counts 2, so its entries' lines are written twice in a row.
  for (const CategoryRecord& category : selection) ++picks[CodeKey(FitText(category.code, 2))];
  std::string text;
  WalkEntriesInMonths(entries, months, dateOrder, activity, [&](const EntryView& entry) {
    const auto found = picks.find(CodeKey(entry.Code()));
    if (found == picks.end()) return;
    const std::string line = DelimitedLine(entry, year);
    for (int i = 0; i < found->second; ++i) text += line;
  });
  return text;
}

}  // namespace lw
