// The years side by side: the rows of the yearly table a page at a time, the years that
// fit the screen beside them, and the income, expenses and net below.
#include "screens/reports/yearly_screen.h"

#include <algorithm>
#include <string>

#include "output/table_cells.h"
#include "output/yearly_table.h"
#include "platform/failure.h"
#include "screens/main/sign_on.h"
#include "screens/reports/screen_cells.h"
#include "ui/draw.h"
#include "ui/error_box.h"
#include "ui/function_bar.h"

namespace lw {

namespace {

// Shows the yearly table as a window that moves over its categories and its years. The table is
// built once on entry; after that the keys change only the View, and each pass of the loop draws
// the whole screen from the two. Category rows and the three totals go through the same DrawRow,
// so their year columns line up. The key handling keeps the View inside the table, and the drawing
// relies on that.
constexpr int kHeadingRow = 2;
constexpr int kTitlesRow = 3;
constexpr int kListTop = 4;
constexpr int kListBottom = 19;
// Rows 4 to 19 make a page of 16; the rule and the totals below stay in place while the list
// pages.
constexpr std::size_t kPageRows = kListBottom - kListTop + 1;
constexpr int kRuleRow = 20;
constexpr int kIncomeRow = 21;
constexpr int kExpensesRow = 22;
constexpr int kNetRow = 23;

constexpr int kCodeColumn = 2;
constexpr int kNameColumn = 5;
constexpr int kFirstYearColumn = 21;
constexpr std::size_t kYearWidth = 11;
// Each year takes a blank and 11 characters, so the 60 columns from 21 to 80 hold 5 years.
constexpr std::size_t kYearColumns =
    (kScreenColumns - kFirstYearColumn + 1) / static_cast<int>(kYearWidth + 1);

// Where the screen stands in the table: its first row and its first year.
struct View {
  std::size_t firstRow = 0;
  std::size_t firstYear = 0;
};

// firstYear must not pass the number of years, or the unsigned subtraction would wrap. With no
// years at all, both are 0 and so is the result.
std::size_t YearsShown(const YearlyTable& table, const View& view) {
  return std::min(kYearColumns, table.years.size() - view.firstYear);
}

// `line.sums` is indexed by the year's place in the table, so it needs a sum for each year shown.
void DrawRow(Session& session, int row, const YearlyRow& line, const View& view,
             std::size_t years) {
  Console& console = session.console;
  console.Print(row, kCodeColumn, line.code);
  console.Print(row, kNameColumn, line.name);
  std::string cells;
  for (std::size_t y = view.firstYear; y < view.firstYear + years; ++y) {
    cells += " " + RightAligned(WholeUnits(line.sums[y]), kYearWidth);
  }
  console.Print(row, kFirstYearColumn, cells);
}

void DrawScreen(Session& session, const YearlyTable& table, const View& view) {
  ShowFunctionBar(session, FunctionBar::kYearly, RoleColors(session, ColorPairRole::kMainBar));
  const ColorPair main = RoleColors(session, ColorPairRole::kMain);
  DrawBox(session, Box{2, 1, 23, kScreenColumns}, BoxFrame::kNone, main, BoxShadow::kNone);
  Console& console = session.console;
  const std::size_t years = YearsShown(table, view);
  console.SetColor(session.Color(ColorRole::kSecondaryHighlight), main.bg);
  console.Print(kHeadingRow, kCodeColumn,
                table.years.empty() ? "No year has a year file."
                                    : "Years side by side, in whole " +
                                          std::string(1, session.book.currencySymbol));
  // The range appears only when some years are off the screen: with 7 years and firstYear at 1 it
  // reads "years 2-6 of 7".
  if (years < table.years.size()) {
    const std::string shown = "years " + std::to_string(view.firstYear + 1) + "-" +
                              std::to_string(view.firstYear + years) + " of " +
                              std::to_string(table.years.size());
    console.Print(kHeadingRow, kScreenColumns - static_cast<int>(shown.size()), shown);
  }
  std::string titles = "Category";
  // Padding to 19 characters from column 2 brings the first year's title to column 21, where
  // DrawRow starts its cells.
  titles.resize(kFirstYearColumn - kCodeColumn, ' ');
  for (std::size_t y = view.firstYear; y < view.firstYear + years; ++y) {
    titles += " " + RightAligned(table.years[y], kYearWidth);
  }
  console.Print(kTitlesRow, kCodeColumn, titles);
  console.SetColor(main.fg, main.bg);
  // The last page may be short: with 40 categories and firstRow at 32, only 8 rows are drawn.
  const std::size_t end = std::min(view.firstRow + kPageRows, table.categories.size());
  for (std::size_t r = view.firstRow; r < end; ++r) {
    DrawRow(session, kListTop + static_cast<int>(r - view.firstRow), table.categories[r], view,
            years);
  }
  console.PrintRepeated(kRuleRow, kCodeColumn, 196, kScreenColumns - kCodeColumn);
  DrawRow(session, kIncomeRow, table.income, view, years);
  DrawRow(session, kExpensesRow, table.expenses, view, years);
  DrawRow(session, kNetRow, table.net, view, years);
}

}  // namespace

void YearlyScreen(Session& session) {
  YearlyTable table;
  try {
    table = YearlyTableOfFolder(session.book.files, session.book.dateOrder);
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
    return;
  }
  View view;
  for (;;) {
    DrawScreen(session, table, view);
    switch (session.console.ReadKey()) {
      case keys::kRight:
        // Scrolling stops once the last year is in view; with 7 years and 5 columns, firstYear
        // goes no higher than 2.
        if (view.firstYear + kYearColumns < table.years.size()) ++view.firstYear;
        break;
      case keys::kLeft:
        if (view.firstYear > 0) --view.firstYear;
        break;
      case keys::kPgDn:
        if (view.firstRow + kPageRows < table.categories.size()) view.firstRow += kPageRows;
        break;
      case keys::kPgUp:
        // Taking off no more than firstRow itself keeps the unsigned value from wrapping below 0.
        view.firstRow -= std::min(view.firstRow, kPageRows);
        break;
      case keys::kF1:
        if (session.screens.helpScreen) session.screens.helpScreen(session);
        break;
      case 'H':
      case 'h':
        LockScreen(session);
        break;
      case keys::kEsc:
        return;
      default:
        break;
    }
  }
}

}  // namespace lw
