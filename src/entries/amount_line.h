// An amount shown in an entry box: the currency symbol, then the absolute value in the
// colour of its sign.
#pragma once

#include "core/money.h"
#include "iface10/session.h"

namespace lw {

// Prints the symbol at (row, column) in the current colours and the amount after it in
// Positive Amounts (0 and above) or Negative Amounts on `bg`; leaves `fg` on `bg`.
void ShowSignedAmount(Session& session, int row, int column, Money amount, int fg, int bg);

}  // namespace lw
