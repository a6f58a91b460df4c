// The cash-flow report from the command line.
#include "app/report_command.h"

#include "app/command_year.h"
#include "app/failure_report.h"
#include "iface10/date_text.h"
#include "reports/cashflow_lines.h"

namespace lw {

// Checks the form, the months and the year, reads that year and writes its cash-flow report to the
// stream as text. The entries are selected first, then the heading is filled from the settings,
// and both go to WriteCashflowText. Bad arguments give kBadArgumentsStatus; an unread year, a
// Failure or a failed write gives 1.
int RunReportCommand(const ReportArguments& arguments, const FileSystem& files,
                     const CivilDate& today, std::ostream& out, std::ostream& err) {
  const std::string& form = arguments.form;
  const bool full = form == "F" || form == "f";
  if (!full && form != "S" && form != "s") {
    err << "ledgerwick: --report takes S (summary) or F (full), not \"" << form << "\"\n";
    return kBadArgumentsStatus;
  }
  // Both are parsed before either is tested, so one run can tell of mistakes in both.
  const std::optional<MonthRange> months = ParseMonthRange(arguments.begin, arguments.end, err);
  const std::optional<int> year = ParseYear(arguments.year, today, err);
  if (!months || !year) return kBadArgumentsStatus;
  const std::optional<CommandYear> read = ReadCommandYear(files, *year, err);
  if (!read) return 1;
  try {
    const SettingsRecord& settings = read->settings;
    const CashflowSelection selection =
        SelectCashflowEntries(ViewEntries(read->entries), ReadSelection(read->categories), *months,
                              settings.dateOrder, {});
    CashflowHeading heading;
    heading.userName = settings.userName;
    heading.printedDate = DisplayDateText(today, settings.dateOrder);
    // The last two digits: "2024" gives "24".
    heading.yearDigits = read->year.substr(2, 2);
    heading.currencySymbol = settings.currencySymbol;
    heading.months = *months;
    // Each piece is written with its length, since a string_view need not end in a zero byte.
    WriteCashflowText(selection, heading, full ? ReportForm::kFull : ReportForm::kSummary, "\n", {},
                      [&out](std::string_view piece) {
                        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
                      });
  } catch (const Failure& failure) {
    err << DescribeFailure(failure);
    return 1;
  }
  out.flush();
  return out ? 0 : 1;
}

}  // namespace lw
