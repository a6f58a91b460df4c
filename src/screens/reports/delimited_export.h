// The comma-delimited export of the selected categories and months to a file or a
// printer port.
#pragma once

#include <string>

#include "ui/session.h"

namespace lw {

// Asks for the output name (the one typed last comes back), appends the lines of the
// selection's entries to that file, or sends them to a port named "LPT1:" to "LPT3:".
void DelimitedExport(Session& session, const std::string& selectionFileName,
                     const std::string& beginMonth, const std::string& endMonth);

// Appends `text` to the file `name` or sends it to the device a name of five characters
// ending ":" stands for; opened only here, never run.
void WriteExportText(Session& session, const std::string& name, const std::string& text);

}  // namespace lw
