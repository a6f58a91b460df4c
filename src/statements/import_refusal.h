// The refusal of a statement or rules file that cannot be imported, raised by every
// statement reader.
#pragma once

#include <stdexcept>
#include <string>

namespace lw {

// Input that cannot be imported, with the line of the statement or rules file it is on
// (0 when it concerns the whole file).
class ImportRefusal : public std::runtime_error {
 public:
  ImportRefusal(int lineIn, const std::string& message)
      : std::runtime_error(message), line(lineIn) {}
  int line;
};

}  // namespace lw
