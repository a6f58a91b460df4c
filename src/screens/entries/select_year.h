// Switching to another year's files, or starting a new year.
#pragma once

#include "ui/session.h"

namespace lw {

void SelectYear(Session& session);

}  // namespace lw
