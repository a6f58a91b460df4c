// The settings record on the screen's side: loaded with the console's date, and its values
// copied into the book and the colour table.
#pragma once

#include "book/records.h"
#include "book/settings_file.h"
#include "ui/session.h"

namespace lw {

// Record 1, completed with the book's date order and the console's date.
SettingsRecord LoadSettings(Session& session);

// The book's copies, and the colours: a colour out of its role's range as the role's
// default.
void CopySettingsValues(Session& session, const SettingsRecord& record);

}  // namespace lw
