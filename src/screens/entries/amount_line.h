// An amount in an entry box: shown as the currency symbol, then the absolute value in the
// colour of its sign; typed in the box's amount field.
#pragma once

#include <string>

#include "book/money.h"
#include "ui/session.h"

namespace lw {

// The amount fields of the new-entry box and the entry editor.
constexpr int kAmountFieldWidth = 10;

// Prints the symbol at (row, column) in the current colours and the amount after it in
// Positive Amounts (0 and above) or Negative Amounts on `bg`; leaves `fg` on `bg`.
void ShowSignedAmount(Session& session, int row, int column, Money amount, int fg, int bg);

// Edits `text` in the numeric amount field at (row, column) in the current colours, whatever
// key ends it. A typed amount that lost a character off the field's end is refused rather
// than taken cut: false, after a message on the field's row that waits for a key.
bool EditAmountField(Session& session, std::string& text, int row, int column);

}  // namespace lw
