// The budget screen's bar: how much of a budget is used, in block characters.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace lw {

inline constexpr int kBudgetBarCells = 14;
// The budget's own length: the cells past it show how far a category runs over.
inline constexpr int kBudgetBarFullCells = 10;

struct BudgetBarCell {
  char glyph = ' ';     // code page 437: a full block, a left half block or a blank
  bool beyond = false;  // past the budget's length
};

using BudgetBar = std::array<BudgetBarCell, kBudgetBarCells>;

// The bar of a share used, in whole percent: a half cell for each 5 percent,
// halves to even, stopping at the bar's end. Nothing for a share below 0 (refunds that
// outweigh the spending) or for none (no budget in the months).
BudgetBar BudgetBarOf(std::optional<std::int64_t> usedPercent);

}  // namespace lw
