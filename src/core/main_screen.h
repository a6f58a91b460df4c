// The main screen and its command loop.
#pragma once

#include "iface10/session.h"

namespace lw {

// Returns when the user confirms "Really Quit (Y/n)".
void RunMainLoop(Session& session);

}  // namespace lw
