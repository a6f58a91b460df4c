// Blanks trimmed from texts, which fields and records hold padded to their width, and
// white space from the values of outside files.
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

// Blanks, tabs and line ends: what statements and text files put around their values.
inline bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

inline std::string_view TrimWhiteSpace(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace lw
