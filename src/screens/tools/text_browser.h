// The text file browser: a file on the full screen a page at a time, with its first line
// as the title, a word search, printing, the external editor, import and the screen lock.
#pragma once

#include <string>

#include "ui/session.h"

namespace lw {

// Browses `fileName`, upper-cased in the caller's variable; `linesPerPage` lines fill
// rows 2 onwards (every caller passes 22). A missing note file of a year is
// created with its heading. Returns true on Esc or Left, the screen cleared, or false
// after a failure message that stays on the screen.
bool BrowseTextFile(Session& session, std::string& fileName, int linesPerPage);

}  // namespace lw
