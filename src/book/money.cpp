// Exact arithmetic on amounts: a sum of two that does not fit raises failure 6 instead of
// wrapping; a running sum of many says so instead.
#include "book/money.h"

#include "platform/failure.h"

namespace lw {

Money AddMoney(Money a, Money b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a.raw, b.raw, &sum)) throw Failure(failures::kOverflow);
  return Money::FromRaw(sum);
}

Money NegateMoney(Money a) {
  std::int64_t negated = 0;
  if (__builtin_sub_overflow(std::int64_t{0}, a.raw, &negated)) {
    throw Failure(failures::kOverflow);
  }
  return Money::FromRaw(negated);
}

std::optional<Money> MoneySum::Total() const {
  if (carries != 0) return std::nullopt;
  return Money::FromRaw(wrapped);
}

}  // namespace lw
