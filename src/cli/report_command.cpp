// The cash-flow report from the command line.
#include "cli/report_command.h"

#include "book/date_text.h"
#include "cli/command_year.h"
#include "cli/year_command.h"
#include "output/cashflow_lines.h"

namespace lw {

// Checks the form letter and the month range, then hands over to RunYearCommand, which reads the
// year and runs the callback. The callback selects the entries for those months and streams the
// report text to the output piece by piece.
int RunReportCommand(const ReportArguments& arguments, const FileSystem& files,
                     const CivilDate& today, std::ostream& out, std::ostream& err) {
  const std::string& form = arguments.form;
  const bool full = form == "F" || form == "f";
  if (!full && form != "S" && form != "s") {
    err << "ledgerwick: --report takes S (summary) or F (full), not \"" << form << "\"\n";
    return kBadArgumentsStatus;
  }
  // A bad range does not return here: RunYearCommand still checks the year, so one run can report
  // both bad arguments, and it stops before the callback, which therefore never dereferences an
  // empty range.
  const std::optional<MonthRange> months = ParseMonthRange(arguments.begin, arguments.end, err);
  return RunYearCommand(
      arguments.year, files, today, out, err,
      [&](const CommandYear& read, std::ostream& text) {
        const SettingsRecord& settings = read.settings;
        const EntryRecords entries(read.entries);
        const ReportForm reportForm = full ? ReportForm::kFull : ReportForm::kSummary;
        const CashflowSelection selection =
            SelectCashflowEntries(entries, ReadSelection(read.categories), *months,
                                  settings.dateOrder, {}, reportForm, UnlistedCodes::kOnce);
        CashflowHeading heading;
        heading.userName = settings.userName;
        heading.printedDate = DisplayDateText(today, settings.dateOrder);
        heading.yearDigits = std::string(read.year.TwoDigits());
        heading.currencySymbol = settings.currencySymbol;
        heading.months = *months;
        WriteCashflowText(selection, heading, reportForm, "\n", {},
                          [&text](std::string_view piece) {
                            // A string_view need not end in a null byte, so the piece is written
                            // by its length.
                            text.write(piece.data(), static_cast<std::streamsize>(piece.size()));
                          });
      },
      months.has_value());
}

}  // namespace lw
