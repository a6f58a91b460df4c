// The statement import from the command line.
#include "cli/import_command.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "book/blanks.h"
#include "book/category_file.h"
#include "book/data_folder.h"
#include "book/macro_insertion.h"
#include "book/number_text.h"
#include "book/records.h"
#include "cli/command_year.h"
#include "cli/failure_report.h"
#include "platform/cp437.h"
#include "platform/joint_replacement.h"
#include "platform/scratch_names.h"
#include "statements/bank_csv.h"
#include "statements/bank_statement.h"
#include "statements/import_plan.h"
#include "statements/import_rules.h"
#include "statements/statement_file.h"
#include "statements/statement_format.h"
#include "statements/statement_text.h"

namespace lw {

namespace {

// Brings the rows of a bank statement into one year's entries. CheckArguments turns the typed
// options into ImportChoices; the rules and the statement are read and parsed next, and only then
// is the folder locked and ImportIntoYear called. That reads the year, makes a plan in memory,
// reports it, and writes once at the end if nothing refused it. A dry run takes the same path
// without the lock and the writing.
struct ImportChoices {
  int year = 0;
  std::optional<std::string> code;
  StatementOptions statement;
};

// Stops at the first bad argument with its reason written, and opens neither the rules nor the
// statement. An empty result becomes status 2 in RunImportCommand, whereas later failures give 1.
std::optional<ImportChoices> CheckArguments(const ImportArguments& arguments,
                                            const CivilDate& today, std::ostream& err) {
  ImportChoices choices;
  const std::optional<int> year = ParseYear(arguments.year, today, err);
  if (!year) return {};
  choices.year = *year;
  // One of the two is enough, and both may be given: the code then serves the rows that no rule
  // matches.
  if (!arguments.rules && !arguments.code) {
    err << "ledgerwick: --import needs --rules RULES or --code XX for the categories\n";
    return {};
  }
  if (arguments.code) {
    if (!IsImportCode(*arguments.code)) {
      err << "ledgerwick: --code takes a category code of two letters or digits, not \""
          << *arguments.code << "\"\n";
      return {};
    }
    choices.code = UpperCode(*arguments.code);
  }
  if (arguments.columns) {
    std::string_view rest = *arguments.columns;
    // Takes one number and one comma a turn and leaves in rest whatever it could not read. "1,3,4"
    // gives three numbers and an empty rest; "1,0,4" stops at the zero with "0,4" left, and
    // "1,3,x" with "x" left, so both are refused below. A number too large for an int stops it in
    // the same way.
    while (true) {
      int number = 0;
      const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
      if (error != std::errc() || number < 1) break;
      choices.statement.columns.push_back(number);
      rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
      if (rest.empty() || rest.front() != ',') break;
      rest.remove_prefix(1);
    }
    const std::size_t count = choices.statement.columns.size();
    // Three numbers mean a single amount column, four a debit and credit pair; no other count has
    // a meaning.
    if (!rest.empty() || (count != 3 && count != 4)) {
      err << "ledgerwick: --columns takes the column numbers date,description,amount or "
             "date,description,debit,credit, from 1, not \""
          << *arguments.columns << "\"\n";
      return {};
    }
  }
  choices.statement.negate = arguments.negate;
  if (arguments.dateOrder) {
    choices.statement.dateOrder = ParseDateOrder(*arguments.dateOrder);
    if (!choices.statement.dateOrder) {
      err << "ledgerwick: --date-order takes ymd, mdy or dmy, not \"" << *arguments.dateOrder
          << "\"\n";
      return {};
    }
  }
  if (arguments.encoding) {
    if (!IsKnownEncoding(*arguments.encoding)) {
      err << "ledgerwick: --encoding takes a charset that iconv knows (iconv -l lists them), "
             "not \""
          << *arguments.encoding << "\"\n";
      return {};
    }
    choices.statement.encoding = *arguments.encoding;
  }
  return choices;
}

void ReportRefusal(const std::string& name, const ImportRefusal& refusal, std::ostream& err) {
  err << "ledgerwick: " << name;
  // A line of 0 means the refusal concerns the file as a whole, so no line is named.
  if (refusal.line > 0) err << " line " << refusal.line;
  err << ": " << refusal.what() << "\n";
}

// A file named on the command line, read whole; nothing when it cannot be.
std::optional<std::string> ReadInputFile(const std::string& name, std::ostream& err) {
  try {
    return ReadStatementFile(name);
  } catch (const ImportRefusal& refusal) {
    ReportRefusal(name, refusal, err);
    return {};
  }
}

// Adds advice only where an option would help: a row without a category can be given one by
// --code, while an unread row gets an empty hint.
std::string_view HintOf(BadRowKind kind) {
  switch (kind) {
    case BadRowKind::kNoCategory:
      return " (or give --code)";
    case BadRowKind::kUnread:
      break;
  }
  return {};
}

// What was passed over as no row, so that a row taken for a total is seen.
void ReportPassedOver(const std::string& name, const Statement& statement, std::ostream& err) {
  if (statement.headerLine == 2) {
    err << "ledgerwick: " << name << ": line 1, before the header, passed over\n";
  } else if (statement.headerLine > 2) {
    err << "ledgerwick: " << name << ": lines 1 to " << statement.headerLine - 1
        << ", before the header, passed over\n";
  }
  const std::vector<int>& lines = statement.passedOver;
  if (lines.empty()) return;
  // Limits the names, not the count. With ten lines passed over the message says 10, names the
  // first eight and ends in ", ...".
  constexpr std::size_t kLinesNamed = 8;
  err << "ledgerwick: " << name << ": " << lines.size() << (lines.size() == 1 ? " line" : " lines")
      << " of totals, balances or titles passed over: line" << (lines.size() == 1 ? "" : "s");
  for (std::size_t i = 0; i < std::min(lines.size(), kLinesNamed); ++i) {
    err << (i == 0 ? " " : ", ") << lines[i];
  }
  err << (lines.size() > kLinesNamed ? ", ...\n" : "\n");
}

// Puts the minus in front after the blanks around the formatted number are trimmed, so that the
// sign stands directly before the amount.
std::string SignedAmount(Money amount) {
  return (amount.raw < 0 ? "-" : "") + TrimBlanks(FormatAmount(amount));
}

// Lines and records of a Planned run side by side. Records are counted from 1 and the vector from
// 0, so lines[0] goes with record 1.
void ListEntries(const Planned& planned, std::string_view verb, std::ostream& out) {
  for (std::size_t i = 0; i < planned.lines.size(); ++i) {
    const EntryRecord entry =
        DecodeEntry(RecordAt(planned.records, EntryRecord::kSize, static_cast<int>(i + 1)));
    out << verb << " line " << planned.lines[i] << ": " << entry.entryDate << ' '
        << entry.categoryCode << ' ' << SignedAmount(entry.amount) << ' '
        << Cp437ToUtf8(TrimTrailingBlanks(entry.note)) << '\n';
  }
}

// Everything that can refuse the import stands before WriteImport, so a refusal leaves the year as
// it was. Gives 0 or 1; the caller must hold the folder's lock unless this is a dry run.
int ImportIntoYear(const ImportArguments& arguments, const ImportChoices& choices,
                   const Statement& statement, const std::vector<ImportRule>& rules,
                   FileSystem& files, std::ostream& out, std::ostream& err) {
  const std::optional<CommandYear> year = ReadCommandYear(files, choices.year, err);
  if (!year) return 1;
  // Any date order in the settings other than 'E' is treated as 'A', so the plan meets just these
  // two values.
  const ImportYear target{choices.year, year->year, year->entries, year->categories,
                          year->settings.dateOrder == 'E' ? 'E' : 'A'};
  const Plan plan = PlanImport(statement, rules, choices.code, target);
  if (statement.pending > 0) {
    err << "ledgerwick: " << arguments.file << ": " << statement.pending << " pending "
        << (statement.pending == 1 ? "row" : "rows") << " left out\n";
  }
  for (const auto& [other, rows] : plan.otherYears) {
    err << "ledgerwick: " << arguments.file << ": " << rows << (rows == 1 ? " row" : " rows")
        << " of " << other << " left for --year " << other << "\n";
  }
  for (const BadRow& bad : plan.bad) {
    err << "ledgerwick: " << arguments.file << " line " << bad.line << ": " << bad.reason
        << HintOf(bad.kind) << "\n";
  }
  const std::string dataFileName = year->year.Entries();
  // Stands after the loop that prints the bad rows, so all of them are named in one run and can be
  // corrected together. With --skip-bad the import goes on and the last line gives their count.
  if (!plan.bad.empty() && !arguments.skipBad) {
    err << "ledgerwick: bad rows: " << plan.bad.size()
        << "; nothing imported. Correct them, or leave them out with --skip-bad\n";
    return 1;
  }
  // Checked before anything is listed or written, and in a dry run too, so that the trial shows
  // the same refusal as the real import.
  const std::size_t total = EntriesAfterImport(target, plan);
  if (total > static_cast<std::size_t>(kMaxRecords)) {
    err << "ledgerwick: " << dataFileName << " would hold " << total << " entries, more than "
        << kMaxRecords << " a year holds; nothing imported\n";
    return 1;
  }
  if (arguments.dryRun) {
    ListEntries(plan.added, "add", out);
    ListEntries(plan.skipped, "skip", out);
  }
  for (const CategoryRecord& category : plan.newCategories) {
    out << (arguments.dryRun ? "new category " : "added category ") << category.code << ' '
        << Cp437ToUtf8(TrimTrailingBlanks(category.name)) << '\n';
  }
  // When every row is already there, nothing is written; importing the same statement twice
  // therefore ends with "0 added" and status 0.
  if (!arguments.dryRun && !plan.added.lines.empty()) WriteImport(files, target, plan);
  out << (arguments.dryRun ? "dry run, " : "") << dataFileName << ": " << plan.added.lines.size()
      << (arguments.dryRun ? " to add, " : " added, ") << plan.skipped.lines.size()
      << " already there, " << plan.bad.size() << " bad rows left out"
      << (arguments.dryRun ? "; nothing written" : "") << '\n';
  return 0;
}

}  // namespace

// Checks arguments, then rules, then the statement, and touches the data folder last, so a mistake
// in the input never makes another program wait for the lock.
int RunImportCommand(const ImportArguments& arguments, FileSystem& files, const CivilDate& today,
                     std::ostream& out, std::ostream& err) {
  const std::optional<ImportChoices> choices = CheckArguments(arguments, today, err);
  if (!choices) return kBadArgumentsStatus;
  std::vector<ImportRule> rules;
  if (arguments.rules) {
    const std::optional<std::string> text = ReadInputFile(*arguments.rules, err);
    if (!text) return 1;
    // Reading the rules file and understanding it fail apart: ReadInputFile has reported its own
    // refusal, and this one concerns a line of the rules.
    try {
      rules = ParseImportRules(*text);
    } catch (const ImportRefusal& refusal) {
      ReportRefusal(*arguments.rules, refusal, err);
      return 1;
    }
  }
  const std::optional<std::string> bytes = ReadInputFile(arguments.file, err);
  if (!bytes) return 1;
  Statement statement;
  try {
    statement = ReadAnyStatement(*bytes, choices->statement);
  } catch (const ImportRefusal& refusal) {
    ReportRefusal(arguments.file, refusal, err);
    return 1;
  }
  ReportPassedOver(arguments.file, statement, err);
  try {
    // Without the lock, as a dry run writes nothing; it can thus run while another Ledgerwick has
    // the folder open.
    if (arguments.dryRun) {
      return ImportIntoYear(arguments, *choices, statement, rules, files, out, err);
    }
    // Has to stay in scope until ImportIntoYear returns. The year is read, planned and written
    // inside that call, so no other holder of the lock can change the entries between the search
    // for duplicates and the writing.
    const std::optional<FolderLock> lock = TakeDataFolder(files);
    if (!lock) {
      err << "ledgerwick: another Ledgerwick is using the data folder "
          << files.WorkingDir().string() << "\n  Leave that one first; nothing was imported.\n";
      return 1;
    }
    return ImportIntoYear(arguments, *choices, statement, rules, files, out, err);
  } catch (const Failure& failure) {
    err << DescribeFailure(failure);
    return 1;
  }
}

}  // namespace lw
