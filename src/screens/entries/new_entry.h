// Recording one expense, income or open item.
#pragma once

#include "iface10/session.h"

namespace lw {

void NewEntry(Session& session);

}  // namespace lw
