// The report's category picker.
#include "screens/reports/report_category_picker.h"

#include <algorithm>

#include "book/records.h"
#include "screens/categories/category_picker_layout.h"
#include "screens/main/entry_lines.h"
#include "ui/draw.h"
#include "ui/pointer_select.h"

namespace lw {

namespace {

using namespace category_picker_layout;

// Draws one page of the year's categories and lets a pointer choose a row on it, drawing the page
// anew before each selection. PickReportCategory keeps the page as the record numbers top to
// bottom, and DrawPage shows them. The row that PointerSelect gives back is turned into a record
// number, which is then read from the category file.
void DrawPage(Session& session, int top, int bottom) {
  DrawBox(session, Box{2, 61, 23, 80}, BoxFrame::kDouble, RoleColors(session, ColorPairRole::kMain),
          BoxShadow::kDrop);
  session.console.Print(3, 63, " SELECT Category ");
  int row = kTop;
  int first = top;
  int last = bottom;
  ShowCategoryLines(session, session.book.year.Categories(), row, 65, first, last);
}

}  // namespace

void PickReportCategory(Session& session, std::string& code, std::string& name) {
  int n = CategoryCount(session);
  int top = 1;
  int bottom = kPageSize;
  for (;;) {
    DrawPage(session, top, bottom);
    const int result =
        PointerSelect(session, kTop, kPointerColumn, kBottom, session.Color(ColorRole::kMainFg),
                      session.Color(ColorRole::kMainBg));
    if (result >= kTop && result <= kBottom) {
      n = CategoryCount(session);
      // The row at kTop holds record `top`, so with top at 18 the third row is record 20. A row
      // below the last category picks nothing and goes back to the first page.
      const int record = top + result - kTop;
      if (record > n) {
        top = 1;
        bottom = kPageSize;
        continue;
      }
      const CategoryRecord category = DecodeCategory(
          session.book.files.Open(session.book.year.Categories(), CategoryRecord::kSize)
              .Read(record));
      code = category.code;
      name = category.name;
      return;
    }
    switch (result) {
      case select_codes::kPgDn:
        top += kPageStep;
        bottom += kPageStep;
        // A page running past the last category is pulled back to end on it.
        if (bottom > n) {
          bottom = n;
          top = std::max(1, bottom - kPageStep);
        }
        break;
      case select_codes::kPgUp:
        top -= kPageStep;
        bottom -= kPageStep;
        if (top < 1) {
          top = 1;
          bottom = kPageSize;
        }
        bottom = std::min(bottom, n);
        break;
      // `name` is left as it was; callers test the code alone.
      case select_codes::kLeftOrEsc:
        code = kAllDonePicking;
        return;
      default:
        top = 1;
        bottom = kPageSize;
        break;
    }
  }
}

}  // namespace lw
