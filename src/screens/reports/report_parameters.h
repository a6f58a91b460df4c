// The screen behind F4: which categories, which months and what kind of output.
#pragma once

#include "ui/session.h"

namespace lw {

// Asks the questions, builds the selection, runs the export or the cash-flow report and
// leaves no scratch file of the run behind.
void ReportParameters(Session& session);

}  // namespace lw
