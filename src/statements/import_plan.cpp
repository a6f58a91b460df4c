// The import's plan: the entries a statement adds to a year, those it already has, the bad
// rows and the new categories, and the plan put in place.
#include "statements/import_plan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "book/blanks.h"
#include "book/book.h"
#include "book/category_file.h"
#include "book/macro_insertion.h"
#include "platform/cp437.h"
#include "platform/joint_replacement.h"
#include "platform/scratch_names.h"

namespace lw {

namespace {

// The note of a description: line ends and tabs as blanks, code page 437 ('?' for what it
// lacks), trimmed. The description itself when it is plain, else the converted text in
// `converted`.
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
  converted = TrimBlanks(Utf8ToCp437Marking(flat));
  return converted;
}

// The entry's date field, "mm-dd-yy" or "dd-mm-yy"; in an array, as a string made for every
// row would cost more than the rest of the date. Built in one word: bytes stored one at a
// time and read back as a word wait for each other.
std::array<char, 8> EntryDateOf(const CivilDate& date, char dateOrder) {
  auto digits = [](int value, int at) {
    const auto tens = static_cast<std::uint64_t>('0' + value / 10 % 10);
    const auto ones = static_cast<std::uint64_t>('0' + value % 10);
    return tens << (8 * at) | ones << (8 * (at + 1));
  };
  const int first = dateOrder == 'E' ? date.day : date.month;
  const int second = dateOrder == 'E' ? date.month : date.day;
  std::uint64_t word = digits(first, 0) | std::uint64_t{'-'} << 16 | digits(second, 3) |
                       std::uint64_t{'-'} << 40 | digits(date.year, 6);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  std::array<char, 8> text{};
  std::memcpy(text.data(), &word, sizeof word);
  return text;
}

// The entries of the year by date, amount and note, what makes an entry the same as
// another whatever its category; each stands for one equal row of a statement.
class SameEntries {
 public:
  explicit SameEntries(std::string_view records) : records_(records) {
    const std::size_t count = records.size() / EntryRecord::kSize;
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    slots_.assign(size, Slot{0, kEmpty});
    // The hashes first, each slot asked of memory as its hash is known, then the slots: the
    // slots' loop then finds most of them at hand instead of waiting on each.
    std::vector<std::uint64_t> hashes(count);
    for (std::size_t i = 0; i < count; ++i) {
      hashes[i] = Hash(Record(i));
      __builtin_prefetch(&slots_[hashes[i] & (size - 1)]);
    }
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint64_t hash = hashes[i];
      std::size_t at = hash & (size - 1);
      while (slots_[at].record != kEmpty) at = (at + 1) & (size - 1);
      slots_[at] = {Tag(hash), static_cast<std::uint32_t>(i)};
    }
  }

  // The hash of `encoded`, whose first slot is asked of memory ahead of TakeEqual.
  std::uint64_t Fetch(std::string_view encoded) const {
    const std::uint64_t hash = Hash(encoded);
    __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
    return hash;
  }

  // True, using that entry up, when an unused entry of the year equals `encoded`, whose
  // hash Fetch gave.
  bool TakeEqual(std::string_view encoded, std::uint64_t hash) {
    for (std::size_t at = hash & (slots_.size() - 1); slots_[at].record != kEmpty;
         at = (at + 1) & (slots_.size() - 1)) {
      Slot& slot = slots_[at];
      if (slot.tag != Tag(hash) || slot.record == kUsed) continue;
      const std::string_view record = Record(slot.record);
      if (record.substr(0, EntryRecord::kCodeAt) == encoded.substr(0, EntryRecord::kCodeAt) &&
          record.substr(EntryRecord::kAmountAt) == encoded.substr(EntryRecord::kAmountAt)) {
        slot.record = kUsed;
        return true;
      }
    }
    return false;
  }

 private:
  static constexpr std::uint32_t kEmpty = UINT32_MAX;
  static constexpr std::uint32_t kUsed = UINT32_MAX - 1;

  // Open addressing, linear probing, the table at most half full so that a probe seldom
  // runs past a few slots. The tag, the hash's upper half, spares most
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
    static_assert(EntryRecord::kAmountAt + 6 * 8 == EntryRecord::kSize);
    const std::uint64_t first = ((word(0) * kMix ^ word(18)) * kMix ^ word(34)) * kMix;
    const std::uint64_t second = ((word(10) * kMix ^ word(26)) * kMix ^ word(42)) * kMix;
    const std::uint64_t hash = (first ^ (second >> 7) ^ word(50)) * kMix;
    return hash ^ (hash >> 29);
  }
  static std::uint32_t Tag(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

  std::string_view records_;
  std::vector<Slot> slots_;
};

}  // namespace

