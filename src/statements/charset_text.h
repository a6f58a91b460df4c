// A statement's text in the character set its header names, turned into UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace lw {

// `bytes` in `charset` (an iconv name: "CP1252", "ISO-8859-1", "UTF-8") as UTF-8. A byte
// the set does not have is refused with its line (counted from `firstLine`); a set iconv
// does not know, with line 0.
std::string ConvertToUtf8(std::string_view bytes, const std::string& charset, int firstLine);

}  // namespace lw
