// The floor of the cash-flow report: the least work that makes a report of the same shape
// and about the same size from the category and year bytes, with none of the program's
// layers.
#pragma once

#include <string>
#include <string_view>

namespace lw {

// Months 1 to 12 of every category of `categories`: the sums out and in by code, a summary
// line each with its share and bar, the open items, and with `full` a line per entry
// under its category.
std::string PlainCashflowText(std::string_view categories, std::string_view year, bool full);

}  // namespace lw
