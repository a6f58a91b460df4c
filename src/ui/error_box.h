// The one box in which the record-changing screens report a failed write or a refused
// change: a warning box on rows 11 to 14, the error centred on row 12, then a key.
#pragma once

#include <string>

#include "platform/failure.h"
#include "ui/session.h"

namespace lw {

// "Error <number> <text>" on row 12 and "(press a key to continue)" on row 13.
void ShowErrorBox(Session& session, const Failure& failure);
// The same box with a message of its own on row 12 (the 16-bit limits).
void ShowMessageBox(Session& session, std::string message);

}  // namespace lw
