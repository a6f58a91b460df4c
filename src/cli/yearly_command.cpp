// The years side by side from the command line.
#include "cli/yearly_command.h"

#include "cli/command_year.h"
#include "cli/failure_report.h"
#include "output/yearly_table.h"

namespace lw {

// Reads the folder's settings, builds one table over its years and writes it comma-delimited or as
// text. Unlike the one-year forms, it handles failures and the final flush itself.
int RunYearlyCommand(const YearlyArguments& arguments, const FileSystem& files, std::ostream& out,
                     std::ostream& err) {
  const std::optional<SettingsRecord> settings = ReadCommandSettings(files, err);
  if (!settings) return 1;
  YearlyTable table;
  try {
    table = YearlyTableOfFolder(files, settings->dateOrder);
  } catch (const Failure& failure) {
    err << DescribeFailure(failure);
    return 1;
  }
  // A table without years is not a Failure, so it gets its own message and status here.
  if (table.years.empty()) {
    err << "ledgerwick: there is no year in " << files.WorkingDir().string() << " (no year file)\n";
    return 1;
  }
  out << (arguments.csv ? YearlyCsv(table)
                        : YearlyText(table, {settings->userName, settings->currencySymbol}));
  out.flush();
  return out ? 0 : 1;
}

}  // namespace lw
