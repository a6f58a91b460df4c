// The main screen's command keys: each opens its screen, when the program has one, and
// the main loop then draws the main screen again from scratch.
#include "screens/main/main_commands.h"

#include <string>

#include "book/blanks.h"
#include "screens/categories/category_picker.h"
#include "screens/categories/category_register.h"
#include "screens/main/extras_menu.h"
#include "screens/main/sign_on.h"
#include "ui/draw.h"
#include "ui/pointer_select.h"
#include "ui/yes_no_box.h"

namespace lw {

namespace {

// Carries out one command of the main screen. RunMainCommand takes the code of the key or list row
// chosen, together with the page on show, and its result tells the caller whether to go on: false
// comes back only when quitting is confirmed. Most commands start a screen from the session's
// table through Open, while the category register, the extras menu and the lock are called
// directly.
constexpr int kNotesLinesPerPage = 22;
// F2 to F10 are counted on from F1, so the select codes of the function keys must stay
// consecutive.
constexpr int kF2 = select_codes::kF1 + 1;
constexpr int kF3 = select_codes::kF1 + 2;
constexpr int kF4 = select_codes::kF1 + 3;
constexpr int kF5 = select_codes::kF1 + 4;
constexpr int kF6 = select_codes::kF1 + 5;
constexpr int kF7 = select_codes::kF1 + 6;
constexpr int kF8 = select_codes::kF1 + 7;
constexpr int kF9 = select_codes::kF1 + 8;
constexpr int kF10 = select_codes::kF1 + 9;

// Any key but N or n quits.
bool ConfirmQuit(Session& session) {
  return AskYesNo(session, {Box{12, 30, 14, 50}, BoxFrame::kDouble,
                            RoleColors(session, ColorPairRole::kWarning), BoxShadow::kDrop, 13, 32,
                            "Really Quit (Y/n)", YesNoDefault::kYes});
}

// Row 3 of the screen holds entry page.first, so with first at 21, row 5 means record 23. A number
// above page.n opens nothing.
void OpenEntry(Session& session, const MainPage& page, int row) {
  int recno = row + page.first - 3;
  if (recno <= page.n && session.screens.editEntry) session.screens.editEntry(session, recno);
}

void OpenCategoryRegister(Session& session) {
  std::string name;
  std::string code;
  PickCategory(session, name, code, PickerMode::kPick);
  // A name that is empty or all blanks counts as no choice, so the register is not opened for it.
  if (!TrimBlanks(name).empty()) ShowCategoryRegister(session, name, code);
}

// An unset std::function tests false here; calling it would throw. Arguments reach the screen as
// const.
template <typename Screen, typename... Args>
void Open(Session& session, const Screen& screen, const Args&... args) {
  if (screen) screen(session, args...);
}

}  // namespace

bool RunMainCommand(Session& session, const MainPage& page, int choice) {
  ScreenTable& screens = session.screens;
  switch (choice) {
    case select_codes::kLeftOrEsc:
      return !ConfirmQuit(session);
    case select_codes::kRight:
      OpenCategoryRegister(session);
      break;
    case select_codes::kIns:
      Open(session, screens.newEntry);
      break;
    case select_codes::kF1:
      Open(session, screens.helpScreen);
      break;
    case kF2:
      // The file name is looked up at each key press, so it follows a change of the open year.
      Open(session, screens.browseTextFile, session.book.year.Notes(), kNotesLinesPerPage);
      break;
    case kF3:
      Open(session, screens.macroMenu);
      break;
    case kF4:
      Open(session, screens.reportParameters);
      break;
    case kF5:
      Open(session, screens.sortEntries);
      break;
    case kF6:
      Open(session, screens.noteSearch, session.book.year.Entries());
      break;
    case kF7:
      Open(session, screens.backupFiles);
      break;
    case kF8:
      ExtrasMenu(session);
      break;
    case kF9:
      Open(session, screens.selectYear);
      break;
    case kF10:
      Open(session, screens.runSetup);
      break;
    case select_codes::kSpace:
      Open(session, screens.tinyCalc, 3, 63);
      break;
    case select_codes::kLock:
      LockScreen(session);
      break;
    default:
      // A row of the list (Enter); Home and Del only redraw.
      if (choice >= 3 && choice <= 22) OpenEntry(session, page, choice);
      break;
  }
  return true;
}

}  // namespace lw
