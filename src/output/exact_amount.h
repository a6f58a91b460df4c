// An amount exactly as stored, for files other programs read: the journal and
// the tables' comma-delimited forms.
#pragma once

#include <string>

#include "book/money.h"

namespace lw {

// "-" for a value below zero, the digits without groups, two decimals, or four
// when the value has a third or fourth ("-1234.50", "0.00", "0.0050"). Never
// three decimals, which a journal reader could take for a thousands group.
std::string ExactAmountText(Money value);

// The same text appended to `out`, without a string of its own: the journal
// writes two for every entry of a year.
void AppendExactAmount(std::string& out, Money value);

}  // namespace lw
