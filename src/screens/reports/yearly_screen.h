// The years side by side: the yearly table of the folder, paged and scrolled sideways.
#pragma once

#include "ui/session.h"

namespace lw {

// Shows every year of the folder, oldest first, as many as fit; Left and Right scroll a
// year at a time, PgUp and PgDn page the categories, H locks the screen, Esc leaves. A
// year that cannot be read is shown in the error box.
void YearlyScreen(Session& session);

}  // namespace lw
