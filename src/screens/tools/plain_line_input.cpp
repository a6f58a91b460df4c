// The plain line input, as a DOS program's line input behaved: no field, no editing
// within the line, just the characters as they are typed.
#include "screens/tools/plain_line_input.h"

namespace lw {

std::string ReadPlainLine(Session& session, int row, int column) {
  Console& console = session.console;
  std::string line;
  console.SetCursorShape(CursorShape::kThin);
  for (;;) {
    const int at = column + static_cast<int>(line.size());
    console.SetCursorPosition(row, at);
    console.SetCursorVisible(true);
    const Key key = console.ReadKey();
    if (key == keys::kEnter) break;
    if (key == keys::kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      console.Print(row, at - 1, " ");
    } else if (IsCharacter(key) && key >= 32) {
      // The line goes no further than the end of its row, where its echo would be lost.
      if (at > kScreenColumns) {
        console.Bell();
        continue;
      }
      line.push_back(static_cast<char>(key));
      console.Print(row, at, line.substr(line.size() - 1));
    }
  }
  console.SetCursorVisible(false);
  return line;
}

}  // namespace lw
