// A category's name found by its code in the open year's category file.
#pragma once

#include <string>

#include "book/book.h"

namespace lw {

// `name` receives the 16-character name of the first category coded `code` exactly;
// it keeps its value when none is.
void LookupCategoryName(Book& book, const std::string& code, std::string& name);

}  // namespace lw
