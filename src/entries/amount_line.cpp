// The currency symbol and an amount in the colour of its sign.
#include "entries/amount_line.h"

#include <string>

#include "core/number_text.h"

namespace lw {

void ShowSignedAmount(Session& session, int row, int column, Money amount, int fg, int bg) {
  Console& console = session.console;
  console.Print(row, column, std::string(1, session.currencySymbol));
  console.SetColor(session.Color(amount.raw < 0 ? ColorRole::kNegative : ColorRole::kPositive), bg);
  console.Print(row, column + 1, FormatAmount(amount));
  console.SetColor(fg, bg);
}

}  // namespace lw
