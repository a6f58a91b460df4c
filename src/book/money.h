// Amounts: a 64-bit integer holding the value times 10000. The sign is the kind of an
// entry: below zero an expense, above zero income, exactly zero an open item.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace lw {

struct Money {
  static constexpr std::int64_t kScale = 10000;
  std::int64_t raw = 0;

  static constexpr Money FromRaw(std::int64_t raw) { return Money{raw}; }
  auto operator<=>(const Money&) const = default;
};

// Exact sum; raises failure 6 ("Overflow") instead of wrapping.
Money AddMoney(Money a, Money b);
Money NegateMoney(Money a);

// A sum of many amounts that never fails on the way: it wraps and counts the wraps, so
// its total is there exactly when the true sum fits, whatever the order of the terms.
struct MoneySum {
  std::int64_t wrapped = 0;
  std::int64_t carries = 0;

  void Add(Money amount) {
    // A wrapped addition lands 2^64 below the true sum when the term is positive, above
    // it when negative.
    if (__builtin_add_overflow(wrapped, amount.raw, &wrapped)) carries += amount.raw > 0 ? 1 : -1;
  }
  // Empty when the sum passes the range of a Money.
  std::optional<Money> Total() const;
};

}  // namespace lw
