// The budget screen: each budgeted category's budget, actual, left and used for chosen
// months, with a bar, and the questions that add, change and remove a budget.
#pragma once

#include "ui/session.h"

namespace lw {

// January to the clock's month at first in the clock's year, January to December in any
// other; F2 switches to the clock's month (of the open year) alone and back, F3 asks for
// a range. Ins adds a budget, Enter on a line changes it, Del removes it after a
// question; each change is written at once. H locks the screen. Esc or Left leaves.
void BudgetScreen(Session& session);

}  // namespace lw
