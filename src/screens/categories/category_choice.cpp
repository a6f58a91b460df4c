// The paged list of the category edit and removal screens.
#include "screens/categories/category_choice.h"

#include "book/category_file.h"
#include "book/records.h"
#include "screens/main/entry_lines.h"
#include "ui/draw.h"
#include "ui/pointer_select.h"

namespace lw {
namespace {

// Shows the categories in the right-hand panel and turns the row the pointer stops on into a
// record number. The outer loop draws everything from the first page; the inner loop handles keys
// and paging until a record is chosen, the user leaves, or an unused key asks for a fresh start.
constexpr int kTop = 4;
constexpr int kBottom = 22;
constexpr int kPointerColumn = 63;
constexpr int kLineColumn = 65;
constexpr int kPageStep = 18;

void DrawListPanel(Session& session, const CategoryListLook& look) {
  DrawBox(session, Box{2, 61, 23, 80}, BoxFrame::kDouble,
          ColorPair{session.Color(look.fg), session.Color(look.bg)}, BoxShadow::kDrop);
  session.console.Print(3, 63, look.title);
}

}  // namespace

void ListCategoryPage(Session& session, int& first, int& last) {
  int row = kTop;
  ShowCategoryLines(session, session.book.year.Categories(), row, kLineColumn, first, last);
}

int ChooseCategory(Session& session, const CategoryListLook& look) {
  Console& console = session.console;
  const int n = RecordCount(session.book, session.book.year.Categories(), CategoryRecord::kSize);
  for (;;) {
    DrawListPanel(session, look);
    console.PrintRepeated(1, 1, ' ', 80);
    console.PrintRepeated(24, 1, ' ', 80);
    int first = 1;
    int last = kPageStep;
    ListCategoryPage(session, first, last);
    for (bool restart = false; !restart;) {
      const int result = PointerSelect(session, kTop, kPointerColumn, kBottom,
                                       session.Color(look.fg), session.Color(look.bg));
      if (result >= kTop && result <= kBottom) {
        // Row 4 is `first`, so with `first` at 19, row 6 is record 21. Rows below the last
        // category give a number above `n` and are ignored.
        const int record = first + result - kTop;
        if (record <= n) return record;
        continue;
      }
      switch (result) {
        case select_codes::kPgDn:
          DrawListPanel(session, look);
          first += kPageStep;
          last += kPageStep;
          // A page reaching the end is pulled back to the final 18: with 40 categories, 37 to 54
          // becomes 23 to 40. With fewer than 18, `first` drops below 1 here and ListCategoryPage
          // raises it.
          if (last >= n) {
            last = n;
            first = n - (kPageStep - 1);
          }
          ListCategoryPage(session, first, last);
          break;
        case select_codes::kPgUp:
          DrawListPanel(session, look);
          first -= kPageStep;
          last -= kPageStep;
          if (first <= 0) {
            first = 1;
            last = kPageStep;
          }
          ListCategoryPage(session, first, last);
          break;
        case select_codes::kLeftOrEsc:
          return 0;
        default:
          // Only true leaves the inner loop and so goes back to page one.
          restart = look.restartOnOtherKey;
          break;
      }
    }
  }
}

}  // namespace lw
