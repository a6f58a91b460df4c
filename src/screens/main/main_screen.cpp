// The main screen: the full redraw, the status line, paging and the function bar toggle;
// every other key goes to its command and comes back to a full redraw.
#include "screens/main/main_screen.h"

#include <algorithm>
#include <string>

#include "book/number_text.h"
#include "book/records.h"
#include "screens/main/entry_lines.h"
#include "screens/main/main_commands.h"
#include "ui/draw.h"
#include "ui/function_bar.h"
#include "ui/pointer_select.h"

namespace lw {

namespace {

// Draws the main screen from the year's entries and runs its loop. A full redraw goes back to the
// first page and takes the count and total anew. The pointer's result then either pages or toggles
// the bar and returns to the pointer, or leaves the inner loop for RunMainCommand, after which the
// next full redraw follows. MainPage carries the state between these steps: paging moves its first
// and last, and the status line prints its n and total.
constexpr int kPageSize = 20;

void SetMainColors(Session& session) {
  session.console.SetColor(session.Color(ColorRole::kMainFg), session.Color(ColorRole::kMainBg));
}

void DrawListBox(Session& session) {
  // The frame leaves rows 3 to 22 inside, which is kPageSize lines and also the pointer's range in
  // RunMainLoop, so the three have to change together.
  DrawBox(session, Box{2, 1, 23, 60}, BoxFrame::kDouble, RoleColors(session, ColorPairRole::kMain),
          BoxShadow::kNone);
}

void DrawStatusLine(Session& session, const MainPage& page) {
  Console& console = session.console;
  SetMainColors(session);
  console.PrintRepeated(24, 1, ' ', kScreenColumns);
  const std::string counted =
      PrintedNumber(page.n) + " " + session.book.year.Digits() + " records for all categories ";
  console.Print(24, 8, counted);
  // The total follows directly on the count text: 40 characters from column 8 put it at column 48.
  ShowTotal(session, 24, 8 + static_cast<int>(counted.size()), page.total);
  SetMainColors(session);
}

void ListPage(Session& session, MainPage& page) {
  int row = 3;
  ShowEntryLines(session, session.book.year.Entries(), row, 5, page.first, page.last);
}

void DrawPage(Session& session, MainPage& page) {
  DrawListBox(session);
  ListPage(session, page);
}

void PageToEnd(Session& session, MainPage& page) {
  // Counted again from the book, not taken from page.n. With 45 records the page becomes 26 to 45;
  // with 12 the first line would be -7 and is held at 1.
  const int count = RecordCount(session.book, session.book.year.Entries(), EntryRecord::kSize);
  page.last = count;
  page.first = std::max(count - (kPageSize - 1), 1);
}

void ToggleFunctionBar(Session& session, MainPage& page) {
  page.bar = page.bar == FunctionBar::kMain ? FunctionBar::kMainAlternate : FunctionBar::kMain;
  ShowFunctionBar(session, page.bar, RoleColors(session, ColorPairRole::kMainBar));
  SetMainColors(session);
  // The bar repainted row 24, so the status line is written again.
  DrawStatusLine(session, page);
  ListPage(session, page);
}

// Paging and Tab stay on this screen; true when `choice` was one of them.
bool StayOnScreen(Session& session, MainPage& page, int choice) {
  switch (choice) {
    case select_codes::kPgDn:
      PageDown(session, page.first, page.last, page.n);
      break;
    case select_codes::kPgUp:
      PageUp(session, page.first, page.last);
      break;
    case select_codes::kEnd:
      PageToEnd(session, page);
      break;
    case select_codes::kTab:
      ToggleFunctionBar(session, page);
      // Returns before DrawPage, because the toggle has already listed the entries and the frame
      // is untouched.
      return true;
    default:
      return false;
  }
  DrawPage(session, page);
  return true;
}

}  // namespace

void DrawMainScreen(Session& session, MainPage& page) {
  ShowCategoryPanel(session);
  page.bar = FunctionBar::kMain;
  // Has to come before the status line: both use row 24, and the later one stays visible.
  ShowFunctionBar(session, FunctionBar::kMain, RoleColors(session, ColorPairRole::kMainBar));
  DrawListBox(session);
  page.first = 1;
  page.last = kPageSize;
  page.n = RecordCount(session.book, session.book.year.Entries(), EntryRecord::kSize);
  page.total = SumAmounts(session, session.book.year.Entries());
  DrawStatusLine(session, page);
  ListPage(session, page);
}

void RunMainLoop(Session& session) {
  MainPage page;
  for (;;) {
    DrawMainScreen(session, page);
    int choice = 0;
    do {
      choice = PointerSelect(session, 3, 3, 22, session.Color(ColorRole::kSecondaryHighlight),
                             session.Color(ColorRole::kMainBg));
    } while (StayOnScreen(session, page, choice));
    if (!RunMainCommand(session, page, choice)) return;
  }
}

}  // namespace lw
