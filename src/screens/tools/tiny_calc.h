// The pop-up calculator: one number, an operator chosen with the Down arrow, a second
// number and the result, which may be carried on as the first number of the next sum.
#pragma once

#include "ui/session.h"

namespace lw {

// The first number's line is at (row, column); the box and everything in it are placed
// around it. The box stays on the screen for the caller to repaint.
void TinyCalc(Session& session, int row, int column);

}  // namespace lw
