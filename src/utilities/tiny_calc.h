// The pop-up calculator: one number, an operator chosen with the Down arrow, a second
// number and the result, which may be carried on as the first number of the next sum.
#pragma once

#include <optional>

#include "core/money.h"
#include "iface10/session.h"

namespace lw {

// The first number's line is at (row, column); the box and everything in it are placed
// around it. The box stays on the screen for the caller to repaint.
void TinyCalc(Session& session, int row, int column);

// The result of `a op b` for op "+", "-", "*" or "/" (b not 0), or none when it lies
// outside the range of a Money.
std::optional<Money> Calculate(Money a, char op, Money b);

}  // namespace lw
