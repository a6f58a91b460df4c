// The delimited export from the command line.
#include "app/export_command.h"

#include "app/command_year.h"
#include "reports/delimited_lines.h"

namespace lw {

// Turns the month and year arguments into a selection and writes that year's entries to the stream
// as delimited lines. Bad arguments give kBadArgumentsStatus, while an unread year gives 1.
int RunExportCommand(const ExportArguments& arguments, const FileSystem& files,
                     const CivilDate& today, std::ostream& out, std::ostream& err) {
  const std::optional<MonthRange> months = ParseMonthRange(arguments.begin, arguments.end, err);
  const std::optional<int> year = ParseYear(arguments.year, today, err);
  if (!months || !year) return kBadArgumentsStatus;
  const std::optional<CommandYear> read = ReadCommandYear(files, *year, err);
  if (!read) return 1;
  out << DelimitedLines(ViewEntries(read->entries), ReadSelection(read->categories), *months,
                        read->settings.dateOrder, read->year, {});
  // The flush brings out a failed write before the status is chosen.
  out.flush();
  return out ? 0 : 1;
}

}  // namespace lw
