// The pieces the report screens share: the shaded screen of a run in progress and its
// activity shown on rows 24 and 25, and the records of the run read in full.
#pragma once

#include <string>
#include <vector>

#include "book/records.h"
#include "output/report_activity.h"
#include "output/report_selection.h"
#include "ui/session.h"

namespace lw {

// Rows 1-23 shaded in the main screen colours and "creating report..." in a box.
void ShowCreatingReport(Session& session);

// The progress bar and the working face of a run.
ReportActivity ScreenActivity(Session& session);

// Whether a run covers the codes its selection lacks: only when the selection is the year
// category file itself (all categories).
UnlistedCodes UnlistedCodesOf(const Session& session, const std::string& selectionFileName);

}  // namespace lw