std::size_t Plan::LeftOut() const {
  std::size_t count = bad.size() + static_cast<std::size_t>(pending);
  for (const auto& [year, rows] : otherYears) count += static_cast<std::size_t>(rows);
  return count;
}

Plan PlanImport(const Statement& statement, const std::vector<ImportRule>& rules,
                const std::optional<std::string>& code, const ImportYear& year) {
  Plan plan;
  plan.pending = statement.pending;
  plan.bad = statement.bad;
  plan.added.lines.reserve(statement.rows.size());
  plan.added.records.reserve(statement.rows.size() * EntryRecord::kSize);
  SameEntries existing(year.entries);
  // Every two-byte code, whether the category file has it.
  std::vector<bool> codes(1u << 16);
  auto known = [&codes](std::string_view twoBytes) {
    return codes[static_cast<unsigned char>(twoBytes[0]) * 256u +
                 static_cast<unsigned char>(twoBytes[1])];
  };
  for (std::size_t i = 0; i + CategoryRecord::kSize <= year.categories.size();
       i += CategoryRecord::kSize) {
    known(std::string_view(year.categories).substr(i, 2)) = true;
  }
  std::string converted;
  ImportRuleMatcher matcher(rules);
  for (const StatementRow& row : statement.rows) {
    if (row.date.year != year.number) {
      ++plan.otherYears[row.date.year];
      continue;
    }
    // Encoded before its rule is found, its code left blank, as neither the hash nor the
    // sameness looks at the code: its slot among the year's comes from memory while the
    // rules are matched.
    std::string& records = plan.added.records;
    const std::array<char, 8> date = EntryDateOf(row.date, year.dateOrder);
    AppendEntry(records, std::string_view(date.data(), date.size()), {}, row.amount,
                NoteOf(row.description, converted));
    const std::size_t entryAt = records.size() - EntryRecord::kSize;
    const std::uint64_t hash = existing.Fetch(std::string_view(records).substr(entryAt));
    const ImportRule* rule = matcher.Match(row.description);
    if (!rule && !code) {
      records.resize(entryAt);
      plan.bad.push_back({row.line, "no rule matches \"" + std::string(row.description) + "\"",
                          BadRowKind::kNoCategory});
      continue;
    }
    const std::string& entryCode = rule ? rule->code : *code;
    entryCode.copy(records.data() + entryAt + EntryRecord::kCodeAt, 2);
    const std::string_view entry = std::string_view(records).substr(entryAt);
    if (existing.TakeEqual(entry, hash)) {
      plan.skipped.records.append(entry);
      plan.skipped.lines.push_back(row.line);
      records.resize(records.size() - EntryRecord::kSize);
      continue;
    }
    if (!known(entryCode)) {
      known(entryCode) = true;
      plan.newCategories.push_back(
          {entryCode, FitText(rule ? Utf8ToCp437Marking(rule->pattern) : "Imported", 16)});
    }
    plan.added.lines.push_back(row.line);
  }
  std::sort(plan.bad.begin(), plan.bad.end(),
            [](const BadRow& a, const BadRow& b) { return a.line < b.line; });
  return plan;
}

std::size_t EntriesAfterImport(const ImportYear& year, const Plan& plan) {
  return year.entries.size() / EntryRecord::kSize + plan.added.lines.size();
}

// Puts the year with its new entries in place, together with the category file when codes
// were added, so that a kill leaves both old or both new.
void WriteImport(FileSystem& files, const ImportYear& year, const Plan& plan) {
  // The order of the year needs only the book's date order.
  Book book(files);
  book.year = year.files;
  book.dateOrder = year.dateOrder;
  const std::string dataFileName = year.files.Entries();
  const std::string categoryFileName = year.files.Categories();
  files.CheckWritable(dataFileName);
  std::string records = RecordsWithRecordsInOrder(book, year.entries, plan.added.records);
  if (plan.newCategories.empty()) {
    files.ReplaceContents(dataFileName, scratch_names::kImportYear, records);
    return;
  }
  if (files.Exists(categoryFileName)) files.CheckWritable(categoryFileName);
  std::string categories(year.categories);
  for (const CategoryRecord& category : plan.newCategories) categories += EncodeCategory(category);
  // Moved in, not listed in braces: a braced list would copy the year's bytes.
  std::vector<FileReplacement> replacements(2);
  replacements[0] = {dataFileName, std::string(scratch_names::kImportYear), std::move(records)};
  replacements[1] = {categoryFileName, std::string(scratch_names::kImportCategories),
                     SortedCategories(categories, {})};
  ReplaceTogether(files, replacements);
}

}  // namespace lw
