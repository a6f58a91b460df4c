// A line of text with a number in it that long work counts up one at a time, such as
// "Looking at record: n of count": a step writes only the digits that change.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace lw {

class CountedLine {
 public:
  // `before` and `after` stand on either side of the number, which is written with a
  // blank on each side, from `column` of `row`.
  CountedLine(int row, int column, std::string before, std::string after);

  // Whether Show(number) writes the whole line, rather than a step's digits.
  bool WritesWhole(int number) const { return !shown_ || number != number_ + 1 || allNines_; }

  // Shows `number`, in the console's colours. The texts are written when the line is not
  // on the row, the text after it again when the number grows a digit; a step from the
  // number shown before writes the digits that change. Whatever drew over the row since
  // the last Show must be told with Forget. Called once a record, so the step is inline.
  void Show(Console& console, int number) {
    if (WritesWhole(number)) {
      ShowWhole(console, number);
      return;
    }
    const int lastDigit = width_ - 2;  // between the blanks at 0 and width - 1
    int digit = lastDigit;
    for (; digits_[static_cast<std::size_t>(digit)] == '9'; --digit) {
      digits_[static_cast<std::size_t>(digit)] = '0';
    }
    ++digits_[static_cast<std::size_t>(digit)];
    allNines_ = digits_[static_cast<std::size_t>(lastDigit)] == '9' && AllNines();
    console.Print(row_, NumberColumn() + digit,
                  std::string_view(digits_.data() + digit, lastDigit - digit + 1));
    number_ = number;
  }

  // The row no longer shows the line: the next Show writes it whole.
  void Forget() { shown_ = false; }

 private:
  void ShowWhole(Console& console, int number);
  bool AllNines() const;
  int NumberColumn() const { return column_ + static_cast<int>(before_.size()); }

  int row_;
  int column_;
  std::string before_;
  std::string after_;
  bool shown_ = false;
  int number_ = 0;                 // the number on the row
  std::array<char, 16> digits_{};  // " n " as on the row
  int width_ = 0;                  // of " n "
  bool allNines_ = false;          // so the next step grows the number
};

}  // namespace lw
