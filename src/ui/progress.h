// The percentage bar on rows 24 and 25 and the working indicator.
#pragma once

#include <cstddef>
#include <string>

#include "ui/session.h"

namespace lw {

void ShowProgress(Session& session, int total, int current, const std::string& message);
void ShowWorking(Session& session, int row, int column);
// The face as `steps` calls of ShowWorking leave it, drawn once: between two waits the
// terminal shows only the last.
void ShowWorkingSteps(Session& session, int row, int column, std::size_t steps);

}  // namespace lw
