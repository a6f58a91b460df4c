// The report parameters: the category question and the picking, the month questions and
// the choice of output.
#include "screens/reports/report_parameters.h"

#include <optional>
#include <string>
#include <vector>

#include "book/records.h"
#include "output/report_selection.h"
#include "platform/failure.h"
#include "platform/scratch_names.h"
#include "screens/main/entry_lines.h"
#include "screens/reports/cashflow_report.h"
#include "screens/reports/delimited_export.h"
#include "screens/reports/report_category_picker.h"
#include "ui/draw.h"
#include "ui/edit_field.h"
#include "ui/error_box.h"
#include "ui/function_bar.h"

namespace lw {

namespace {

// Rows 5 to 22 of the selection box hold the last picks that fit.
constexpr int kFirstListRow = 5;
constexpr std::size_t kListRows = 18;

void DrawQuestionBox(Session& session, int top, int left, int right) {
  DrawBox(session, Box{top, left, top + 2, right}, BoxFrame::kSingle,
          RoleColors(session, ColorPairRole::kMain), BoxShadow::kNone);
}

// The first key that is Esc or one of `letters` (upper-case), given as Esc or that letter.
Key ReadOneOf(Session& session, std::string_view letters) {
  for (;;) {
    const Key key = session.console.ReadKey();
    if (key == keys::kEsc) return key;
    for (const char letter : letters) {
      if (IsLetterKey(key, letter)) return letter;
    }
  }
}

void ShowPicks(Session& session, const std::vector<CategoryRecord>& picks) {
  session.console.SetColor(session.Color(ColorRole::kMainFg), session.Color(ColorRole::kMainBg));
  const std::size_t first = picks.size() > kListRows ? picks.size() - kListRows : 0;
  for (std::size_t k = first; k < picks.size(); ++k) {
    session.console.Print(kFirstListRow + static_cast<int>(k - first), 39,
                          picks[k].code + " " + picks[k].name);
  }
}

// Picks categories into the selection file until the picker is left.
void PickCategories(Session& session, const std::filesystem::path& selectionPath) {
  RecordFile selection = session.book.files.CreateEmpty(selectionPath, CategoryRecord::kSize);
  DrawBox(session, Box{2, 37, 23, 59}, BoxFrame::kSingle, RoleColors(session, ColorPairRole::kMain),
          BoxShadow::kNone);
  session.console.Print(3, 39, "    Selected ");
  std::vector<CategoryRecord> picks;
  for (;;) {
    CategoryRecord pick;
    PickReportCategory(session, pick.code, pick.name);
    if (pick.code == kAllDonePicking) return;
    ShowCategoryPanel(session);
    selection.Write(static_cast<int>(picks.size()) + 1, EncodeCategory(pick));
    picks.push_back(pick);
    ShowPicks(session, picks);
    DrawQuestionBox(session, 5, 1, 35);
    session.console.Print(6, 3, " Pick another or press <ESC>");
  }
}

// The month typed at (row, 28), or 0 after the beep of a text that is not a month.
int AskMonth(Session& session, int row) {
  std::string text;
  int exitCode = 0;
  EditField(session, FieldMode::kNumber, text, row, 28, 2, exitCode);
  const int month = MonthNumber(text);
  if (month == 0) {
    session.console.Bell();
  } else {
    session.console.Print(row, 28, MonthText(month));
  }
  return month;
}

MonthRange AskMonths(Session& session) {
  for (;;) {
    DrawQuestionBox(session, 8, 1, 35);
    session.console.Print(9, 4, "Begin with month number    ");
    const int begin = AskMonth(session, 9);
    if (begin == 0) continue;
    DrawQuestionBox(session, 11, 1, 35);
    if (begin == 12) {
      session.console.Print(12, 4, "...through month number 12");
      return {begin, 12};
    }
    session.console.Print(12, 4, "...through month number    ");
    const int end = AskMonth(session, 12);
    if (end == 0) continue;
    if (end < begin) {
      session.console.Bell();
      continue;
    }
    return {begin, end};
  }
}

void RunReportParameters(Session& session) {
  Console& console = session.console;
  console.SetColor(session.Color(ColorRole::kInfoFg), session.Color(ColorRole::kInfoBg));
  console.ClearScreen();
  ShowCategoryPanel(session);
  ShowFunctionBar(session, FunctionBar::kReportParameters,
                  RoleColors(session, ColorPairRole::kMainBar));

  DrawQuestionBox(session, 2, 1, 35);
  console.Print(3, 3, "(A)ll categories, or (S)elect ?");
  const Key scope = ReadOneOf(session, "AS");
  if (scope == keys::kEsc) return;

  // The selection file of the run goes on every way out; a missing one is no failure.
  const std::string selectionName =
      session.book.scratchPath + std::string(scratch_names::kReportSelection);
  std::optional<ScratchFile> selectionFile;
  std::string selection = session.book.year.Categories();
  if (scope == 'A') {
    DrawQuestionBox(session, 5, 1, 35);
    console.Print(6, 3, "* All Categories are Selected *");
  } else {
    selectionFile.emplace(session.book.files.Resolve(selectionName));
    selection = selectionName;
    PickCategories(session, selectionFile->Path());
  }

  const MonthRange months = AskMonths(session);
  const std::string begin = MonthText(months.begin);
  const std::string end = MonthText(months.end);

  DrawQuestionBox(session, 14, 1, 35);
  console.Print(15, 4, "Comma-delimited file? (y/N)?");
  const Key delimited = console.ReadKey();
  if (delimited == keys::kEsc) return;
  if (IsLetterKey(delimited, 'Y')) {
    DelimitedExport(session, selection, begin, end);
    return;
  }
  DrawQuestionBox(session, 14, 1, 35);
  console.Print(15, 4, "(S)ummary or (F)ull report ?");
  const Key form = ReadOneOf(session, "SF");
  if (form == keys::kEsc) return;
  CashflowReport(session, selection, begin, end, form == 'F' ? "F" : "S",
                 session.book.scratchPath + std::string(scratch_names::kReport));
}

}  // namespace

void ReportParameters(Session& session) {
  // The selection file cannot be written (a full disk, a scratch path that is not there):
  // the error box, and back to the main screen with nothing left behind.
  try {
    RunReportParameters(session);
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
  }
}

}  // namespace lw
