// The questions that set one category's budget, and the box that tells why a budget
// cannot be read or set.
#pragma once

#include <optional>
#include <string>

#include "book/money.h"
#include "ui/session.h"

namespace lw {

// What the questions answer: the signed monthly amount (0 removes the budget), for every
// month or for one.
struct BudgetAnswer {
  Money monthly;
  std::optional<int> month;
};

// Asks, for the category `code` named `name`: expense or income (as a new entry asks),
// the monthly amount (`offered` shown in its field), then every month or one, that month
// offered as `thisMonth`. Nothing on Esc.
std::optional<BudgetAnswer> AskBudget(Session& session, const std::string& code,
                                      const std::string& name, Money offered, int thisMonth);

// The text of a refused budget, in lines of a warning box, then a key.
void ShowBudgetRefusal(Session& session, const std::string& text);

}  // namespace lw
