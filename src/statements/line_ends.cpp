// Line ends counted and made one kind.
#include "statements/line_ends.h"

namespace lw {

// One pass with no call in it: the OFX readers count the line ends of every short span
// between two tags.
std::size_t CountLineEnds(std::string_view text) {
  const std::size_t size = text.size();
  std::size_t count = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // An LF, or a CR that no LF follows: a CR LF counts once, at its LF.
    const bool endsLine =
        text[i] == '\n' || (text[i] == '\r' && (i + 1 == size || text[i + 1] != '\n'));
    count += static_cast<std::size_t>(endsLine);
  }
  return count;
}

void UnifyLineEnds(std::string& text) {
  for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1)) {
    if (at + 1 == text.size() || text[at + 1] != '\n') text[at] = '\n';
  }
}

}  // namespace lw
