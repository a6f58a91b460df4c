// The pointer over a column of rows, and the general wait for a command key.
#include "ui/pointer_select.h"

#include <algorithm>
#include <optional>

namespace lw {

namespace {

// Moves a pointer over a column of rows until a key chooses something. Enter or a row's letter
// returns that row, and a command key returns its code from select_codes; both share one int,
// which works because the codes start at 100, beyond the screen's 25 rows. SelectFrom runs the
// loop for all the public functions, which differ in the starting row, the letters and whether the
// caller gets the pointer's row back.
constexpr char kPointer = 16;

// The code of a key that ends the selection; none for Up, Down and ignored keys.
std::optional<int> CommandCode(Key key) {
  // This relies on the key codes of F1 to F10 being consecutive: F3 gives 601 + 2 = 603.
  if (key >= keys::kF1 && key <= keys::kF10) return select_codes::kF1 + (key - keys::kF1);
  switch (key) {
    case keys::kPgDn:
      return select_codes::kPgDn;
    case keys::kPgUp:
      return select_codes::kPgUp;
    case keys::kRight:
      return select_codes::kRight;
    case keys::kIns:
      return select_codes::kIns;
    case keys::kDel:
      return select_codes::kDel;
    case keys::kEnd:
      return select_codes::kEnd;
    case keys::kHome:
      return select_codes::kHome;
    case keys::kLeft:
    case keys::kEsc:
      return select_codes::kLeftOrEsc;
    case keys::kTab:
      return select_codes::kTab;
    case keys::kSpace:
      return select_codes::kSpace;
    case 'H':
    case 'h':
      return select_codes::kLock;
    default:
      return std::nullopt;
  }
}

// The pointer from `row`, kept up to date.
int SelectFrom(Session& session, int top, int column, int bottom, int fg, int bg,
               std::string_view letters, int& row) {
  Console& console = session.console;
  console.SetColor(fg, bg);
  console.Print(row, column, std::string(1, kPointer));
  for (;;) {
    const Key key = console.ReadKey();
    if (key == keys::kEnter) return row;
    if (key == keys::kUp || key == keys::kDown) {
      console.SetColor(fg, bg);
      console.Print(row, column, std::string(1, '\0'));
      row += key == keys::kUp ? -1 : 1;
      // The pointer wraps round: on rows 5 to 9, Up from 5 gives 4 and so 9, and Down from 9 gives
      // 10 and so 5.
      if (row < top) row = bottom;
      if (row > bottom) row = top;
      console.Print(row, column, std::string(1, kPointer));
      continue;
    }
    // Letters come before CommandCode, so an H among them chooses its row instead of returning
    // kLock. With top at 5, the letter at index 2 returns 7, and the drawn pointer does not move.
    for (std::size_t i = 0; i < letters.size(); ++i) {
      if (IsLetterKey(key, letters[i])) return top + static_cast<int>(i);
    }
    if (const auto code = CommandCode(key)) return *code;
  }
}

}  // namespace

int PointerSelect(Session& session, int top, int column, int bottom, int fg, int bg) {
  return PointerSelect(session, top, column, bottom, fg, bg, {});
}

int PointerSelect(Session& session, int top, int column, int bottom, int fg, int bg,
                  std::string_view letters) {
  int row = top;
  return SelectFrom(session, top, column, bottom, fg, bg, letters, row);
}

int PointerSelectFrom(Session& session, int top, int column, int bottom, int fg, int bg, int& row) {
  // A row beyond the end of a list that has become shorter moves to its last row. std::clamp needs
  // top to be no greater than bottom.
  row = std::clamp(row, top, bottom);
  return SelectFrom(session, top, column, bottom, fg, bg, {}, row);
}

}  // namespace lw
