// The calculator's arithmetic in Money, apart from its screen.
#pragma once

#include <optional>

#include "book/money.h"

namespace lw {

// The result of `a op b` for op "+", "-", "*" or "/" (b not 0), or none when it lies
// outside the range of a Money.
std::optional<Money> Calculate(Money a, char op, Money b);

}  // namespace lw
