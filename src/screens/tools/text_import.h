// Text import: the whole of another text file appended to the end of the browsed file.
#pragma once

#include <string>

#include "ui/session.h"

namespace lw {

// Asks for the name of the file to import and appends its lines, each with CR LF, to
// `fileName`. A failure beeps and shows the warning box with its code; the browsed file
// itself is refused with 55 and stays as it was.
void ImportText(Session& session, std::string& fileName);

}  // namespace lw
