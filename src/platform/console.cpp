// The cell grid shared by every console.
#include "platform/console.h"

#include <algorithm>

namespace lw {

namespace {
int Index(int row, int column) {
  return (row - 1) * kScreenColumns + (column - 1);
}
}  // namespace

void Console::SetColor(int fg, int bg) {
  // Colour numbers may come from a settings file: keep them in the palette.
  fg_ = ((fg % 16) + 16) % 16;
  bg_ = ((bg % 8) + 8) % 8;
}

void Console::Print(int row, int column, std::string_view text) {
  if (row < 1 || row > kScreenRows) return;
  const Cell style{0, static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  int col = column;
  for (unsigned char c : text) {
    if (col > kScreenColumns) break;
    if (col >= 1) {
      Cell& cell = cells_[Index(row, col)];
      cell = style;
      cell.code = c;
    }
    ++col;
  }
  Touched(row);
}

void Console::PrintRepeated(int row, int column, std::uint8_t code, int count) {
  if (count <= 0) return;
  Print(row, column,
        std::string(static_cast<std::size_t>(std::min(count, kScreenColumns + 1)),
                    static_cast<char>(code)));
}

void Console::ClearScreen() {
  const Cell blank{0, static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  cells_.fill(blank);
  cursorRow_ = 1;
  cursorColumn_ = 1;
  for (int row = 1; row <= kScreenRows; ++row) Touched(row);
}

void Console::SetCursorPosition(int row, int column) {
  cursorRow_ = std::clamp(row, 1, kScreenRows);
  cursorColumn_ = std::clamp(column, 1, kScreenColumns);
}

void Console::SetCursorVisible(bool visible) {
  cursorVisible_ = visible;
}

void Console::SetCursorShape(CursorShape shape) {
  cursorShape_ = shape;
}

const Cell& Console::At(int row, int column) const {
  return cells_[Index(std::clamp(row, 1, kScreenRows), std::clamp(column, 1, kScreenColumns))];
}

}  // namespace lw
