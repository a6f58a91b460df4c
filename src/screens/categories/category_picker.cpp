// The category picker in the right-hand panel, and its panel-only call.
#include "screens/categories/category_picker.h"

#include <string>

#include "book/records.h"
#include "screens/categories/category_choice.h"
#include "screens/categories/category_maintenance.h"
#include "screens/categories/category_picker_layout.h"
#include "screens/main/entry_lines.h"
#include "screens/main/sign_on.h"
#include "ui/draw.h"
#include "ui/function_bar.h"
#include "ui/pointer_select.h"

namespace lw {
namespace {

using namespace category_picker_layout;

// Lets the user choose a category from a paged list, or start adding, editing, removing, help or
// the screen lock from it. PickCategory counts the categories and calls ShowPicker, whose outcome
// decides what follows: show the list again with the same count, count again first, or finish. The
// name and code belong to the caller and change only when a category is taken, or when an edit
// recodes the one the caller holds. This constant relies on the function key codes being
// consecutive.
constexpr int kF3 = select_codes::kF1 + 2;

// How one showing of the picker ends.
enum class Outcome { kRedraw, kRecount, kDone };

// Also called at each page change, before the list, so that lines of the previous page do not stay
// behind.
void DrawPickerPanel(Session& session) {
  DrawBox(session, Box{2, 61, 23, 80}, BoxFrame::kDouble,
          RoleColors(session, ColorPairRole::kPopUp), BoxShadow::kDrop);
  session.console.Print(3, 63, " SELECT Category ");
}

void DrawPicker(Session& session) {
  ShowFunctionBar(session, FunctionBar::kCategoryPicker,
                  RoleColors(session, ColorPairRole::kMainBar));
  // Blanks the pointer column of the main screen's list.
  DrawBox(session, Box{3, 3, 22, 4}, BoxFrame::kNone, RoleColors(session, ColorPairRole::kMain),
          BoxShadow::kNone);
  DrawPickerPanel(session);
}

// The category on `record`, when there is one there.
bool TakeCategory(Session& session, int record, std::string& name, std::string& code) {
  // The pointer can stop on rows without a category: with 5 categories, row 12 of the first page
  // means record 9, which is refused and leaves the caller's values alone.
  if (record > CategoryCount(session)) return false;
  const RecordFile file =
      session.book.files.Open(session.book.year.Categories(), CategoryRecord::kSize);
  const CategoryRecord category = DecodeCategory(file.Read(record));
  name = category.name;
  code = category.code;
  return true;
}

// Each call starts at the first page, so a redraw also loses the page the user was on. `n` serves
// the paging only and must be the current count.
Outcome ShowPicker(Session& session, int n, std::string& name, std::string& code) {
  DrawPicker(session);
  int first = 1;
  int last = kPageSize;
  ListCategoryPage(session, first, last);
  for (;;) {
    const int result = PointerSelect(session, kTop, kPointerColumn, kBottom,
                                     session.Color(ColorRole::kSecondaryHighlight),
                                     session.Color(ColorRole::kPopUpBg));
    if (result >= kTop && result <= kBottom) {
      return TakeCategory(session, first + result - kTop, name, code) ? Outcome::kDone
                                                                      : Outcome::kRedraw;
    }
    switch (result) {
      case select_codes::kPgDn:
        DrawPickerPanel(session);
        first += kPageStep;
        last += kPageStep;
        // With 30 categories, PgDn from 1 to 18 gives 18 to 35, which is pulled back to 13 to 30,
        // a full 18 lines. A list shorter than a page makes `first` less than 1, and
        // ListCategoryPage corrects that.
        if (last >= n) {
          last = n;
          first = n - kPageStep;
        }
        ListCategoryPage(session, first, last);
        break;
      case select_codes::kPgUp:
        DrawPickerPanel(session);
        first -= kPageStep;
        last -= kPageStep;
        // From 13 to 30, PgUp gives -4 to 13, which becomes the first page, 1 to 18.
        if (first < 1) {
          first = 1;
          last = kPageSize;
        }
        // The reset to a full page may go past the end of a short list: with 10 categories, `last`
        // comes down from 18 to 10.
        if (n < last) last = n;
        ListCategoryPage(session, first, last);
        break;
      case select_codes::kF1:
        if (session.screens.helpScreen) session.screens.helpScreen(session);
        session.console.ClearScreen();
        // Going out to the caller and back draws the bar and panel again on the cleared screen.
        return Outcome::kRecount;
      case select_codes::kIns:
        AddCategory(session);
        // The count may have grown, and paging with the old one would stop short of the last
        // category.
        return Outcome::kRecount;
      case kF3: {
        // A caller holding an entry of the recoded category takes the new code, as the
        // entries in the file did.
        CategoryRecode recode;
        // The edit can concern a category other than the caller's, so the codes are compared
        // first. Without this step the caller would go on with a code that the edit has just
        // replaced.
        if (EditCategory(session, recode) && code == recode.oldCode) {
          code = recode.newCode;
          name = recode.newName;
        }
        return Outcome::kDone;
      }
      case select_codes::kDel:
        RemoveCategory(session);
        return Outcome::kDone;
      case select_codes::kLock:
        LockScreen(session);
        return Outcome::kDone;
      case select_codes::kLeftOrEsc:
        return Outcome::kDone;
      default:
        return Outcome::kRedraw;
    }
  }
}

}  // namespace

void PickCategory(Session& session, std::string& name, std::string& code, PickerMode mode) {
  // Both conditions must hold; any other name runs the full picker, even with kPanelOnly.
  if (name == "firstscreen" && mode == PickerMode::kPanelOnly) {
    ShowCategoryPanel(session);
    return;
  }
  // Starts as kRecount only to enter the loop; the first real outcome comes from ShowPicker.
  for (Outcome outcome = Outcome::kRecount; outcome != Outcome::kDone;) {
    const int n = CategoryCount(session);
    do {
      outcome = ShowPicker(session, n, name, code);
    } while (outcome == Outcome::kRedraw);
  }
}

}  // namespace lw
