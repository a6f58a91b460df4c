// The colour screen's samples and list, the stepping of a role and the save.
#include "screens/tools/screen_colors.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "book/number_text.h"
#include "platform/failure.h"
#include "screens/main/screen_settings.h"
#include "ui/draw.h"
#include "ui/error_box.h"
#include "ui/function_bar.h"
#include "ui/pointer_select.h"

namespace lw {

namespace {

// Lets the user step the colours of the run and see them at once on sample boxes. ConfigureColors
// loops: it draws the whole screen from the session's colours, takes a row from the pointer and
// acts on it. Stepping a role or taking the defaults changes only the session, and the next pass
// shows the result. The settings record is filled and written only from the save row, which also
// ends the screen.
constexpr int kFirstRoleRow = 4;
constexpr int kSaveRow = 21;
constexpr int kDefaultsRow = 22;

// The order matters: a label's index is the index of its colour in the session's values and sets
// its row, so the 16 labels fill rows 4 to 19.
constexpr std::array<std::string_view, 16> kLabels = {
    " Main Function Bar FG ", " Main Function Bar BG ", " Alt. Function Bar FG ",
    " Alt. Function Bar BG ", " Main Screen FG       ", " Main Screen BG       ",
    " Pop-Up Screen FG     ", " Pop-Up Screen BG     ", " Information Box FG   ",
    " Information Box BG   ", " Warning Box FG       ", " Warning Box BG       ",
    " Positive Amounts     ", " Negative Amounts     ", " Primary Highlight    ",
    " Secondary Highlight  ",
};

// The amounts and highlights of a sample screen, on its own background.
void DrawSamples(Session& session, int column, int fg, int bg) {
  Console& console = session.console;
  const std::string currency(1, session.book.currencySymbol);
  console.SetColor(fg, bg);
  console.Print(4, column, currency);
  console.SetColor(session.Color(ColorRole::kPositive), bg);
  console.Print(4, column + 1, " 100.00 (+)");
  console.SetColor(fg, bg);
  console.Print(5, column, currency);
  console.SetColor(session.Color(ColorRole::kNegative), bg);
  console.Print(5, column + 1, " 100.00 (-)");
  console.SetColor(session.Color(ColorRole::kPrimaryHighlight), bg);
  console.Print(7, column, " Highlight 1 ");
  console.SetColor(session.Color(ColorRole::kSecondaryHighlight), bg);
  console.Print(8, column, " Highlight 2 ");
}

// The order of drawing matters. The information and warning boxes span columns 45 to 70, across
// both the main and the pop-up sample, so they must come after the two.
void DrawColorScreen(Session& session) {
  Console& console = session.console;
  auto color = [&session](ColorRole role) { return session.Color(role); };
  ShowFunctionBar(session, FunctionBar::kScreenColors,
                  RoleColors(session, ColorPairRole::kMainBar));
  DrawBox(session, Box{2, 31, 23, 59}, BoxFrame::kDouble, RoleColors(session, ColorPairRole::kMain),
          BoxShadow::kNone);
  DrawSamples(session, 34, color(ColorRole::kMainFg), color(ColorRole::kMainBg));
  console.SetColor(color(ColorRole::kAltBarFg), color(ColorRole::kAltBarBg));
  console.Print(1, 60, " Alt. Function Bar   ");
  DrawBox(session, Box{2, 60, 23, 80}, BoxFrame::kSingle,
          RoleColors(session, ColorPairRole::kPopUp), BoxShadow::kNone);
  DrawSamples(session, 63, color(ColorRole::kPopUpFg), color(ColorRole::kPopUpBg));
  DrawBox(session, Box{12, 45, 14, 70}, BoxFrame::kDouble,
          RoleColors(session, ColorPairRole::kInfo), BoxShadow::kDrop);
  console.Print(13, 47, "Information Box");
  DrawBox(session, Box{17, 45, 19, 70}, BoxFrame::kDouble,
          RoleColors(session, ColorPairRole::kWarning), BoxShadow::kDrop);
  console.Print(18, 47, "Warning Box");
  // The list keeps its own colours, so it stays readable whatever the roles are set to.
  DrawBox(session, Box{2, 1, 23, 30}, BoxFrame::kDouble, ColorPair{7, 0}, BoxShadow::kNone);
  console.Print(3, 4, "       ITEM           VAL");
  for (std::size_t role = 0; role < kLabels.size(); ++role) {
    console.Print(
        kFirstRoleRow + static_cast<int>(role), 4,
        std::string(kLabels[role]) + PrintedNumber(std::int64_t{session.colors.values[role]}));
  }
  console.Print(kSaveRow, 4, " Save Colors and EXIT");
  console.Print(kDefaultsRow, 4, " Default Colors");
}

// The colours are copied into the record before the write, so the record holds them even when
// saving fails.
void SaveColors(Session& session, SettingsRecord& record) {
  for (std::size_t role = 0; role < record.colors.size(); ++role) {
    record.colors[role] = static_cast<std::int16_t>(session.colors.values[role]);
  }
  try {
    SaveSettings(session.book, record);
  } catch (const Failure& failure) {
    // The colours stay in force for the run, as after Esc.
    ShowErrorBox(session, failure);
  }
}

}  // namespace

void ConfigureColors(Session& session, SettingsRecord& record) {
  // The list shows and steps the run's colours, which sign-on has brought into range.
  for (;;) {
    DrawColorScreen(session);
    const int choice = PointerSelect(session, kFirstRoleRow, 3, kDefaultsRow, 15, 0);
    // Leaving here keeps the stepped colours for the run but does not touch the record.
    if (choice == select_codes::kLeftOrEsc) return;
    if (choice == kSaveRow) return SaveColors(session, record);
    if (choice == kDefaultsRow) {
      SetDefaultColors(session.colors);
    } else if (choice >= kFirstRoleRow && choice < kFirstRoleRow + 16) {
      // Row 9, for example, gives role 5, the main screen's background.
      const auto role = static_cast<std::size_t>(choice - kFirstRoleRow);
      int& number = session.colors.values[role];
      // ColorLimit is the highest value a role may take, and the step after it goes back to 0:
      // with a limit of 7, 6 becomes 7 and 7 becomes 0.
      number = number + 1 > ColorLimit(role) ? 0 : number + 1;
    }
  }
}

}  // namespace lw
