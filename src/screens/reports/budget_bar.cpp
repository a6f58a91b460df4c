// The bar of a share used.
#include "screens/reports/budget_bar.h"

#include <algorithm>

#include "book/decimal_digits.h"

namespace lw {

namespace {

constexpr char kFullBlock = '\xdb';
constexpr char kLeftHalfBlock = '\xdd';
constexpr std::int64_t kHalvesOfBudget = 2 * kBudgetBarFullCells;
constexpr std::int64_t kHalvesOfBar = 2 * kBudgetBarCells;
constexpr std::int64_t kPercent = 100;

}  // namespace

BudgetBar BudgetBarOf(std::optional<std::int64_t> usedPercent) {
  BudgetBar bar;
  for (int k = 0; k < kBudgetBarCells; ++k) {
    bar[static_cast<std::size_t>(k)].beyond = k >= kBudgetBarFullCells;
  }
  if (!usedPercent || *usedPercent <= 0) return bar;
  // Past the bar's end the length no longer matters, and the product stays small.
  const std::int64_t used = std::min(*usedPercent, kHalvesOfBar * kPercent);
  const auto halves = static_cast<std::int64_t>(QuotientHalfEven(
      static_cast<std::uint64_t>(used * kHalvesOfBudget), static_cast<std::uint64_t>(kPercent)));
  for (std::int64_t h = 0; h < std::min(halves, kHalvesOfBar); h += 2) {
    bar[static_cast<std::size_t>(h / 2)].glyph = h + 1 < halves ? kFullBlock : kLeftHalfBlock;
  }
  return bar;
}

}  // namespace lw
