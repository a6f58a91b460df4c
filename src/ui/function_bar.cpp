// The three status rows: the function bar of the screen, its caption and the title line.
#include "ui/function_bar.h"

#include <array>
#include <string_view>

#include "book/date_text.h"
#include "ui/draw.h"

namespace lw {

namespace {

// Fills the screen's three status rows: the key bar on row 1, an optional caption on the row above
// the last, and the title with today's date on the last. ShowFunctionBar paints the rows blank,
// prints the title, then looks the bar up in kBars by its enumerator. A bar with no entry there,
// such as kNewEntry, leaves row 1 and the caption row blank. Entries are written with '|', which
// BarRowText turns into the separator when it builds the row.
struct BarText {
  FunctionBar bar;
  bool left;
  bool upDown;
  bool right;
  bool escape;               // starts with " <ESC>" and the arrow indicator
  std::string_view text;     // '|' stands for the separator 179
  std::string_view caption;  // centred on row 24 when not empty
};

// Rows are found by their FunctionBar, so their order is free. The array's size has to grow with a
// new row, or the table does not compile.
constexpr std::array<BarText, 11> kBars{{
    {FunctionBar::kMain, true, true, true, true,
     "|<F1>HELP|<INS>|<PGUP>|<PGDN>|<F6>FIND|POINT+<ENTER>EDIT|<TAB>OPTIONS", ""},
    {FunctionBar::kMainAlternate, true, true, true, true,
     "|<F2>NOTES|<F3>MACROS|<F4>REPORTS|<F7>BACKUP|<F9>YEAR|<F10>SETUP|<TAB>", ""},
    {FunctionBar::kNoteSearch, false, false, false, true, "|<ENTER>NEXT|<F3>EDIT", ""},
    {FunctionBar::kEditEntry, false, true, false, true,
     "|POINT+<ENTER>CHANGE|<DEL>|<F2>SAVE CHANGES", ""},
    {FunctionBar::kCategoryPicker, true, true, false, true,
     "|<F1>HELP|<PGUP>|<PGDN>|POINT+<ENTER>SELECT|<INS>|<DEL>|<F3>EDIT", ""},
    {FunctionBar::kCategoryRegister, true, true, false, true,
     "|<F1>HELP|<PGUP>|<PGDN>|POINT+<ENTER>EDIT", ""},
    {FunctionBar::kReportParameters, false, false, false, true, "| Specify report parameters...",
     ""},
    {FunctionBar::kHelp, false, false, false, true, "|<M>READ MANUAL",
     "General Help  (PRESS M *NOW* TO READ MANUAL)"},
    {FunctionBar::kScreenColors, false, false, false, false,
     "                                Main Function Bar ", "Screen Color Configuration"},
    {FunctionBar::kBudget, false, true, false, true,
     "|<INS>|<DEL>|POINT+<ENTER>CHANGE|<PGUP>|<PGDN>|<F2>MONTH|<F3>MONTHS", "Budget"},
    {FunctionBar::kYearly, true, false, true, true, "|<PGUP>|<PGDN>|<\x1b\x1a>MORE YEARS",
     "Years Side by Side"},
}};

constexpr char kSeparator = static_cast<char>(179);

std::string WithSeparators(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '|') c = kSeparator;
  }
  return out;
}

std::string BarRowText(const BarText& bar) {
  // Such a text is printed as it stands, so a '|' in it would not become a separator.
  if (!bar.escape) return std::string(bar.text);
  std::string row = " <ESC>";
  row.push_back(kSeparator);
  // An arrow that does not apply is a zero character instead of being left out, so the text after
  // the three places starts at column 11 for each bar with the escape mark.
  row.push_back(bar.left ? '\x1b' : '\0');
  row.push_back(bar.upDown ? '\x12' : '\0');
  row.push_back(bar.right ? '\x1a' : '\0');
  return row + WithSeparators(bar.text);
}

std::string TitleLine(const CivilDate& today, char dateOrder) {
  std::string title = WithSeparators(" Ledgerwick 1.9 |");
  std::string notice = " Personal cash book for the terminal";
  // The fixed width holds the date in its place: 17 characters of title, 42 here and 10 of "Today
  // is: " put it at column 70.
  notice.resize(42, ' ');
  return title + notice + "Today is: " + DisplayDateText(today, dateOrder);
}

}  // namespace

void ShowFunctionBar(Session& session, FunctionBar bar, ColorPair colors) {
  Console& console = session.console;
  // With the background as both colours, the rows come out plain whatever character fills them.
  console.SetColor(colors.bg, colors.bg);
  for (int row : {1, kScreenRows - 1, kScreenRows}) {
    console.PrintRepeated(row, 1, 219, kScreenColumns);
  }
  console.SetColor(colors.fg, colors.bg);
  console.Print(kScreenRows, 1, TitleLine(console.Today(), session.book.dateOrder));
  for (const BarText& text : kBars) {
    if (text.bar != bar) continue;
    console.Print(1, 1, BarRowText(text));
    if (!text.caption.empty()) {
      // CenterText trims the string it is given, so it gets a copy and not the table's text.
      std::string caption(text.caption);
      CenterText(session, kScreenRows - 1, caption);
    }
  }
}

}  // namespace lw
