// The cash-flow report of the selected categories and months, written to the report
// file, shown in the text file browser and deleted after.
#pragma once

#include <string>

#include "ui/session.h"

namespace lw {

// `mode` "F" writes the line items too, any other the summary alone. A failure while
// the report is made shows the error box and leaves no report file.
void CashflowReport(Session& session, const std::string& selectionFileName,
                    const std::string& beginMonth, const std::string& endMonth,
                    const std::string& mode, const std::string& reportFileName);

}  // namespace lw
