// The month-by-month table from the command line.
#include "cli/monthly_command.h"

#include "cli/year_command.h"
#include "output/monthly_table.h"

namespace lw {

// Gives RunYearCommand a callback that tallies the year's entries by month and writes the table;
// checking and reading the year and the exit status are handled there.
int RunMonthlyCommand(const MonthlyArguments& arguments, const FileSystem& files,
                      const CivilDate& today, std::ostream& out, std::ostream& err) {
  return RunYearCommand(
      arguments.year, files, today, out, err,
      [&arguments](const CommandYear& read, std::ostream& to) {
        const SettingsRecord& settings = read.settings;
        const MonthlyTable table =
            TallyMonths(read.entries, ReadSelection(read.categories), settings.dateOrder);
        // Both forms come from the same table, but only the text form takes the year, user name
        // and currency symbol.
        to << (arguments.csv ? MonthlyCsv(table)
                             : MonthlyText(table, {read.year.Digits(), settings.userName,
                                                   settings.currencySymbol}));
      });
}

}  // namespace lw
