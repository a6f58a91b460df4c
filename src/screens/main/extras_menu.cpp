// The extras menu: a box of lines drawn from one table, each opening its screen.
#include "screens/main/extras_menu.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "ui/draw.h"
#include "ui/pointer_select.h"

namespace lw {

namespace {

// One line of the menu: its text, the capital letter that chooses it, and the screen of
// the session's table that it opens.
struct ExtrasLine {
  std::string_view text;
  char letter;
  std::function<void(Session&)> ScreenTable::*screen;
};

constexpr std::array kLines = {
    ExtrasLine{"Budget", 'B', &ScreenTable::budgetScreen},
    ExtrasLine{"Years side by side", 'Y', &ScreenTable::yearlyScreen},
    ExtrasLine{"Import a bank statement", 'I', &ScreenTable::statementImport},
};

// Inside the import screen's box, which then hides it.
constexpr int kTop = 7;
constexpr int kLeft = 6;
constexpr int kRight = 37;
constexpr int kPointerColumn = kLeft + 4;
constexpr int kTextColumn = kLeft + 6;
constexpr int kFirstRow = kTop + 1;
constexpr int kLastRow = kTop + static_cast<int>(kLines.size());

// The lines with each letter in the highlight colour where the text first has it.
void ShowMenu(Session& session) {
  const ColorPair colors = RoleColors(session, ColorPairRole::kPopUp);
  DrawBox(session, Box{kTop, kLeft, kLastRow + 1, kRight}, BoxFrame::kDouble, colors,
          BoxShadow::kDrop);
  Console& console = session.console;
  console.Print(kTop, kLeft + 5, " Ledgerwick Extras ");
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    const ExtrasLine& line = kLines[static_cast<std::size_t>(row - kFirstRow)];
    console.SetColor(colors.fg, colors.bg);
    console.Print(row, kTextColumn, line.text);
    const std::size_t at = line.text.find_first_of(
        std::string{line.letter, static_cast<char>(line.letter - 'A' + 'a')});
    if (at == std::string_view::npos) continue;
    console.SetColor(session.Color(ColorRole::kPrimaryHighlight), colors.bg);
    console.Print(row, kTextColumn + static_cast<int>(at), line.text.substr(at, 1));
  }
}

std::string Letters() {
  std::string letters;
  for (const ExtrasLine& line : kLines) letters += line.letter;
  return letters;
}

}  // namespace

void ExtrasMenu(Session& session) {
  const std::string letters = Letters();
  for (;;) {
    ShowMenu(session);
    const int choice = PointerSelect(session, kFirstRow, kPointerColumn, kLastRow,
                                     session.Color(ColorRole::kSecondaryHighlight),
                                     session.Color(ColorRole::kPopUpBg), letters);
    if (choice == select_codes::kLeftOrEsc) return;
    if (choice < kFirstRow || choice > kLastRow) continue;
    const auto& screen =
        session.screens.*kLines[static_cast<std::size_t>(choice - kFirstRow)].screen;
    if (screen) screen(session);
    return;
  }
}

}  // namespace lw
