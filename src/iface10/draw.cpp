// Boxes, centred text and the factory colours.
#include "iface10/draw.h"

#include <algorithm>

#include "book/settings_file.h"
#include "iface10/blanks.h"
#include "iface10/half_even.h"

namespace lw {

namespace {

// Draws character-cell boxes and centred lines through the session's console and loads the factory
// colours. A box is painted top to bottom as whole text lines, with frame characters chosen once,
// and its shadow comes last. The console's current colours are shared state: a box sets them and
// leaves them set, and centred text prints in whatever is current.
struct FrameChars {
  int topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

FrameChars ChooseFrame(int frameStyle, int fillChar) {
  if (frameStyle == 1) return {218, 191, 192, 217, 196, 179};
  if (frameStyle == 2) return {201, 187, 200, 188, 205, 186};
  return {fillChar, fillChar, fillChar, fillChar, fillChar, fillChar};
}

// The two corners are always written, so a line is at least two characters wide even when
// `innerWidth` is zero or negative.
std::string BoxLine(int first, int middle, int last, int innerWidth) {
  std::string line(1, static_cast<char>(first));
  line.append(static_cast<std::size_t>(std::max(innerWidth, 0)), static_cast<char>(middle));
  line.push_back(static_cast<char>(last));
  return line;
}

}  // namespace

void DrawBox(Session& session, int top, int left, int bottom, int right, int fillChar,
             int frameStyle, int fg, int bg, int shadow) {
  Console& console = session.console;
  console.SetColor(fg, bg);
  const FrameChars frame = ChooseFrame(frameStyle, fillChar);
  const int innerWidth = right - left - 1;
  console.Print(top, left, BoxLine(frame.topLeft, frame.horizontal, frame.topRight, innerWidth));
  const std::string middle = BoxLine(frame.vertical, fillChar, frame.vertical, innerWidth);
  for (int row = top + 1; row <= bottom - 1; ++row) console.Print(row, left, middle);
  console.Print(bottom, left,
                BoxLine(frame.bottomLeft, frame.horizontal, frame.bottomRight, innerWidth));
  // A box touching the last row or column gets no shadow at all, not a clipped one.
  if (shadow == 1 && bottom <= kScreenRows - 1 && right <= kScreenColumns - 1) {
    console.SetColor(7, 0);
    // For a box from row 5, column 10 to row 8, column 20, this strip covers columns 11 to 20 of
    // row 9; the loop below adds column 21 in rows 6 to 9, corner included.
    console.PrintRepeated(bottom + 1, left + 1, 176, right - left);
    for (int row = top + 1; row <= bottom + 1; ++row) console.PrintRepeated(row, right + 1, 176, 1);
    // Text printed into the box next relies on the box's colours, not the shadow's.
    console.SetColor(fg, bg);
  }
}

// The caller's string is trimmed even when nothing is printed. Five characters give 75 / 2 = 37.5,
// hence column 38; a text of 80 or more starts at column 1.
void CenterText(Session& session, int row, std::string& text) {
  text = TrimBlanks(text);
  if (text.empty()) return;
  const int length = static_cast<int>(text.size());
  // 40 - length / 2 with halves to even, worked in halves: (80 - length) / 2.
  const int column =
      length >= kScreenColumns ? 1 : std::max(DivideHalfEven(kScreenColumns - length, 2), 1);
  session.console.Print(row, column, text);
}

void SetDefaultColors(ColorTable& colors) {
  colors.values = kFactoryColors;
}

}  // namespace lw
