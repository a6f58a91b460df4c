// Boxes, centred text and the factory colours.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/color_pair.h"
#include "ui/session.h"

namespace lw {

// Rows and columns from 1, both edges inside the box.
struct Box {
  int top;
  int left;
  int bottom;
  int right;
};

enum class BoxFrame { kNone, kSingle, kDouble };

// A drop shadow is left out, not clipped, when the box touches row 25 or column 80.
enum class BoxShadow { kNone, kDrop };

constexpr int kBlankFill = 0;
constexpr int kShadeFill = 176;

// A rectangle filled with `fillChar`, the frame taking its outer rows and columns.
// Leaves the box's colours as the current ones.
void DrawBox(Session& session, Box box, BoxFrame frame, ColorPair colors, BoxShadow shadow,
             int fillChar = kBlankFill);

// Prints the text centred on `row` in the current colours and trims the caller's text.
void CenterText(Session& session, int row, std::string& text);

// The text in lines of at most `width` characters, broken at blanks where it can be, for a
// message box.
std::vector<std::string> WrapAtBlanks(std::string_view text, std::size_t width);

void SetDefaultColors(ColorTable& colors);

}  // namespace lw
