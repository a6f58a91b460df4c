// Putting the year file back in order, newest first.
#pragma once

#include "iface10/session.h"

namespace lw {

void SortEntries(Session& session);

}  // namespace lw
