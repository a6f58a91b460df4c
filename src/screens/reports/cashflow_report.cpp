// The cash-flow report screen: the note, the run with its scratch files, the report file
// and the browser.
#include "screens/reports/cashflow_report.h"

#include <optional>

#include "book/date_text.h"
#include "book/records.h"
#include "output/cashflow_lines.h"
#include "platform/failure.h"
#include "platform/scratch_names.h"
#include "screens/reports/report_screen.h"
#include "ui/draw.h"
#include "ui/edit_field.h"
#include "ui/error_box.h"
#include "ui/yes_no_box.h"

namespace lw {

namespace {

constexpr int kBrowserLinesPerPage = 22;

std::string AskNote(Session& session) {
  const ColorPair colors = RoleColors(session, ColorPairRole::kInfo);
  std::string note;
  if (!AskYesNo(session, {Box{11, 8, 13, 52}, BoxFrame::kDouble, colors, BoxShadow::kDrop, 12, 10,
                          "Add one-line note to top of report? (y/N)", YesNoDefault::kNo})) {
    return note;
  }
  DrawBox(session, Box{1, 1, 3, 80}, BoxFrame::kDouble, colors, BoxShadow::kNone);
  session.console.Print(1, 3, " Enter Your Note... ");
  int exitCode = 0;
  EditField(session, FieldMode::kText, note, 2, 3, 76, exitCode);
  return note;
}

std::filesystem::path ScratchPath(const Session& session, std::string_view name) {
  return session.book.files.Resolve(session.book.scratchPath + std::string(name));
}

// A section's scratch file, written as its records are made.
void WriteSection(const Session& session, const std::filesystem::path& path,
                  const CashflowGroups& groups) {
  RecordFile out = session.book.files.CreateEmpty(path, EntryRecord::kSize);
  int next = 1;
  PutSectionRecords(groups, [&](std::string_view records) {
    out.WriteRecords(next, records);
    next += static_cast<int>(records.size() / EntryRecord::kSize);
  });
}

}  // namespace

void CashflowReport(Session& session, const std::string& selectionFileName,
                    const std::string& beginMonth, const std::string& endMonth,
                    const std::string& mode, const std::string& reportFileName) {
  CashflowHeading heading;
  heading.note = AskNote(session);
  heading.userName = session.book.userName;
  heading.printedDate = DisplayDateText(session.console.Today(), session.book.dateOrder);
  heading.yearDigits = std::string(session.book.year.TwoDigits());
  heading.currencySymbol = session.book.currencySymbol;
  heading.months = {MonthNumber(beginMonth), MonthNumber(endMonth)};

  // Every file of the run goes away on every way out; the report file once it was shown.
  ScratchFile income(ScratchPath(session, scratch_names::kReportIncome));
  ScratchFile expenses(ScratchPath(session, scratch_names::kReportExpenses));
  ScratchFile openItems(ScratchPath(session, scratch_names::kReportOpenItems));
  std::optional<ScratchFile> report;
  try {
    const std::string selectionRecords =
        ReadRecords(session.book, selectionFileName, CategoryRecord::kSize);
    const RecordBytes yearRecords =
        ReadRecordsInPlace(session.book, session.book.year.Entries(), EntryRecord::kSize);
    ShowCreatingReport(session);
    const ReportActivity activity = ScreenActivity(session);
    const EntryRecords entries(yearRecords);
    // Full whatever the form: the section files hold every line item.
    const CashflowSelection selection = SelectCashflowEntries(
        entries, ReadSelection(selectionRecords), heading.months, session.book.dateOrder, activity,
        ReportForm::kFull, UnlistedCodesOf(session, selectionFileName));
    WriteSection(session, income.Path(), selection.income);
    WriteSection(session, expenses.Path(), selection.expenses);
    WriteSection(session, openItems.Path(), selection.openItems);
    report.emplace(session.book.files.Resolve(reportFileName));
    RecordFile out = session.book.files.CreateEmpty(report->Path(), 1);
    // Written a piece at a time as it is made; the whole of it exists only in the file.
    int next = 1;
    WriteCashflowText(selection, heading, mode == "F" ? ReportForm::kFull : ReportForm::kSummary,
                      "\r\n", activity, [&](std::string_view piece) {
                        out.WriteRecords(next, piece);
                        next += static_cast<int>(piece.size());
                      });
  } catch (const Failure& failure) {
    // A report cut short is not shown: the error box instead, and no partial file.
    ShowErrorBox(session, failure);
    return;
  }
  if (session.screens.browseTextFile) {
    session.screens.browseTextFile(session, reportFileName, kBrowserLinesPerPage);
  }
}

}  // namespace lw
