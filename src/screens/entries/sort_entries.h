// Putting the year file back in order, newest first.
#pragma once

#include "ui/session.h"

namespace lw {

void SortEntries(Session& session);

}  // namespace lw
