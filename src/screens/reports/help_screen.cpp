// The help page: how the pointer, the arrow-key indicator and the function bar work, F8,
// and M for the manual.
#include "screens/reports/help_screen.h"

#include <string>
#include <system_error>
#include <vector>

#include "ui/draw.h"
#include "ui/function_bar.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

// Draws the help page and serves its keys until one leaves it. The one-argument HelpScreen works
// out from the running program's path where a shipped manual may lie and hands that list to the
// other, which redraws the page before each key it reads. M goes through FindManual to the
// session's text browser, and the list is searched afresh on each press, so a manual put in place
// meanwhile is found.
constexpr int kManualLinesPerPage = 22;
constexpr char kBar = '\xb3';  // the single vertical line

// The indicator's arrows: left, up-down, right.
const std::string kLeftArrow = "\x1b";
const std::string kUpDown = "\x12";
const std::string kRightArrow = "\x1a";

// The row is a screen row, not an offset: rows 4 to 17 fit between the borders of the navigation
// box at rows 3 and 18.
struct HelpLine {
  int row;
  std::string text;
};

std::vector<HelpLine> NavigationLines() {
  // Row 14 shows the indicator without its right arrow. The zero byte holding that place is built
  // by count, since a "\0" literal would be taken as an empty string and the closing bar would
  // move left.
  const std::string bar(1, kBar);
  return {
      {4, "Select items on screen by pointing with this cursor \x10. Use the Up and"},
      {5, "Down arrow keys to move cursor up and down. Use the Page Up and Page"},
      {6, "Down keys to switch to the next or previous screenful of data. Press"},
      {7, "the ENTER key to select the item or execute the function that the"},
      {8, "cursor is pointing to."},
      {10, "Always see the top line of the screen for available functions. Note"},
      {11, "the arrow key indicator  " + bar + kLeftArrow + kUpDown + kRightArrow + bar +
               ". This indicates which of the keys work"},
      {12, "at a particular screen. For instance, press the right arrow (" + kRightArrow + ") to"},
      {13, "activate the category system from the main screen. Once you are in the"},
      {14, "category system, the right arrow is no longer shown as an option " + bar + kLeftArrow +
               kUpDown + std::string(1, '\0') + bar},
      {15, "because it does not do anything there."},
      {16, "F8 opens the extras: B the budget, Y years side by side, I an import."},
      {17, "         PLEASE READ THE MANUAL FOR ADDITIONAL INFORMATION!"},
  };
}

void DrawHelpPage(Session& session) {
  Console& console = session.console;
  ShowFunctionBar(session, FunctionBar::kHelp, RoleColors(session, ColorPairRole::kMainBar));
  // The shading goes first because the two boxes are drawn over it.
  DrawBox(session, Box{2, 1, 23, kScreenColumns}, BoxFrame::kNone,
          RoleColors(session, ColorPairRole::kAltBar), BoxShadow::kNone, kShadeFill);
  const int mainFg = session.Color(ColorRole::kMainFg);
  const int mainBg = session.Color(ColorRole::kMainBg);
  DrawBox(session, Box{3, 4, 18, 77}, BoxFrame::kDouble, ColorPair{mainFg, mainBg},
          BoxShadow::kNone);
  console.Print(3, 6, " Navigation ");
  console.SetColor(session.Color(ColorRole::kSecondaryHighlight), mainBg);
  for (const HelpLine& line : NavigationLines()) console.Print(line.row, 6, line.text);
  DrawBox(session, Box{20, 4, 22, 77}, BoxFrame::kDouble, ColorPair{mainFg, mainBg},
          BoxShadow::kNone);
  std::string notice = "Ledgerwick 1.9 - personal cash book for the terminal";
  CenterText(session, 21, notice);
}

// The working directory's copy, whatever it holds, else the first shipped copy there is;
// with neither, the manual's own name, which the browser then reports as not found.
std::string FindManual(const Session& session, const std::vector<fs::path>& shipped) {
  // With an error code, a failing check counts as not found instead of throwing, and the search
  // moves on.
  std::error_code ec;
  if (fs::exists(session.book.files.Resolve(kManualName), ec)) return kManualName;
  for (const fs::path& place : shipped) {
    const fs::path resolved = session.book.files.Resolve(place.string());
    if (fs::exists(resolved, ec)) return resolved.string();
  }
  return kManualName;
}

// A manual that is missing or cannot be read gets the browser's own message.
void OpenManual(Session& session, const std::vector<fs::path>& shipped) {
  if (session.screens.browseTextFile) {
    session.screens.browseTextFile(session, FindManual(session, shipped), kManualLinesPerPage);
  }
}

}  // namespace

std::vector<fs::path> ShippedManualPaths(const fs::path& programFile) {
  const fs::path folder = programFile.parent_path();
  // For /usr/bin/x the first place is /usr/share/ledgerwick/ and the manual's name. The ".." is
  // folded in the text alone, without asking the disk.
  return {(folder / ".." / "share" / "ledgerwick" / kManualName).lexically_normal(),
          folder / kManualName};
}

void HelpScreen(Session& session, const std::vector<fs::path>& shippedManuals) {
  for (;;) {
    DrawHelpPage(session);
    const Key key = session.console.ReadKey();
    if (IsLetterKey(key, 'M')) {
      // The next pass draws the page again over what the browser left.
      OpenManual(session, shippedManuals);
    } else if (key == keys::kEsc || !IsCharacter(key)) {
      // Other character keys only redraw the page.
      return;
    }
  }
}

void HelpScreen(Session& session) {
  std::error_code ec;
  // The link names the running program on Linux. If it cannot be read the list stays empty, and
  // only the working directory is searched.
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  HelpScreen(session, ec ? std::vector<fs::path>{} : ShippedManualPaths(program));
}

}  // namespace lw
