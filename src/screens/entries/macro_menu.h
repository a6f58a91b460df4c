// The macro menu: play a macro, edit one or make a new one with the external editor.
#pragma once

#include "ui/session.h"

namespace lw {

void MacroMenu(Session& session);

}  // namespace lw
