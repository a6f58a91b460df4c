// The currency symbol and an amount in the colour of its sign, and the amount field.
#include "screens/entries/amount_line.h"

#include <string>

#include "book/number_text.h"
#include "ui/edit_field.h"

namespace lw {

// Shows an amount in the colour of its sign, and wraps the numeric edit field so that an
// overflowing entry is refused with a message. Both functions take care of the console colours,
// which the printing in between changes.
void ShowSignedAmount(Session& session, int row, int column, Money amount, int fg, int bg) {
  Console& console = session.console;
  console.Print(row, column, std::string(1, session.book.currencySymbol));
  console.SetColor(session.Color(amount.raw < 0 ? ColorRole::kNegative : ColorRole::kPositive), bg);
  console.Print(row, column + 1, FormatAmount(amount));
  console.SetColor(fg, bg);
}

bool EditAmountField(Session& session, std::string& text, int row, int column) {
  Console& console = session.console;
  // Saved before the field and the message can change them, and put back after a refusal. On
  // false, `text` may hold the cut amount, so the caller must not use it.
  const int fg = console.Foreground();
  const int bg = console.Background();
  int exitCode = 1;
  bool overflowed = false;
  EditField(session, FieldMode::kNumber, text, row, column, kAmountFieldWidth, exitCode,
            overflowed);
  if (!overflowed) return true;
  console.SetColor(session.Color(ColorRole::kWarningFg), session.Color(ColorRole::kWarningBg));
  console.Print(row, column, "The amount does not fit: press a key");
  console.ReadKey();
  console.SetColor(fg, bg);
  return false;
}

}  // namespace lw
