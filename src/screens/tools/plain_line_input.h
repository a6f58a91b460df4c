// The plain keyboard line input: typed characters echoed, Backspace erases, Enter ends.
#pragma once

#include <string>

#include "ui/session.h"

namespace lw {

// Reads a line typed at (row, column) in the current colours, with no prompt and no
// limit but the end of the row.
std::string ReadPlainLine(Session& session, int row, int column);

}  // namespace lw
