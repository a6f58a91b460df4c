// The menu behind F8 of what goes beyond the DOS screens.
#pragma once

#include "ui/session.h"

namespace lw {

// Draws the menu and opens the line chosen with the pointer and Enter or with its letter;
// Esc or Left leaves it. A line whose screen the program lacks does nothing.
void ExtrasMenu(Session& session);

}  // namespace lw
