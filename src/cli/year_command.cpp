// Running a form over a whole year.
#include "cli/year_command.h"

#include "cli/failure_report.h"

namespace lw {

// Checks the arguments, reads the year and passes it to the callback, turning each outcome into an
// exit status.
int RunYearCommand(const std::optional<std::string>& year, const FileSystem& files,
                   const CivilDate& today, std::ostream& out, std::ostream& err,
                   const std::function<void(const CommandYear&, std::ostream&)>& write,
                   bool otherArgumentsValid) {
  const std::optional<int> number = ParseYear(year, today, err);
  if (!number || !otherArgumentsValid) return kBadArgumentsStatus;
  const std::optional<CommandYear> read = ReadCommandYear(files, *number, err);
  if (!read) return 1;
  try {
    write(*read, out);
  } catch (const Failure& failure) {
    // Text the callback wrote before the failure stays on `out`.
    err << DescribeFailure(failure);
    return 1;
  }
  // Flushing first brings a buffered write error into the stream state tested next.
  out.flush();
  return out ? 0 : 1;
}

}  // namespace lw
