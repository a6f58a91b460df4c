// The counted line written whole.
#include "ui/counted_line.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace lw {

// Writes the line whole and leaves digits_, width_ and allNines_ in the state from which the
// inline Show can step the number by changing digits in place.
CountedLine::CountedLine(int row, int column, std::string before, std::string after)
    : row_(row), column_(column), before_(std::move(before)), after_(std::move(after)) {}

bool CountedLine::AllNines() const {
  return std::all_of(digits_.data() + 1, digits_.data() + width_ - 1,
                     [](char c) { return c == '9'; });
}

void CountedLine::ShowWhole(Console& console, int number) {
  if (!shown_) {
    console.Print(row_, column_, before_);
    width_ = 0;
  }
  const int oldWidth = width_;
  digits_[0] = ' ';
  char* end = std::to_chars(digits_.data() + 1, digits_.data() + digits_.size() - 1, number).ptr;
  *end++ = ' ';
  width_ = static_cast<int>(end - digits_.data());
  allNines_ = AllNines();
  console.Print(row_, NumberColumn(), std::string_view(digits_.data(), end));
  // The text after the number moves only when the width does: 9 to 10 takes width_ from 3 to 4. A
  // first showing compares with 0, so it writes it too.
  if (width_ != oldWidth) console.Print(row_, NumberColumn() + width_, after_);
  shown_ = true;
  number_ = number;
}

}  // namespace lw
