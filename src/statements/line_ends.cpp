// Line ends counted and made one kind.
#include "statements/line_ends.h"

#include <algorithm>

namespace lw {

std::size_t CountLineEnds(std::string_view text) {
  const auto feeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  std::size_t returns = 0;
  for (std::size_t at = text.find('\r'); at != std::string_view::npos;
       at = text.find('\r', at + 1)) {
    returns += static_cast<std::size_t>(at + 1 == text.size() || text[at + 1] != '\n');
  }
  return feeds + returns;
}

void UnifyLineEnds(std::string& text) {
  for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1)) {
    if (at + 1 == text.size() || text[at + 1] != '\n') text[at] = '\n';
  }
}

}  // namespace lw
