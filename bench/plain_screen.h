// The floors' screen: 80 x 25 cells of a character and a colour, filled straight from
// record bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lw {

struct PlainCell {
  char code = ' ';
  std::uint8_t color = 0;
};

struct PlainScreen {
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  std::array<std::array<PlainCell, kColumns>, kRows> cells{};

  // The text from `column` (0-based) of `row`, cut at the screen's edge.
  void Put(int row, int column, std::string_view text, std::uint8_t color) {
    for (std::size_t i = 0; i < text.size() && column + static_cast<int>(i) < kColumns; ++i) {
      cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column) + i] = {text[i], color};
    }
  }
  void Clear(std::uint8_t color) {
    for (auto& row : cells) row.fill({' ', color});
  }
};

}  // namespace lw
