// The statement import from the command line.
#include "app/import_command.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "app/bank_csv.h"
#include "app/bank_statement.h"
#include "app/command_year.h"
#include "app/data_folder.h"
#include "app/failure_report.h"
#include "app/import_rules.h"
#include "core/category_file.h"
#include "core/number_text.h"
#include "core/records.h"
#include "entries/macro_insertion.h"
#include "platform/cp437.h"
#include "platform/joint_replacement.h"
#include "platform/scratch_names.h"
#include "platform/virtual_console.h"

namespace lw {

namespace {

// Adds the rows of a bank statement to one year's entries, or with a dry run only lists what would
// be added. The arguments, the rules and the statement are read first, then the year, and
// PlanImport sorts every row into added, skipped or bad without touching a file. ImportIntoYear
// reports the plan and stops on bad rows or a full year; WriteImport runs last, so a refusal up to
// there leaves the year as it was. A real import holds the folder lock from before the year is
// read until after it is written.
constexpr std::uintmax_t kLargestInput = 64u << 20;

// The checked arguments. The code is for rows that no rule matches; when it is empty, rules were
// given, and a row that none of them matches is bad.
struct ImportChoices {
  int year = 0;
  std::optional<std::string> code;
  StatementOptions statement;
};

// Returns nothing after telling the first mistake it meets, so the caller has only the status left
// to give.
std::optional<ImportChoices> CheckArguments(const ImportArguments& arguments,
                                            const CivilDate& today, std::ostream& err) {
  ImportChoices choices;
  const std::optional<int> year = ParseYear(arguments.year, today, err);
  if (!year) return {};
  choices.year = *year;
  if (!arguments.rules && !arguments.code) {
    err << "ledgerwick: --import-csv needs --rules RULES or --code XX for the categories\n";
    return {};
  }
  if (arguments.code) {
    if (arguments.code->size() != 2 || arguments.code->find_first_of(" \t") != std::string::npos) {
      err << "ledgerwick: --code takes a two-character category code, not \"" << *arguments.code
          << "\"\n";
      return {};
    }
    // Upper case here, so that the code compares equal to the codes of the category file.
    choices.code = UpperCode(*arguments.code);
  }
  if (arguments.columns) {
    std::string_view rest = *arguments.columns;
    // Each turn takes a number and the comma after it: "1,3,4" gives 1, 3 and 4 and leaves the
    // rest empty. A zero or a text that is no number ends the loop with itself still in the rest,
    // as "x" in "1,2,x", which the check below refuses.
    while (true) {
      int number = 0;
      const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
      if (error != std::errc() || number < 1) break;
      choices.statement.columns.push_back(number);
      rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
      if (rest.empty() || rest.front() != ',') break;
      rest.remove_prefix(1);
    }
    // Three columns mean one signed amount, four mean separate debit and credit columns.
    const std::size_t count = choices.statement.columns.size();
    if (!rest.empty() || (count != 3 && count != 4)) {
      err << "ledgerwick: --columns takes the column numbers date,description,amount or "
             "date,description,debit,credit, from 1, not \""
          << *arguments.columns << "\"\n";
      return {};
    }
  }
  if (arguments.dateOrder) {
    choices.statement.dateOrder = ParseDateOrder(*arguments.dateOrder);
    if (!choices.statement.dateOrder) {
      err << "ledgerwick: --date-order takes ymd, mdy or dmy, not \"" << *arguments.dateOrder
          << "\"\n";
      return {};
    }
  }
  return choices;
}

// A file named on the command line, read whole; nothing when it cannot be.
std::optional<std::string> ReadInputFile(const std::string& name, std::ostream& err) {
  // The size is asked before anything is read, so a file over the limit is never loaded into
  // memory. The error code form reports a missing file here instead of throwing.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(name, error);
  if (error) {
    err << "ledgerwick: cannot read " << name << ": " << error.message() << "\n";
    return {};
  }
  if (size > kLargestInput) {
    err << "ledgerwick: " << name << " is larger than " << (kLargestInput >> 20)
        << " MB, too large for a statement\n";
    return {};
  }
  std::ifstream in(name, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened has the fail bit set without the end bit, which tells it from
  // an empty one.
  if (!in && !in.eof()) {
    err << "ledgerwick: cannot read " << name << "\n";
    return {};
  }
  return bytes;
}

void ReportRefusal(const std::string& name, const ImportRefusal& refusal, std::ostream& err) {
  err << "ledgerwick: " << name;
  if (refusal.line > 0) err << " line " << refusal.line;
  err << ": " << refusal.what() << "\n";
}

// The note of a description: line ends and tabs as blanks, code page 437, trimmed, cut.
std::string NoteOf(const std::string& description) {
  std::string flat;
  for (const char c : description) {
    // Dropped, not turned into a blank, so that a CR LF pair leaves one blank and not two.
    if (c == '\r') continue;
    flat += c == '\n' || c == '\t' ? ' ' : c;
  }
  std::string note = Utf8ToCp437(flat);
  const std::size_t first = note.find_first_not_of(' ');
  note = first == std::string::npos ? std::string() : note.substr(first);
  // In an empty note nothing is found, and npos + 1 wraps to 0, which keeps the note empty.
  note = note.substr(0, note.find_last_not_of(' ') + 1);
  return FitText(note, 40);
}

// The date as the entries hold it, eight characters with the last two digits of the year: 5 March
// 2024 is "05-03-24" for order 'E' and "03-05-24" otherwise.
std::string EntryDateOf(const CivilDate& date, char dateOrder) {
  auto two = [](int value) {
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
           static_cast<char>('0' + value % 10);
  };
  const std::string month = two(date.month);
  const std::string day = two(date.day);
  return (dateOrder == 'E' ? day + "-" + month : month + "-" + day) + "-" + two(date.year);
}

// Date, amount and note: what makes an entry the same as another, whatever its category.
std::string SameEntryKey(std::string_view encoded) {
  // The date fills bytes 0 to 7 and the category code bytes 8 and 9. Leaving out the code lets an
  // entry be recognised after its category was changed by hand.
  std::string key(encoded.substr(0, 8));
  key.append(encoded.substr(10, EntryRecord::kSize - 10));
  return key;
}

// An entry made from a statement row, with the row's line kept for the listing.
struct Planned {
  int line = 0;
  EntryRecord entry;
  std::string categoryName;  // for a code the category file lacks
};

// What the import would do, worked out in full before anything is written. The bad rows hold both
// those the statement reader found and those refused while planning.
struct Plan {
  std::vector<Planned> added;
  std::vector<Planned> skipped;
  std::vector<BadRow> bad;
  std::vector<CategoryRecord> newCategories;
};

// Rows are taken in statement order, and the tests run from year to category to duplicate, so a
// row of another year or without a category is bad even when the same entry is already there.
Plan PlanImport(const Statement& statement, const std::vector<ImportRule>& rules,
                const ImportChoices& choices, const CommandYear& year, char dateOrder) {
  Plan plan;
  plan.bad = statement.bad;
  std::unordered_map<std::string, int> existing;
  const std::size_t count = year.entries.size() / EntryRecord::kSize;
  existing.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Counted, not just noted, because two equal payments on one day are two entries. If the year
    // holds one and the statement two, the first row uses up the count and is skipped, and the
    // second is added.
    ++existing[SameEntryKey(
        std::string_view(year.entries).substr(i * EntryRecord::kSize, EntryRecord::kSize))];
  }
  // The codes the category file has, to which the loop adds each new one. An incomplete record at
  // the end of the file is passed over.
  std::unordered_map<std::string, bool> codes;
  for (std::size_t i = 0; i + CategoryRecord::kSize <= year.categories.size();
       i += CategoryRecord::kSize) {
    codes[year.categories.substr(i, 2)] = true;
  }
  for (const StatementRow& row : statement.rows) {
    if (row.date.year != choices.year) {
      plan.bad.push_back({row.line, "dated " + std::to_string(row.date.year) + ", not in " +
                                        year.year + " (choose the year with --year)"});
      continue;
    }
    const ImportRule* rule = MatchImportRule(rules, row.description);
    if (!rule && !choices.code) {
      plan.bad.push_back(
          {row.line, "no rule matches \"" + row.description + "\" (or give --code)"});
      continue;
    }
    Planned planned;
    planned.line = row.line;
    planned.entry.entryDate = EntryDateOf(row.date, dateOrder);
    // A matching rule goes before the code from the command line.
    planned.entry.categoryCode = rule ? rule->code : *choices.code;
    planned.entry.amount = row.amount;
    planned.entry.note = NoteOf(row.description);
    // Kept for every row but used only when the code turns out to be new: the rule's pattern names
    // the category, or "Imported" when the code came from the command line.
    planned.categoryName = rule ? Utf8ToCp437(rule->pattern) : "Imported";
    // The planned entry is encoded first so that its key is cut from the same byte layout as the
    // keys of the stored entries.
    const auto match = existing.find(SameEntryKey(EncodeEntry(planned.entry)));
    if (match != existing.end() && match->second > 0) {
      --match->second;
      plan.skipped.push_back(std::move(planned));
      continue;
    }
    // Reached only by rows that will be added, so a skipped row never creates a category. Marking
    // the code at once gives it a single new record, named after the first row that needs it.
    if (!codes[planned.entry.categoryCode]) {
      codes[planned.entry.categoryCode] = true;
      plan.newCategories.push_back({planned.entry.categoryCode, FitText(planned.categoryName, 16)});
    }
    plan.added.push_back(std::move(planned));
  }
  // Rows refused by the reader come before those refused here, so they are sorted to be told in
  // the order of the statement.
  std::sort(plan.bad.begin(), plan.bad.end(),
            [](const BadRow& a, const BadRow& b) { return a.line < b.line; });
  return plan;
}

// The amount without its leading blanks, and with a minus in front when it is below zero.
std::string SignedAmount(Money amount) {
  std::string text = FormatAmount(amount);
  text = text.substr(text.find_first_not_of(' '));
  return (amount.raw < 0 ? "-" : "") + text;
}

// Entries hold code page 437 text, so the note goes back to UTF-8 for the output, without its
// trailing blanks.
void ListEntries(const std::vector<Planned>& entries, std::string_view verb, std::ostream& out) {
  for (const Planned& planned : entries) {
    const EntryRecord& entry = planned.entry;
    out << verb << " line " << planned.line << ": " << entry.entryDate << ' ' << entry.categoryCode
        << ' ' << SignedAmount(entry.amount) << ' '
        << Cp437ToUtf8(entry.note.substr(0, entry.note.find_last_not_of(' ') + 1)) << '\n';
  }
}

// Puts the year with its new entries in place, together with the category file when codes
// were added, so that a kill leaves both old or both new.
void WriteImport(FileSystem& files, const CommandYear& year, const Plan& plan, char dateOrder) {
  // The order of the year needs only the session's date order; nothing is drawn.
  VirtualConsole console;
  Session session(console, files);
  session.dateOrder = dateOrder;
  std::vector<EntryRecord> entries;
  entries.reserve(plan.added.size());
  for (const Planned& planned : plan.added) entries.push_back(planned.entry);
  const std::string dataFileName = year.year + "LWK.DAT";
  const std::string categoryFileName = year.year + "CATS.DAT";
  // Checked before the new contents are built, so that a file that may not be written stops the
  // import early.
  files.CheckWritable(dataFileName);
  std::string records = RecordsWithEntriesInOrder(session, year.entries, entries);
  if (plan.newCategories.empty()) {
    files.ReplaceContents(dataFileName, scratch_names::kImportYear, records);
    return;
  }
  // A year may have no category file yet; then there is nothing to check and the replacement
  // creates it.
  if (files.Exists(categoryFileName)) files.CheckWritable(categoryFileName);
  std::string categories = year.categories;
  // The new records go after the old ones, and SortedCategories below puts them in their places.
  for (const CategoryRecord& category : plan.newCategories) categories += EncodeCategory(category);
  ReplaceTogether(files,
                  {{dataFileName, std::string(scratch_names::kImportYear), std::move(records)},
                   {categoryFileName, std::string(scratch_names::kImportCategories),
                    SortedCategories(categories, {})}});
}

int ImportIntoYear(const ImportArguments& arguments, const ImportChoices& choices,
                   const Statement& statement, const std::vector<ImportRule>& rules,
                   FileSystem& files, std::ostream& out, std::ostream& err) {
  const std::optional<CommandYear> year = ReadCommandYear(files, choices.year, err);
  if (!year) return 1;
  // Any setting other than 'E' counts as 'A', so planning and writing work with the same two
  // cases.
  const char dateOrder = year->settings.dateOrder == 'E' ? 'E' : 'A';
  const Plan plan = PlanImport(statement, rules, choices, *year, dateOrder);
  for (const BadRow& bad : plan.bad) {
    err << "ledgerwick: " << arguments.file << " line " << bad.line << ": " << bad.reason << "\n";
  }
  const std::string dataFileName = year->year + "LWK.DAT";
  // One bad row stops the whole import unless the user chose to leave such rows out. This comes
  // before the listing, so a dry run with bad rows ends here too.
  if (!plan.bad.empty() && !arguments.skipBad) {
    err << "ledgerwick: bad rows: " << plan.bad.size()
        << "; nothing imported. Correct them, or leave them out with --skip-bad\n";
    return 1;
  }
  // Skipped rows are already among the year's entries, so only the added ones raise the total.
  const std::size_t total = year->entries.size() / EntryRecord::kSize + plan.added.size();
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
        << Cp437ToUtf8(category.name.substr(0, category.name.find_last_not_of(' ') + 1)) << '\n';
  }
  // A new category arises only along with an added entry, so when nothing is added there is no
  // category to write either.
  if (!arguments.dryRun && !plan.added.empty()) WriteImport(files, *year, plan, dateOrder);
  out << (arguments.dryRun ? "dry run, " : "") << dataFileName << ": " << plan.added.size()
      << (arguments.dryRun ? " to add, " : " added, ") << plan.skipped.size() << " already there, "
      << plan.bad.size() << " bad rows left out" << (arguments.dryRun ? "; nothing written" : "")
      << '\n';
  return 0;
}

}  // namespace

// Gives kBadArgumentsStatus for bad arguments, 1 when an input or the data folder stops the
// import, and 0 otherwise. The rules and the statement are parsed before the lock is taken, so a
// mistake in them never touches the data folder.
int RunImportCommand(const ImportArguments& arguments, FileSystem& files, const CivilDate& today,
                     std::ostream& out, std::ostream& err) {
  const std::optional<ImportChoices> choices = CheckArguments(arguments, today, err);
  if (!choices) return kBadArgumentsStatus;
  std::vector<ImportRule> rules;
  if (arguments.rules) {
    const std::optional<std::string> text = ReadInputFile(*arguments.rules, err);
    if (!text) return 1;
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
    statement = ReadStatement(*bytes, choices->statement);
  } catch (const ImportRefusal& refusal) {
    ReportRefusal(arguments.file, refusal, err);
    return 1;
  }
  try {
    // A dry run writes nothing, so it neither takes the lock nor finishes an interrupted change,
    // as TakeDataFolder would.
    if (arguments.dryRun) {
      return ImportIntoYear(arguments, *choices, statement, rules, files, out, err);
    }
    // The lock must live until ImportIntoYear returns: the year is read and replaced whole, and a
    // change made by another run in between would be lost.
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
