// The calculator's box and its states: Start, Operator, Second, Again? and Chain.
#include "screens/tools/tiny_calc.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "book/number_pattern.h"
#include "book/number_reading.h"
#include "book/number_text.h"
#include "book/tiny_calc_arithmetic.h"
#include "ui/draw.h"
#include "ui/edit_field.h"

namespace lw {

namespace {

constexpr int kFieldWidth = 8;
constexpr int kNumberLines = 3;  // the first number, the second and the result
constexpr std::string_view kNumberPattern = "#,###,###.##";
constexpr std::string_view kResultPattern = "= #,###,###.##";

enum class CalcState { kStart, kOperator, kSecond, kAgain, kChain, kLeave };

// The operator steps "-" -> "+" -> "*" -> "/" -> "-" on each Down arrow.
char NextOperator(char op) {
  switch (op) {
    case '-':
      return '+';
    case '+':
      return '*';
    case '*':
      return '/';
    default:
      return '-';
  }
}

class Calculator {
 public:
  Calculator(Session& session, int row, int column)
      : session_(session),
        console_(session.console),
        row_(row),
        column_(column),
        fg_(session.Color(ColorRole::kPositive)),
        bg_(session.Color(ColorRole::kMainBarBg)) {
    for (int line = 0; line < kNumberLines; ++line) {
      for (int at = 1; at <= kScreenColumns; ++at) {
        if (IsBeside(at)) beside_.push_back(console_.At(row_ + line, at));
      }
    }
  }

  void Run() {
    CalcState state = CalcState::kStart;
    while (state != CalcState::kLeave) state = Step(state);
  }

 private:
  CalcState Step(CalcState state) {
    switch (state) {
      case CalcState::kStart:
        DrawEmptyBox();
        op_ = '-';
        a_ = ReadNumber(row_);
        return a_.raw == 0 ? CalcState::kLeave : CalcState::kOperator;
      case CalcState::kOperator:
        ChooseOperator();
        return CalcState::kSecond;
      case CalcState::kSecond:
        return TakeSecondNumber();
      case CalcState::kAgain:
        return IsLetterKey(console_.ReadKey(), 'Y') ? CalcState::kChain : CalcState::kLeave;
      case CalcState::kChain:
        DrawEmptyBox();
        a_ = result_;
        return CalcState::kOperator;
      case CalcState::kLeave:
        break;
    }
    return CalcState::kLeave;
  }

  // Columns of a number line outside the box and its shadow.
  bool IsBeside(int at) const { return at < column_ - 2 || at > column_ + 16; }

  // A wide number may have been written on over the caller's screen beside the box; what
  // the caller had there comes back with the empty box.
  void RestoreBeside() {
    auto cell = beside_.begin();
    for (int line = 0; line < kNumberLines; ++line) {
      for (int at = 1; at <= kScreenColumns; ++at) {
        if (!IsBeside(at)) continue;
        console_.SetColor(cell->fg, cell->bg);
        console_.Print(row_ + line, at, std::string(1, static_cast<char>(cell->code)));
        ++cell;
      }
    }
  }

  void DrawEmptyBox() {
    RestoreBeside();
    DrawBox(session_, Box{row_ - 1, column_ - 2, row_ + 3, column_ + 15}, BoxFrame::kDouble,
            ColorPair{fg_, bg_}, BoxShadow::kDrop);
    console_.Print(row_ - 1, column_ + 1, "  TinyCalc  ");
  }

  // Every key that ends the field acts as Enter; an empty field reads as 0.
  Money ReadNumber(int row) {
    console_.SetColor(fg_, bg_);
    std::string text;
    int exitCode = 0;
    EditField(session_, FieldMode::kNumber, text, row, column_ + 3, kFieldWidth, exitCode);
    return ReadNumberLiteral(text);
  }

  void ChooseOperator() {
    for (;;) {
      console_.SetColor(fg_, bg_);
      PrintOnScreen(row_, column_ + 2, FormatPattern(kNumberPattern, a_));
      console_.Print(row_ + 3, column_ + 1, " (DN Arrow) ");
      console_.Print(row_ + 1, column_, std::string(1, op_));
      for (;;) {
        const Key key = console_.ReadKey();
        if (key == keys::kEnter) return;
        if (key == keys::kDown) break;
      }
      op_ = NextOperator(op_);
    }
  }

  CalcState TakeSecondNumber() {
    const Money b = ReadNumber(row_ + 1);
    if (b.raw == 0) return CalcState::kStart;
    const std::optional<Money> result = Calculate(a_, op_, b);
    if (!result) {
      ShowOutOfRange();
      return CalcState::kStart;
    }
    result_ = *result;
    console_.Print(row_ + 1, column_, std::string(1, op_));
    PrintOnScreen(row_ + 1, column_ + 2, FormatPattern(kNumberPattern, b));
    console_.SetColor(session_.Color(ColorRole::kNegative), bg_);
    PrintOnScreen(row_ + 2, column_, FormatPattern(kResultPattern, *result));
    console_.SetColor(fg_, bg_);
    console_.Print(row_ + 3, column_, " Again? (y/N) ");
    return CalcState::kAgain;
  }

  // A result no Money can hold is named where the result would stand; a key starts over.
  void ShowOutOfRange() {
    console_.Bell();
    console_.SetColor(session_.Color(ColorRole::kNegative), bg_);
    console_.Print(row_ + 2, column_, "= OUT OF RANGE");
    console_.SetColor(fg_, bg_);
    console_.Print(row_ + 3, column_, " press a key ");
    console_.ReadKey();
  }

  // A number wider than the screen leaves from `column` moves left until its last digit
  // is on column 80, so no digit is cut off.
  void PrintOnScreen(int row, int column, const std::string& text) {
    const int length = static_cast<int>(text.size());
    console_.Print(row, std::max(1, std::min(column, kScreenColumns + 1 - length)), text);
  }

  Session& session_;
  Console& console_;
  const int row_;
  const int column_;
  const int fg_;
  const int bg_;
  char op_ = '-';
  Money a_;
  Money result_;
  std::vector<Cell> beside_;  // the caller's cells beside the box on the number lines
};

}  // namespace

void TinyCalc(Session& session, int row, int column) {
  Calculator(session, row, column).Run();
}

}  // namespace lw
