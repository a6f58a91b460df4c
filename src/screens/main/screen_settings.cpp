// The settings record read with the console's date and copied out to the screen's colours.
#include "screens/main/screen_settings.h"

#include <cstddef>

#include "book/date_text.h"
#include "ui/draw.h"

namespace lw {

SettingsRecord LoadSettings(Session& session) {
  return LoadSettings(session.book, SystemDateText(session.console.Today()));
}

void CopySettingsValues(Session& session, const SettingsRecord& record) {
  CopyBookSettings(session.book, record);
  // A number past its role's range, from a file edited by hand, reads as the role's
  // default: every screen, the colour list among them, then draws within its frame.
  ColorTable defaults;
  SetDefaultColors(defaults);
  for (std::size_t i = 0; i < record.colors.size(); ++i) {
    const int stored = record.colors[i];
    const bool inRange = stored >= 0 && stored <= ColorLimit(i);
    session.colors.values[i] = inRange ? stored : defaults.values[i];
  }
}

}  // namespace lw
