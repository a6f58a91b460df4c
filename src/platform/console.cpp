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
  // Only the part of the text that lands on columns 1 to 80 is written.
  const int skip = std::max(0, 1 - column);
  const int last = std::min(kScreenColumns, column + static_cast<int>(text.size()) - 1);
  const Cell style{0, static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  for (int col = column + skip; col <= last; ++col) {
    Cell& cell = cells_[Index(row, col)];
    cell = style;
    cell.code = static_cast<std::uint8_t>(text[static_cast<std::size_t>(col - column)]);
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
