// An amount exactly as stored, for files other programs read: the journal and the
// monthly table's comma-delimited form.
#pragma once

#include <string>

#include "book/money.h"

namespace lw {

// "-" for a value below zero, the digits without groups, two decimals, or four when the
// value has a third or fourth ("-1234.50", "0.00", "0.0050"). Never three decimals, which
// a journal reader could take for a thousands group.
std::string ExactAmountText(Money value);

}  // namespace lw
