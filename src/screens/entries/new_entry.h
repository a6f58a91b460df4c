// Recording one expense, income or open item.
#pragma once

#include "ui/session.h"

namespace lw {

void NewEntry(Session& session);

}  // namespace lw
