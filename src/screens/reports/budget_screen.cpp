// The budget screen: the lines of the budget table a page at a time, the totals below them
// and the commands that change a budget.
#include "screens/reports/budget_screen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "book/blanks.h"
#include "book/budget_file.h"
#include "book/category_file.h"
#include "book/decimal_digits.h"
#include "output/budget_table.h"
#include "output/report_selection.h"
#include "platform/civil_date.h"
#include "platform/failure.h"
#include "screens/categories/category_picker.h"
#include "screens/main/sign_on.h"
#include "screens/reports/budget_bar.h"
#include "screens/reports/budget_questions.h"
#include "screens/reports/screen_cells.h"
#include "ui/draw.h"
#include "ui/edit_field.h"
#include "ui/error_box.h"
#include "ui/function_bar.h"
#include "ui/pointer_select.h"
#include "ui/yes_no_box.h"

namespace lw {

namespace {

// Shows a year's budgets against the actual amounts for a range of months and lets the user change
// them. Each round of the loop in BudgetScreen reads the table anew, draws one page, waits for the
// pointer and acts on its result, so a budget written in one round appears in the next. The
// months, the first line shown and the pointer's row carry over between rounds; the line pointers
// do not, as they point into that round's table. Changing, adding and removing all end in
// WriteBudget.
constexpr int kHeadingRow = 2;
constexpr int kTitlesRow = 3;
constexpr int kListTop = 4;
constexpr int kListBottom = 20;
// Rows 4 to 20, both included, make 17 lines.
constexpr int kPageLines = kListBottom - kListTop + 1;
constexpr int kRuleRow = 21;
constexpr int kExpensesRow = 22;
constexpr int kIncomeRow = 23;

constexpr int kPointerColumn = 1;
constexpr int kCodeColumn = 2;
constexpr int kNameColumn = 5;
constexpr int kFiguresColumn = 21;
constexpr std::size_t kAmountWidth = 12;
constexpr std::size_t kUsedWidth = 4;
// Ends the bar at the screen's last column: with 80 columns its 14 cells start at 67. The figures
// take 44 places from column 21 and so stop at 64.
constexpr int kBarColumn = kScreenColumns - kBudgetBarCells + 1;
// The greyed lines of categories without a budget: dark grey, which no role names.
constexpr int kGrey = 8;

// F2 and F3 are counted on from F1, which holds only while select_codes numbers these keys in
// sequence.
constexpr int kF2 = select_codes::kF1 + 1;
constexpr int kF3 = select_codes::kF1 + 2;
constexpr Box kRangeBox{9, 20, 11, 60};
constexpr Box kRemoveBox{15, 10, 17, 62};

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

std::string MonthsHeading(const Session& session, MonthRange months) {
  // Months count from 1 and the names from 0. A range of 3 to 5 reads "March to May", and 3 to 3
  // just "March".
  std::string text = "Budget " + session.book.year.Digits() + ", " +
                     kMonthNames[static_cast<std::size_t>(months.begin - 1)];
  if (months.end != months.begin) {
    text += std::string(" to ") + kMonthNames[static_cast<std::size_t>(months.end - 1)];
  }
  return text;
}

// Budget, actual, left and used, each right-aligned after a blank; a line without a
// budget shows only its actual.
std::string FiguresText(const BudgetLine& line) {
  const BudgetFigures& figures = line.figures;
  const auto cell = [](const std::string& text, std::size_t width) {
    return " " + RightAligned(text, width);
  };
  if (line.sign == 0) {
    // The empty first cell keeps the actual amount under its own title.
    return cell("", kAmountWidth) + cell(CentsText(figures.actual), kAmountWidth);
  }
  // Stays empty when there is no share to show; the cell is still padded to its width.
  std::string used;
  if (figures.used) used = std::to_string(*figures.used) + "%";
  return cell(CentsText(figures.budget), kAmountWidth) +
         cell(CentsText(figures.actual), kAmountWidth) +
         cell(CentsText(figures.left), kAmountWidth) + cell(used, kUsedWidth);
}

void DrawBar(Session& session, int row, const BudgetFigures& figures, int bg) {
  const int inside = session.Color(ColorRole::kPositive);
  const int beyond = session.Color(ColorRole::kNegative);
  const BudgetBar bar = BudgetBarOf(figures.used);
  for (int k = 0; k < kBudgetBarCells; ++k) {
    const BudgetBarCell& cell = bar[static_cast<std::size_t>(k)];
    // Set cell by cell, since the colour changes at the budget's length. At 120 percent twelve
    // cells are full, and the last two of them take the overrun colour.
    session.console.SetColor(cell.beyond ? beyond : inside, bg);
    session.console.Print(row, kBarColumn + k, std::string(1, cell.glyph));
  }
}

void DrawLine(Session& session, int row, const BudgetLine& line, int fg, int bg) {
  Console& console = session.console;
  console.SetColor(fg, bg);
  console.Print(row, kCodeColumn, line.code);
  console.Print(row, kNameColumn, line.name);
  console.Print(row, kFiguresColumn, FiguresText(line));
  if (line.sign != 0) DrawBar(session, row, line.figures, bg);
}

// The budgeted lines first, then those without a budget.
std::vector<const BudgetLine*> LinesOf(const BudgetTable& table) {
  // These point into the table's own vectors, so the table must outlive the list and stay
  // unchanged while it is used.
  std::vector<const BudgetLine*> lines;
  for (const BudgetLine& line : table.budgeted) lines.push_back(&line);
  for (const BudgetLine& line : table.unbudgeted) lines.push_back(&line);
  return lines;
}

void DrawScreen(Session& session, const BudgetTable& table,
                const std::vector<const BudgetLine*>& lines, std::size_t first) {
  ShowFunctionBar(session, FunctionBar::kBudget, RoleColors(session, ColorPairRole::kMainBar));
  const ColorPair main = RoleColors(session, ColorPairRole::kMain);
  DrawBox(session, Box{2, 1, 23, kScreenColumns}, BoxFrame::kNone, main, BoxShadow::kNone);
  Console& console = session.console;
  console.SetColor(session.Color(ColorRole::kSecondaryHighlight), main.bg);
  console.Print(kHeadingRow, kCodeColumn, MonthsHeading(session, table.months));
  if (lines.size() > static_cast<std::size_t>(kPageLines)) {
    const std::string page = "lines " + std::to_string(first + 1) + "-" +
                             std::to_string(std::min(first + kPageLines, lines.size())) + " of " +
                             std::to_string(lines.size());
    console.Print(kHeadingRow, kScreenColumns - static_cast<int>(page.size()), page);
  }
  console.Print(kTitlesRow, kCodeColumn,
                "Category                 Budget       Actual         Left  Used");
  const std::size_t end = std::min(first + kPageLines, lines.size());
  for (std::size_t k = first; k < end; ++k) {
    const BudgetLine& line = *lines[k];
    DrawLine(session, kListTop + static_cast<int>(k - first), line,
             line.sign == 0 ? kGrey : main.fg, main.bg);
  }
  // The last line drawn may have left its grey or a bar's colour set.
  console.SetColor(main.fg, main.bg);
  console.PrintRepeated(kRuleRow, kCodeColumn, 196, kScreenColumns - kCodeColumn);
  // The totals are passed as lines with a blank code; a sign other than 0 is what gives them all
  // four figures and a bar.
  DrawLine(session, kExpensesRow, {"  ", "Expenses", -1, table.expenses}, main.fg, main.bg);
  DrawLine(session, kIncomeRow, {"  ", "Income", 1, table.income}, main.fg, main.bg);
}

// The month typed in a field of the range box; nothing on Esc.
std::optional<int> AskMonth(Session& session, int column, int offered) {
  // Kept outside the loop, so a month that is refused stays in the field to be corrected.
  std::string text = std::to_string(offered);
  for (;;) {
    int exitCode = exit_codes::kEnter;
    EditField(session, FieldMode::kNumber, text, 10, column, 2, exitCode);
    if (exitCode == exit_codes::kEsc) return std::nullopt;
    if (const int month = MonthNumber(text); month != 0) return month;
    session.console.Bell();
  }
}

// The first and last month; a range that ends before it begins is asked again.
std::optional<MonthRange> AskRange(Session& session, MonthRange offered) {
  DrawBox(session, kRangeBox, BoxFrame::kDouble, RoleColors(session, ColorPairRole::kInfo),
          BoxShadow::kDrop);
  session.console.Print(10, 23, "Months from:      to:");
  for (;;) {
    const std::optional<int> begin = AskMonth(session, 36, offered.begin);
    if (!begin) return std::nullopt;
    // The end is offered no earlier than the beginning just typed: with 1 to 3 on offer and 5
    // typed, the second field offers 5.
    const std::optional<int> end = AskMonth(session, 45, std::max(*begin, offered.end));
    if (!end) return std::nullopt;
    if (*begin <= *end) return MonthRange{*begin, *end};
    session.console.Bell();
    offered = {*begin, *end};
  }
}

// The monthly amount a change offers: the clock's month's, else the first month's that
// has one.
Money OfferedAmount(const std::vector<BudgetRecord>& budgets, const std::string& code,
                    int thisMonth) {
  for (const BudgetRecord& budget : budgets) {
    // The codes are compared in upper case, so a difference in case alone still finds the record.
    if (UpperCode(budget.code) != UpperCode(code)) continue;
    Money offered = budget.months[static_cast<std::size_t>(thisMonth - 1)];
    for (const Money month : budget.months) {
      // Replaced only while still zero, so the clock's month wins if it has an amount. With
      // nothing in July, 50 in March and 80 in May, July is offered 50.
      if (offered.raw == 0) offered = month;
    }
    // The sign is dropped because AskBudget asks expense or income separately and puts the sign on
    // its answer.
    return Money::FromRaw(static_cast<std::int64_t>(Magnitude(offered.raw)));
  }
  return {};
}

// Writes the budget; a refusal or a failure is shown and nothing changes.
void WriteBudget(Session& session, const std::string& code, const BudgetAnswer& answer) {
  try {
    SetBudget(session.book, code, answer.monthly, answer.month);
  } catch (const BudgetRefusal& refusal) {
    ShowBudgetRefusal(session, refusal.what());
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
  }
}

void ChangeBudget(Session& session, const std::string& code, const std::string& name,
                  int thisMonth) {
  Money offered;
  try {
    // Read before any question, so a budget file that is refused is told before the user types an
    // answer.
    offered = OfferedAmount(ReadBudgets(session.book), code, thisMonth);
  } catch (const BudgetRefusal& refusal) {
    ShowBudgetRefusal(session, refusal.what());
    return;
  }
  const std::optional<BudgetAnswer> answer = AskBudget(session, code, name, offered, thisMonth);
  if (answer) WriteBudget(session, code, *answer);
}

void AddBudget(Session& session, int thisMonth) {
  std::string name;
  std::string code;
  PickCategory(session, name, code, PickerMode::kPick);
  // An empty code means that no category was picked.
  if (code.empty()) return;
  ChangeBudget(session, code, name, thisMonth);
}

void RemoveBudget(Session& session, const BudgetLine& line) {
  const std::string question =
      "Remove the budget of " + line.code + " " + TrimTrailingBlanks(line.name) + "? (N/y)";
  if (!AskYesNo(session,
                {kRemoveBox, BoxFrame::kDouble, RoleColors(session, ColorPairRole::kWarning),
                 BoxShadow::kDrop, 16, 13, question, YesNoDefault::kNo})) {
    return;
  }
  // Removing is writing a zero amount, with no month given so that it covers every month.
  WriteBudget(session, line.code, {Money{}, std::nullopt});
}

}  // namespace

void BudgetScreen(Session& session) {
  const CivilDate today = session.console.Today();
  // Held to 1 to 12 because it is used, less one, as an index into a budget's months.
  const int thisMonth = std::clamp(today.month, 1, 12);
  const MonthRange defaultMonths = DefaultBudgetMonths(session.book.year.Digits(), today);
  MonthRange months = defaultMonths;
  std::size_t first = 0;
  int row = kListTop;
  for (;;) {
    BudgetTable table;
    try {
      table = BudgetTableOfYear(session.book, months);
    } catch (const BudgetRefusal& refusal) {
      ShowBudgetRefusal(session, refusal.what());
      // Without a table there is nothing to draw or point at, so the screen closes.
      return;
    } catch (const Failure& failure) {
      ShowErrorBox(session, failure);
      return;
    }
    const std::vector<const BudgetLine*> lines = LinesOf(table);
    // Past the last line (a page down from the last page, a removal): its page.
    while (first > 0 && first >= lines.size()) first -= std::min<std::size_t>(first, kPageLines);
    DrawScreen(session, table, lines, first);
    // The subtraction cannot wrap: `first` is by now either 0 or below the number of lines.
    const std::size_t shown = std::min<std::size_t>(lines.size() - first, kPageLines);
    // An empty table still gives the pointer one row, so Ins and the other commands can be
    // reached.
    const int bottom = kListTop + std::max<int>(static_cast<int>(shown), 1) - 1;
    // Fetched in each round, since LockScreen signs on again and copies the stored colours into
    // the session.
    const ColorPair main = RoleColors(session, ColorPairRole::kMain);
    const int result =
        PointerSelectFrom(session, kListTop, kPointerColumn, bottom,
                          session.Color(ColorRole::kSecondaryHighlight), main.bg, row);
    // With `first` at 17 and the pointer on row 6 this is index 19. On an empty list the index is
    // past the end and `line` stays null.
    const std::size_t pointed = first + static_cast<std::size_t>(row - kListTop);
    const BudgetLine* line = pointed < lines.size() ? lines[pointed] : nullptr;
    if (result >= kListTop && result <= kListBottom) {
      if (line) ChangeBudget(session, line->code, line->name, thisMonth);
      continue;
    }
    switch (result) {
      case select_codes::kPgDn:
        // May run past the end; the next round steps back. With 40 lines, 34 becomes 51 and then
        // 34 again.
        first += kPageLines;
        break;
      case select_codes::kPgUp:
        // Steps back by no more than `first` itself, as the unsigned value would wrap below 0.
        first -= std::min<std::size_t>(first, kPageLines);
        break;
      case select_codes::kIns:
        AddBudget(session, thisMonth);
        break;
      case select_codes::kDel:
        // A line with sign 0 has no budget to remove.
        if (line && line->sign != 0) RemoveBudget(session, *line);
        break;
      case kF2:
        // Switches between the clock's month alone and the default range. From a range typed with
        // F3 it goes to the clock's month first, and the typed range is not kept.
        months = months.begin == thisMonth && months.end == thisMonth
                     ? defaultMonths
                     : MonthRange{thisMonth, thisMonth};
        break;
      case kF3:
        // Esc in either field leaves the months as they were.
        if (const std::optional<MonthRange> range = AskRange(session, months)) months = *range;
        break;
      case select_codes::kF1:
        if (session.screens.helpScreen) session.screens.helpScreen(session);
        break;
      case select_codes::kLock:
        // Three wrong passcodes throw ProgramEnd from here, outside the try block above, so it
        // passes through this loop.
        LockScreen(session);
        break;
      case select_codes::kLeftOrEsc:
        return;
      default:
        break;
    }
  }
}

}  // namespace lw
