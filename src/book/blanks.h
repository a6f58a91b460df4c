// Blanks trimmed from texts, which fields and records hold padded to their width.
#pragma once

#include <string>
#include <string_view>

namespace lw {

inline std::string TrimTrailingBlanks(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

inline std::string TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : TrimTrailingBlanks(text.substr(first));
}

}  // namespace lw
