// The name of the import's rules file, kept in the data folder from one run to the next.
#pragma once

#include <string>
#include <string_view>

#include "book/book.h"

namespace lw {

// One line: the name as the user typed it, in UTF-8; an empty line, no rules file.
inline constexpr const char* kRememberedRulesFileName = "LWIMPORT.TXT";

// The name last remembered; empty when none is.
std::string RememberedRulesFile(const Book& book);

// Keeps `name` for the next run, the file put in place whole.
void RememberRulesFile(Book& book, std::string_view name);

}  // namespace lw
