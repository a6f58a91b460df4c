// Boxes, centred text and the factory colours.
#include "ui/draw.h"

#include <algorithm>

#include "book/blanks.h"
#include "book/half_even.h"
#include "book/settings_file.h"

namespace lw {

namespace {

// Paints framed boxes with an optional shadow, centres text, breaks long text into lines and
// resets the colour table. DrawBox builds each row of the box as one string with BoxLine, from the
// characters ChooseFrame picks, and sets the console's colours itself. CenterText prints in
// whatever colours are current, so a box is drawn before the text inside it. WrapAtBlanks prints
// nothing and only returns the lines.
constexpr ColorPair kShadowColors{7, 0};

struct FrameChars {
  int topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

FrameChars ChooseFrame(BoxFrame frame, int fillChar) {
  if (frame == BoxFrame::kSingle) return {218, 191, 192, 217, 196, 179};
  if (frame == BoxFrame::kDouble) return {201, 187, 200, 188, 205, 186};
  return {fillChar, fillChar, fillChar, fillChar, fillChar, fillChar};
}

std::string BoxLine(int first, int middle, int last, int innerWidth) {
  std::string line(1, static_cast<char>(first));
  // A box whose left and right columns are equal has an inner width of -1, which as a size_t would
  // be a huge count, so it is held at 0.
  line.append(static_cast<std::size_t>(std::max(innerWidth, 0)), static_cast<char>(middle));
  line.push_back(static_cast<char>(last));
  return line;
}

}  // namespace

void DrawBox(Session& session, Box box, BoxFrame frame, ColorPair colors, BoxShadow shadow,
             int fillChar) {
  Console& console = session.console;
  console.SetColor(colors.fg, colors.bg);
  const FrameChars chars = ChooseFrame(frame, fillChar);
  const int innerWidth = box.right - box.left - 1;
  console.Print(box.top, box.left,
                BoxLine(chars.topLeft, chars.horizontal, chars.topRight, innerWidth));
  const std::string middle = BoxLine(chars.vertical, fillChar, chars.vertical, innerWidth);
  for (int row = box.top + 1; row <= box.bottom - 1; ++row) console.Print(row, box.left, middle);
  console.Print(box.bottom, box.left,
                BoxLine(chars.bottomLeft, chars.horizontal, chars.bottomRight, innerWidth));
  // A box touching the last row or column gets no shadow at all, not a clipped one.
  if (shadow == BoxShadow::kDrop && box.bottom <= kScreenRows - 1 &&
      box.right <= kScreenColumns - 1) {
    console.SetColor(kShadowColors.fg, kShadowColors.bg);
    // The shadow is shifted one cell down and right. A box from row 11, column 12 to row 14,
    // column 68 gets row 15 from column 13 to 68, then column 69 on rows 12 to 15, corner
    // included.
    console.PrintRepeated(box.bottom + 1, box.left + 1, kShadeFill, box.right - box.left);
    for (int row = box.top + 1; row <= box.bottom + 1; ++row) {
      console.PrintRepeated(row, box.right + 1, kShadeFill, 1);
    }
    console.SetColor(colors.fg, colors.bg);
  }
}

std::vector<std::string> WrapAtBlanks(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  while (text.size() > width) {
    // The search starts at index width, one past the line, so a word that ends exactly at the
    // limit stays whole: "ab cd" at width 2 is cut at 2.
    std::size_t cut = text.rfind(' ', width);
    // A blank at index 0 would give an empty line, so it counts as no blank and the text is cut at
    // the full width.
    if (cut == std::string_view::npos || cut == 0) cut = width;
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  lines.emplace_back(text);
  return lines;
}

// A length of 25 gives 55 / 2 = 27.5 and so column 28; 23 gives 28.5 and column 28 too.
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
