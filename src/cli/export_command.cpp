// The delimited export from the command line.
#include "cli/export_command.h"

#include "cli/command_year.h"
#include "cli/year_command.h"
#include "output/delimited_lines.h"

namespace lw {

// Streams the chosen months' entries as delimited lines straight to the output, without gathering
// them in one string first. The months are parsed first, and RunYearCommand gets the result as a
// flag beside the function that writes; that function dereferences the months, so it may run only
// when the flag is true.
int RunExportCommand(const ExportArguments& arguments, const FileSystem& files,
                     const CivilDate& today, std::ostream& out, std::ostream& err) {
  const std::optional<MonthRange> months = ParseMonthRange(arguments.begin, arguments.end, err);
  return RunYearCommand(
      arguments.year, files, today, out, err,
      [&](const CommandYear& read, std::ostream& text) {
        const EntryRecords entries(read.entries);
        const TextSink sink = [&text](std::string_view piece) {
          text.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        };
        TextBlock lines(&sink, 0);
        WriteDelimitedLines(entries, ReadSelection(read.categories), UnlistedCodes::kOnce, *months,
                            read.settings.dateOrder, read.year.Digits(), {}, lines);
        // The block has to be finished after the last line is written and while sink and text
        // still exist.
        std::move(lines).Finish();
      },
      months.has_value());
}

}  // namespace lw
