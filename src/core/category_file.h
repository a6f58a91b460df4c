// The order of the category file: how its codes compare.
#pragma once

#include <string>
#include <string_view>

namespace lw {

// A code as the category order compares it: a to z made capitals, other bytes kept.
std::string UpperCode(std::string_view code);

// The category records in code order, equal codes in their file order, followed by the
// bytes past the counted records, as a sort in place would leave them.
std::string SortedCategories(std::string_view records, std::string_view tail);

}  // namespace lw
