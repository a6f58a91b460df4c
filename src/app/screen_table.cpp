// Wires the screens of the later layers into the session, so the main screen and the
// category register can open them without including them.
#include "app/screen_table.h"

#include "entries/edit_entry.h"
#include "entries/new_entry.h"
#include "entries/select_year.h"
#include "entries/sort_entries.h"

namespace lw {

void InstallScreens(Session& session) {
  session.screens.newEntry = NewEntry;
  session.screens.editEntry = EditEntry;
  session.screens.sortEntries = SortEntries;
  session.screens.selectYear = SelectYear;
}

}  // namespace lw
