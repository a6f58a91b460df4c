// Fills the session's table of screens that the lower layers open.
#pragma once

#include "ui/session.h"

namespace lw {

void InstallScreens(Session& session);

}  // namespace lw
