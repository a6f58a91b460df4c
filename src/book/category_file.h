// The order of the category file: how its codes compare, and the file put in that order.
#pragma once

#include <string>
#include <string_view>

#include "book/book.h"

namespace lw {

// A code as the category order compares it: a to z made capitals, other bytes kept.
std::string UpperCode(std::string_view code);

// The category records in code order, equal codes in their file order, followed by the
// bytes past the counted records, as a sort in place would leave them.
std::string SortedCategories(std::string_view records, std::string_view tail);

// Puts the open year's category file in code order; a file already in order is left
// untouched.
void SortCategories(Book& book);

}  // namespace lw
