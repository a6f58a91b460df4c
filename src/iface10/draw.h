// Boxes, centred text, the function bars with the title line, and the factory colours.
#pragma once

#include <string>

#include "iface10/session.h"

namespace lw {

// A filled rectangle, frame included in its corners; frameStyle 0 none, 1 single,
// 2 double; shadow 1 draws a shadow unless the box touches row 25 or column 80.
// Leaves fg on bg as the current colours.
void DrawBox(Session& session, int top, int left, int bottom, int right, int fillChar,
             int frameStyle, int fg, int bg, int shadow);

// Prints the text centred on `row` in the current colours and trims the caller's text.
void CenterText(Session& session, int row, std::string& text);

// Repaints rows 1, 24 and 25, writes the title line and the bar `barNumber`.
// Leaves fg on bg as the current colours.
void ShowFunctionBar(Session& session, int barNumber, int fg, int bg);

void SetDefaultColors(ColorTable& colors);

}  // namespace lw
