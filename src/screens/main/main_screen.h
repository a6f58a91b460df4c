// The main screen and its command loop.
#pragma once

#include <optional>

#include "book/money.h"
#include "ui/draw.h"
#include "ui/function_bar.h"
#include "ui/session.h"

namespace lw {

// What the main screen shows: the page of entries, the count and total of the last
// full redraw (no total when the sum overflowed), and the function bar on display.
struct MainPage {
  int first = 1;
  int last = 20;
  int n = 0;
  std::optional<Money> total;
  FunctionBar bar = FunctionBar::kMain;
};

// The full redraw up to the pointer: panel, main bar, list box, count, total, status
// line and the first page. Re-reads the year files; nothing is cached.
void DrawMainScreen(Session& session, MainPage& page);

// Returns when the user confirms "Really Quit (Y/n)".
void RunMainLoop(Session& session);

}  // namespace lw
