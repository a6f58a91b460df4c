// The import screen: the three questions, the statement read and planned, the plan in the
// browser, and the question that writes it.
#include "screens/tools/statement_import.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "book/blanks.h"
#include "book/records.h"
#include "book/remembered_rules_file.h"
#include "platform/cp437.h"
#include "platform/failure.h"
#include "platform/scratch_names.h"
#include "screens/categories/category_picker.h"
#include "screens/tools/import_plan_text.h"
#include "screens/tools/text_browser.h"
#include "statements/bank_csv.h"
#include "statements/bank_statement.h"
#include "statements/import_plan.h"
#include "statements/import_rules.h"
#include "statements/statement_file.h"
#include "statements/statement_format.h"
#include "ui/draw.h"
#include "ui/edit_field.h"
#include "ui/error_box.h"

namespace lw {

namespace {

// The three questions take rows 5 to 10 inside this frame, each a label with its answer on the row
// below.
constexpr Box kQuestions{4, 6, 11, 59};
constexpr int kLabelColumn = 8;
// From column 8 a name fills columns 8 to 57, which keeps it inside the right edge at 59.
constexpr int kNameWidth = 50;
// The browser starts its page on row 2, so 22 lines end on row 23, just above its bars on rows 24
// and 25.
constexpr int kBrowserLinesPerPage = 22;
constexpr Box kRefusal{10, 8, 16, 72};
// Text starts two columns in from the left edge, at 10, so 61 characters end at column 70, before
// the edge at 72.
constexpr std::size_t kRefusalWidth = 61;

// The answers, names as screen text.
struct Answers {
  std::string statement;
  std::string rules;
  std::string code;
  std::string categoryName;
};

// Draws the whole box from the answers so far; StatementImport calls it again as they come in. An
// empty code shows the hint for the list instead of a category.
void DrawQuestions(Session& session, const Answers& answers) {
  DrawBox(session, kQuestions, BoxFrame::kDouble, RoleColors(session, ColorPairRole::kInfo),
          BoxShadow::kDrop);
  Console& console = session.console;
  console.Print(kQuestions.top, kLabelColumn, " Import a Bank Statement ");
  console.Print(5, kLabelColumn, "Statement file to import:");
  console.Print(6, kLabelColumn, answers.statement);
  console.Print(7, kLabelColumn, "Rules file (empty for none):");
  console.Print(8, kLabelColumn, answers.rules);
  console.Print(9, kLabelColumn, "Category of the rows no rule matches:");
  console.Print(10, kLabelColumn,
                answers.code.empty()
                    ? "(choose it in the list on the right)"
                    : answers.code + " " + TrimTrailingBlanks(answers.categoryName));
}

// False on Esc.
bool AskName(Session& session, int row, std::string& name) {
  int exitCode = exit_codes::kEnter;
  EditField(session, FieldMode::kText, name, row, kLabelColumn, kNameWidth, exitCode);
  // A name of blanks becomes empty here, and the caller relies on that: an empty statement name
  // ends the import, an empty rules name means no rules.
  name = TrimBlanks(name);
  return exitCode != exit_codes::kEsc;
}

// What cannot be imported and why, the file and its line first.
void ShowRefusal(Session& session, const std::string& name, const ImportRefusal& refusal) {
  DrawBox(session, kRefusal, BoxFrame::kDouble, RoleColors(session, ColorPairRole::kWarning),
          BoxShadow::kDrop);
  std::string where = name;
  // Without a line number above 0 the refusal names the file alone.
  if (refusal.line > 0) where += " line " + std::to_string(refusal.line);
  // The name is screen text already; only the reason has to be converted before the two are
  // wrapped together.
  std::vector<std::string> lines =
      WrapAtBlanks(where + ": " + Utf8ToCp437(refusal.what()), kRefusalWidth);
  // The frame has rows 11 to 15 inside: three for the reason, then 14 for the closing words and 15
  // for the prompt. A longer reason is cut after its third line.
  lines.resize(std::min<std::size_t>(lines.size(), 3));
  int row = kRefusal.top + 1;
  for (const std::string& line : lines) session.console.Print(row++, kRefusal.left + 2, line);
  session.console.Print(kRefusal.bottom - 2, kRefusal.left + 2, "Nothing was imported.");
  std::string prompt = "(press a key to continue)";
  CenterText(session, kRefusal.bottom - 1, prompt);
  session.console.ReadKey();
}

// Names are typed as screen text, while the book's files are looked up by UTF-8 names.
std::filesystem::path PathOf(const Session& session, const std::string& name) {
  return session.book.files.Resolve(Cp437ToUtf8(name));
}

// The rules of the file named, none for no name; nothing when the file is refused.
std::optional<std::vector<ImportRule>> ReadRules(Session& session, const std::string& name) {
  // An empty list is a valid answer and differs from nullopt, on which the caller stops.
  if (name.empty()) return std::vector<ImportRule>();
  try {
    return ParseImportRules(ReadStatementFile(PathOf(session, name)));
  } catch (const ImportRefusal& refusal) {
    ShowRefusal(session, name, refusal);
    return std::nullopt;
  }
}

// Like ReadRules, shows a refusal itself, so the caller only has to return when it gets nullopt.
std::optional<Statement> ReadStatementNamed(Session& session, const std::string& name) {
  try {
    return ReadAnyStatement(ReadStatementFile(PathOf(session, name)), {});
  } catch (const ImportRefusal& refusal) {
    ShowRefusal(session, name, refusal);
    return std::nullopt;
  }
}

// The open year as it stands; the category file is not made when missing.
struct OpenYear {
  std::string entries;
  std::string categories;
  ImportYear import;
};

OpenYear ReadOpenYear(Session& session) {
  Book& book = session.book;
  OpenYear year;
  year.entries = ReadRecords(book, book.year.Entries(), EntryRecord::kSize);
  // With no category file, `categories` stays empty and the import goes on without it.
  if (book.files.Exists(book.year.Categories())) {
    year.categories = ReadRecords(book, book.year.Categories(), CategoryRecord::kSize);
  }
  // Set last, because it is built from the two texts read above. A date order other than 'E'
  // counts as 'A', so the plan gets one of those two.
  year.import = {std::stoi(book.year.Digits()), book.year, year.entries, year.categories,
                 book.dateOrder == 'E' ? 'E' : 'A'};
  return year;
}

// The plan in the browser, from a scratch file that goes when the browser is left; false
// when the browser could not show it.
bool BrowsePlan(Session& session, const Plan& plan, const ImportYear& year,
                const std::string& statementName) {
  // Declared before `out`, so it is destroyed after it: the record file goes first, then the
  // scratch file. The plan itself stays in memory, so editing this text in the browser does not
  // change what is added.
  const ScratchFile scratch(session.book.files.WorkingDir() / scratch_names::kImportPlan);
  const std::string text = ImportPlanText(plan, year, statementName);
  // Records of one byte let a text of any length be written from record 1 on without padding.
  RecordFile out = session.book.files.CreateEmpty(scratch.Path(), 1);
  out.WriteRecords(1, text);
  // The browser opens the file by name while `out` still exists, so the text has to be written out
  // first.
  out.Flush();
  // A variable of its own, since the browser upper-cases the name in place.
  std::string name(scratch_names::kImportPlan);
  return BrowseTextFile(session, name, kBrowserLinesPerPage);
}

// Only Y adds; the rows left out are named under the question when there are any.
bool AskToAdd(Session& session, const Plan& plan) {
  const std::size_t added = plan.added.lines.size();
  const std::size_t bad = plan.LeftOut();
  // One row inside for the question, 12; rows left out need a second, 13, so the bottom edge moves
  // from 13 to 14.
  const Box box{11, 12, bad == 0 ? 13 : 14, 68};
  DrawBox(session, box, BoxFrame::kDouble, RoleColors(session, ColorPairRole::kWarning),
          BoxShadow::kDrop);
  std::string question = "Add " + std::to_string(added) + (added == 1 ? " entry" : " entries") +
                         " to " + session.book.year.Digits() + "? (Y/n)";
  CenterText(session, 12, question);
  if (bad > 0) {
    std::string leftOut = "The " + std::to_string(bad) + (bad == 1 ? " row" : " rows") +
                          " that do not go in are left out.";
    CenterText(session, 13, leftOut);
  }
  return IsLetterKey(session.console.ReadKey(), 'Y');
}

}  // namespace

// Each step returns early when it is refused, cancelled or fails, and the year's files are written
// only by the last call. The remembered rules file is the exception to waiting: it is stored as
// soon as its rules have been read.
void StatementImport(Session& session) {
  Answers answers;
  answers.rules = Utf8ToCp437(RememberedRulesFile(session.book));
  DrawQuestions(session, answers);
  if (!AskName(session, 6, answers.statement) || answers.statement.empty()) return;
  // Kept from before the edit, to tell below whether the name was changed.
  const std::string remembered = answers.rules;
  if (!AskName(session, 8, answers.rules)) return;
  const std::optional<std::vector<ImportRule>> rules = ReadRules(session, answers.rules);
  if (!rules) return;
  try {
    // Comes after ReadRules, so a rules file that was refused is not remembered. Emptying the
    // offered name counts as a change too.
    if (answers.rules != remembered) RememberRulesFile(session.book, Cp437ToUtf8(answers.rules));
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
    return;
  }
  DrawQuestions(session, answers);
  PickCategory(session, answers.categoryName, answers.code, PickerMode::kPick);
  // A blank code means that no category was chosen, and the rows no rule matches would have none
  // to go to.
  if (TrimBlanks(answers.code).empty()) return;
  DrawQuestions(session, answers);
  const std::optional<Statement> statement = ReadStatementNamed(session, answers.statement);
  if (!statement) return;
  try {
    const OpenYear year = ReadOpenYear(session);
    const Plan plan = PlanImport(*statement, *rules, answers.code, year.import);
    // Counted before the plan is shown: a year that would grow too large takes none of the
    // entries, not just those that fit. A total of exactly kMaxRecords still passes.
    const std::size_t total = EntriesAfterImport(year.import, plan);
    if (total > static_cast<std::size_t>(kMaxRecords)) {
      ShowMessageBox(session, session.book.year.Digits() + " would hold " + std::to_string(total) +
                                  " entries, over " + std::to_string(kMaxRecords) + ": none added");
      return;
    }
    // False means only that the browser failed, with its message still on the screen. Esc or Left
    // there returns true and leads on to the question, so it is not a way to cancel.
    if (!BrowsePlan(session, plan, year.import, answers.statement)) return;
    // Checked after browsing, so the user has already seen in the plan why each row was skipped or
    // left out.
    if (plan.added.lines.empty()) {
      ShowMessageBox(session, "Nothing to add: " + std::to_string(plan.skipped.lines.size()) +
                                  " already there, " + std::to_string(plan.LeftOut()) +
                                  " left out");
      return;
    }
    if (!AskToAdd(session, plan)) return;
    // Uses the same `year.import` that the plan was made from; the year is not read again after
    // the browser and the question.
    WriteImport(session.book.files, year.import, plan);
  } catch (const Failure& failure) {
    // Takes failures from reading the year, planning, browsing and writing alike.
    ShowErrorBox(session, failure);
  }
}

}  // namespace lw
