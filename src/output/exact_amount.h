// An amount exactly as stored, for files other programs read: the journal and the
// tables' comma-delimited forms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "book/money.h"

namespace lw {

// Sums over whole years of entries are taken whole, so that one past the range of a Money
// still leaves the others exact.
__extension__ using ExactSum = __int128;

// The sum as a Money; empty when it is past the range of one.
inline std::optional<Money> FittingMoney(ExactSum sum) {
  const auto raw = static_cast<std::int64_t>(sum);
  if (raw != sum) return std::nullopt;
  return Money::FromRaw(raw);
}

// "-" for a value below zero, the digits without groups, two decimals, or four when the
// value has a third or fourth ("-1234.50", "0.00", "0.0050"). Never three decimals, which
// a journal reader could take for a thousands group.
std::string ExactAmountText(Money value);

// The same text appended to `out`, without a string of its own: the journal writes two
// for every entry of a year.
void AppendExactAmount(std::string& out, Money value);

}  // namespace lw
