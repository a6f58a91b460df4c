// Wires the screens of the later layers into the session, so the main screen and the
// category register can open them without including them.
#include "screens/main/screen_table.h"

#include "screens/entries/backup_files.h"
#include "screens/entries/edit_entry.h"
#include "screens/entries/macro_menu.h"
#include "screens/entries/new_entry.h"
#include "screens/entries/select_year.h"
#include "screens/entries/sort_entries.h"
#include "screens/reports/budget_screen.h"
#include "screens/reports/help_screen.h"
#include "screens/reports/note_search.h"
#include "screens/reports/report_parameters.h"
#include "screens/reports/yearly_screen.h"
#include "screens/tools/setup.h"
#include "screens/tools/statement_import.h"
#include "screens/tools/text_browser.h"
#include "screens/tools/tiny_calc.h"

namespace lw {

// Fills the session's table with the functions that open the entry, report and tool screens.
// Callers go through the table: the budget screen, for one, opens help by its helpScreen slot and
// skips the call while that slot is empty, so this has to run before the screens are used.
// Functions are stored directly except for two lambdas, which adapt a call to the slot.
void InstallScreens(Session& session) {
  session.screens.newEntry = NewEntry;
  session.screens.editEntry = EditEntry;
  session.screens.sortEntries = SortEntries;
  session.screens.selectYear = SelectYear;
  session.screens.helpScreen = [](Session& s) { HelpScreen(s); };
  session.screens.noteSearch = NoteSearch;
  session.screens.reportParameters = ReportParameters;
  session.screens.browseTextFile = [](Session& s, const std::string& name, int lines) {
    // BrowseTextFile works on a local copy, so the caller's name stays as it was whatever happens
    // to the string.
    std::string fileName = name;
    BrowseTextFile(s, fileName, lines);
  };
  session.screens.runSetup = RunSetup;
  session.screens.tinyCalc = TinyCalc;
  session.screens.macroMenu = MacroMenu;
  session.screens.backupFiles = BackupFiles;
  session.screens.statementImport = StatementImport;
  session.screens.budgetScreen = BudgetScreen;
  session.screens.yearlyScreen = YearlyScreen;
}

}  // namespace lw
