// The percentage bar on rows 24 and 25 and the working indicator.
#pragma once

#include <string>

#include "ui/session.h"

namespace lw {

void ShowProgress(Session& session, int total, int current, const std::string& message);
void ShowWorking(Session& session, int row, int column);

}  // namespace lw
