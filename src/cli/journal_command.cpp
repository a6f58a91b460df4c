// The journal from the command line.
#include "cli/journal_command.h"

#include "cli/year_command.h"
#include "output/journal_text.h"

namespace lw {

// Gives RunYearCommand a callback that hands the year's entries, the selection read from its
// categories and a heading to WriteJournal; checking and reading the year, failure text and exit
// status stay with RunYearCommand.
int RunJournalCommand(const JournalArguments& arguments, const FileSystem& files,
                      const CivilDate& today, std::ostream& out, std::ostream& err) {
  return RunYearCommand(
      arguments.year, files, today, out, err, [](const CommandYear& read, std::ostream& to) {
        const SettingsRecord& settings = read.settings;
        WriteJournal(
            read.entries, ReadSelection(read.categories),
            {read.year.Digits(), settings.dateOrder, settings.currencySymbol, settings.userName},
            to);
      });
}

}  // namespace lw
