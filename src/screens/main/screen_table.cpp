// Wires the screens of the later layers into the session, so the main screen and the
// category register can open them without including them.
#include "app/screen_table.h"

#include "entries/backup_files.h"
#include "entries/edit_entry.h"
#include "entries/macro_menu.h"
#include "entries/new_entry.h"
#include "entries/select_year.h"
#include "entries/sort_entries.h"
#include "reports/help_screen.h"
#include "reports/note_search.h"
#include "reports/report_parameters.h"
#include "utilities/setup.h"
#include "utilities/text_browser.h"
#include "utilities/tiny_calc.h"

namespace lw {

void InstallScreens(Session& session) {
  session.screens.newEntry = NewEntry;
  session.screens.editEntry = EditEntry;
  session.screens.sortEntries = SortEntries;
  session.screens.selectYear = SelectYear;
  session.screens.helpScreen = [](Session& s) { HelpScreen(s); };
  session.screens.noteSearch = NoteSearch;
  session.screens.reportParameters = ReportParameters;
  session.screens.browseTextFile = [](Session& s, const std::string& name, int lines) {
    std::string fileName = name;
    BrowseTextFile(s, fileName, lines);
  };
  session.screens.runSetup = RunSetup;
  session.screens.tinyCalc = TinyCalc;
  session.screens.macroMenu = MacroMenu;
  session.screens.backupFiles = BackupFiles;
}

}  // namespace lw
