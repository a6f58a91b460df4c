// Playing a macro: every entry of a macro file inserted into the open year on one date.
#pragma once

#include <string>

#include "ui/session.h"

namespace lw {

// `fileName` is the macro file with its ".mcr". Asks the date and the go-ahead, then
// inserts the entries in the order one insertion after another gives, in one replacement
// of the year file; a year that fills up takes the entries up to its limit.
void PlayMacro(Session& session, const std::string& fileName);

}  // namespace lw
