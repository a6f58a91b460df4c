// Boxes, centred text, the function bars with the title line, and the factory colours.
#pragma once

#include <string>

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

// The function bar of each screen that has one; the new entry's bar is left blank.
enum class FunctionBar {
  kMain,
  kMainAlternate,
  kNoteSearch,
  kEditEntry,
  kCategoryPicker,
  kNewEntry,
  kCategoryRegister,
  kReportParameters,
  kHelp,
  kScreenColors,
};

// Repaints rows 1, 24 and 25, writes the title line and the bar with its caption.
// Leaves the given colours as the current ones.
void ShowFunctionBar(Session& session, FunctionBar bar, ColorPair colors);

void SetDefaultColors(ColorTable& colors);

}  // namespace lw
