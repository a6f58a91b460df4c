// The statement import from the command line.
#include "cli/import_command.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>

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
#include "statements/import_rules.h"

namespace lw {

namespace {

constexpr std::uintmax_t kLargestInput = 64u << 20;

struct ImportChoices {
  int year = 0;
  std::optional<std::string> code;
  StatementOptions statement;
};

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
    if (!IsImportCode(*arguments.code)) {
      err << "ledgerwick: --code takes a category code of two letters or digits, not \""
          << *arguments.code << "\"\n";
      return {};
    }
    choices.code = UpperCode(*arguments.code);
  }
  if (arguments.columns) {
    std::string_view rest = *arguments.columns;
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
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  if (!in || in.gcount() != static_cast<std::streamsize>(size)) {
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

// The note of a description: line ends and tabs as blanks, code page 437, trimmed. The
// description itself when it is plain, else the converted text in `converted`.
std::string_view NoteOf(std::string_view description, std::string& converted) {
  const bool plain = std::all_of(description.begin(), description.end(), [](char c) {
    return static_cast<unsigned char>(c) >= ' ' && static_cast<unsigned char>(c) < 0x80;
  });
  if (plain) return description;  // the reader trimmed it already
  std::string flat;
  for (const char c : description) {
    if (c == '\r') continue;
    flat += c == '\n' || c == '\t' ? ' ' : c;
  }
  converted = TrimBlanks(Utf8ToCp437(flat));
  return converted;
}

std::string EntryDateOf(const CivilDate& date, char dateOrder) {
  std::string text = "00-00-00";
  auto put = [&text](std::size_t at, int value) {
    text[at] = static_cast<char>('0' + value / 10 % 10);
    text[at + 1] = static_cast<char>('0' + value % 10);
  };
  put(dateOrder == 'E' ? 3 : 0, date.month);
  put(dateOrder == 'E' ? 0 : 3, date.day);
  put(6, date.year);
  return text;
}

// The entries of the year by date, amount and note, what makes an entry the same as
// another whatever its category; each stands for one equal row of a statement.
class SameEntries {
 public:
  explicit SameEntries(std::string_view records) : records_(records) {
    const std::size_t count = records.size() / EntryRecord::kSize;
    std::size_t size = 16;
    while (size < count + count / 4) size *= 2;
    slots_.assign(size, Slot{0, kEmpty});
    // The hashes first, then the slots: the slots' loop then waits on many cache misses at
    // once instead of one at a time after each hash.
    std::vector<std::uint64_t> hashes(count);
    for (std::size_t i = 0; i < count; ++i) hashes[i] = Hash(Record(i));
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint64_t hash = hashes[i];
      std::size_t at = hash & (size - 1);
      while (slots_[at].record != kEmpty) at = (at + 1) & (size - 1);
      slots_[at] = {Tag(hash), static_cast<std::uint32_t>(i)};
    }
  }

  // True, using that entry up, when an unused entry of the year equals `encoded`.
  bool TakeEqual(std::string_view encoded) {
    const std::uint64_t hash = Hash(encoded);
    for (std::size_t at = hash & (slots_.size() - 1); slots_[at].record != kEmpty;
         at = (at + 1) & (slots_.size() - 1)) {
      Slot& slot = slots_[at];
      if (slot.tag != Tag(hash) || slot.record == kUsed) continue;
      const std::string_view record = Record(slot.record);
      if (record.substr(0, kCodeAt) == encoded.substr(0, kCodeAt) &&
          record.substr(kAmountAt) == encoded.substr(kAmountAt)) {
        slot.record = kUsed;
        return true;
      }
    }
    return false;
  }

 private:
  static constexpr std::uint32_t kEmpty = UINT32_MAX;
  static constexpr std::uint32_t kUsed = UINT32_MAX - 1;
  static constexpr std::size_t kCodeAt = 8;
  static constexpr std::size_t kAmountAt = 10;

  // Open addressing, linear probing. The tag, the hash's upper half, spares most
  // comparisons of records that only share a slot.
  struct Slot {
    std::uint32_t tag;
    std::uint32_t record;  // its number, kEmpty, or kUsed for one taken
  };

  std::string_view Record(std::size_t i) const {
    return records_.substr(i * EntryRecord::kSize, EntryRecord::kSize);
  }
  // The date, amount and note, eight bytes at a time in two lanes that run side by side.
  static std::uint64_t Hash(std::string_view record) {
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15u;
    auto word = [record](std::size_t at) {
      std::uint64_t value = 0;
      std::memcpy(&value, record.data() + at, sizeof value);
      return value;
    };
    static_assert(kAmountAt + 6 * 8 == EntryRecord::kSize);
    const std::uint64_t first = ((word(0) * kMix ^ word(18)) * kMix ^ word(34)) * kMix;
    const std::uint64_t second = ((word(10) * kMix ^ word(26)) * kMix ^ word(42)) * kMix;
    const std::uint64_t hash = (first ^ (second >> 7) ^ word(50)) * kMix;
    return hash ^ (hash >> 29);
  }
  static std::uint32_t Tag(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

  std::string_view records_;
  std::vector<Slot> slots_;
};

struct Planned {
  std::vector<int> lines;
  std::string records;  // the entries, encoded end to end in the statement's order
};

struct Plan {
  Planned added;
  Planned skipped;
  std::vector<BadRow> bad;
  std::vector<CategoryRecord> newCategories;
};

Plan PlanImport(const Statement& statement, const std::vector<ImportRule>& rules,
                const ImportChoices& choices, const CommandYear& year, char dateOrder) {
  Plan plan;
  plan.bad = statement.bad;
  plan.added.lines.reserve(statement.rows.size());
  plan.added.records.reserve(statement.rows.size() * EntryRecord::kSize);
  SameEntries existing(year.entries);
  // Every two-byte code, whether the category file has it.
  std::vector<bool> codes(1u << 16);
  auto known = [&codes](std::string_view code) {
    return codes[static_cast<unsigned char>(code[0]) * 256u + static_cast<unsigned char>(code[1])];
  };
  for (std::size_t i = 0; i + CategoryRecord::kSize <= year.categories.size();
       i += CategoryRecord::kSize) {
    known(std::string_view(year.categories).substr(i, 2)) = true;
  }
  std::string converted;
  ImportRuleMatcher matcher(rules);
  for (const StatementRow& row : statement.rows) {
    if (row.date.year != choices.year) {
      plan.bad.push_back({row.line, "dated " + std::to_string(row.date.year) + ", not in " +
                                        year.year.Digits() + " (choose the year with --year)"});
      continue;
    }
    const ImportRule* rule = matcher.Match(row.description);
    if (!rule && !choices.code) {
      plan.bad.push_back(
          {row.line, "no rule matches \"" + std::string(row.description) + "\" (or give --code)"});
      continue;
    }
    const std::string& code = rule ? rule->code : *choices.code;
    std::string& records = plan.added.records;
    AppendEntry(records, EntryDateOf(row.date, dateOrder), code, row.amount,
                NoteOf(row.description, converted));
    const std::string_view entry =
        std::string_view(records).substr(records.size() - EntryRecord::kSize);
    if (existing.TakeEqual(entry)) {
      plan.skipped.records.append(entry);
      plan.skipped.lines.push_back(row.line);
      records.resize(records.size() - EntryRecord::kSize);
      continue;
    }
    if (!known(code)) {
      known(code) = true;
      plan.newCategories.push_back(
          {code, FitText(rule ? Utf8ToCp437(rule->pattern) : "Imported", 16)});
    }
    plan.added.lines.push_back(row.line);
  }
  std::sort(plan.bad.begin(), plan.bad.end(),
            [](const BadRow& a, const BadRow& b) { return a.line < b.line; });
  return plan;
}

std::string SignedAmount(Money amount) {
  return (amount.raw < 0 ? "-" : "") + TrimBlanks(FormatAmount(amount));
}

void ListEntries(const Planned& planned, std::string_view verb, std::ostream& out) {
  for (std::size_t i = 0; i < planned.lines.size(); ++i) {
    const EntryRecord entry =
        DecodeEntry(RecordAt(planned.records, EntryRecord::kSize, static_cast<int>(i + 1)));
    out << verb << " line " << planned.lines[i] << ": " << entry.entryDate << ' '
        << entry.categoryCode << ' ' << SignedAmount(entry.amount) << ' '
        << Cp437ToUtf8(TrimTrailingBlanks(entry.note)) << '\n';
  }
}

// Puts the year with its new entries in place, together with the category file when codes
// were added, so that a kill leaves both old or both new.
void WriteImport(FileSystem& files, const CommandYear& year, const Plan& plan, char dateOrder) {
  // The order of the year needs only the book's date order.
  Book book(files);
  book.year = year.year;
  book.dateOrder = dateOrder;
  const std::string dataFileName = year.year.Entries();
  const std::string categoryFileName = year.year.Categories();
  files.CheckWritable(dataFileName);
  std::string records = RecordsWithRecordsInOrder(book, year.entries, plan.added.records);
  if (plan.newCategories.empty()) {
    files.ReplaceContents(dataFileName, scratch_names::kImportYear, records);
    return;
  }
  if (files.Exists(categoryFileName)) files.CheckWritable(categoryFileName);
  std::string categories = year.categories;
  for (const CategoryRecord& category : plan.newCategories) categories += EncodeCategory(category);
  // Moved in, not listed in braces: a braced list would copy the year's bytes.
  std::vector<FileReplacement> replacements(2);
  replacements[0] = {dataFileName, std::string(scratch_names::kImportYear), std::move(records)};
  replacements[1] = {categoryFileName, std::string(scratch_names::kImportCategories),
                     SortedCategories(categories, {})};
  ReplaceTogether(files, replacements);
}

int ImportIntoYear(const ImportArguments& arguments, const ImportChoices& choices,
                   const Statement& statement, const std::vector<ImportRule>& rules,
                   FileSystem& files, std::ostream& out, std::ostream& err) {
  const std::optional<CommandYear> year = ReadCommandYear(files, choices.year, err);
  if (!year) return 1;
  const char dateOrder = year->settings.dateOrder == 'E' ? 'E' : 'A';
  const Plan plan = PlanImport(statement, rules, choices, *year, dateOrder);
  for (const BadRow& bad : plan.bad) {
    err << "ledgerwick: " << arguments.file << " line " << bad.line << ": " << bad.reason << "\n";
  }
  const std::string dataFileName = year->year.Entries();
  if (!plan.bad.empty() && !arguments.skipBad) {
    err << "ledgerwick: bad rows: " << plan.bad.size()
        << "; nothing imported. Correct them, or leave them out with --skip-bad\n";
    return 1;
  }
  const std::size_t total = year->entries.size() / EntryRecord::kSize + plan.added.lines.size();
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
  if (!arguments.dryRun && !plan.added.lines.empty()) WriteImport(files, *year, plan, dateOrder);
  out << (arguments.dryRun ? "dry run, " : "") << dataFileName << ": " << plan.added.lines.size()
      << (arguments.dryRun ? " to add, " : " added, ") << plan.skipped.lines.size()
      << " already there, " << plan.bad.size() << " bad rows left out"
      << (arguments.dryRun ? "; nothing written" : "") << '\n';
  return 0;
}

}  // namespace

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
    if (arguments.dryRun) {
      return ImportIntoYear(arguments, *choices, statement, rules, files, out, err);
    }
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
