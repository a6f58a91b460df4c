// Recoding and removing the entries of one category in the year file.
#include "book/category_entries.h"

#include <utility>

#include "book/records.h"
#include "platform/joint_replacement.h"
#include "platform/scratch_names.h"

namespace lw {
namespace {

// The comparison is of exact bytes, so case counts and `code` must already be fitted to two
// characters. An entry shorter than kCodeAt would make substr throw, so callers pass whole
// records.
bool HasCode(std::string_view entry, std::string_view code) {
  return entry.substr(EntryRecord::kCodeAt, 2) == code;
}

int CountWithCode(std::string_view records, std::string_view code) {
  const int n = static_cast<int>(records.size() / EntryRecord::kSize);
  int count = 0;
  // RecordAt counts records from 1, and each match adds 1 because the bool converts to an int.
  for (int k = 1; k <= n; ++k) count += HasCode(RecordAt(records, EntryRecord::kSize, k), code);
  return count;
}

// The year with every entry of `oldCode` under `newCode`; the bytes past the counted
// records stay behind them.
std::string Recoded(std::string records, std::string_view tail, std::string_view oldCode,
                    std::string_view newCode) {
  const int n = static_cast<int>(records.size() / EntryRecord::kSize);
  const auto size = static_cast<std::size_t>(EntryRecord::kSize);
  for (int k = 1; k <= n; ++k) {
    if (HasCode(RecordAt(records, EntryRecord::kSize, k), oldCode)) {
      // Two bytes replace two bytes, so the length and the offsets of later records stay the same.
      // Record 3, for example, has its code at 2 * size + kCodeAt. A `newCode` of any other length
      // would shift everything behind it.
      records.replace(static_cast<std::size_t>(k - 1) * size + EntryRecord::kCodeAt, 2, newCode);
    }
  }
  records += tail;
  return records;
}

// Puts the recoded year and the edited category file in place: the two together when
// both change.
void WriteRecode(Book& book, const std::optional<std::string>& year,
                 const std::optional<std::string>& categories) {
  // With both texts present they go through one joint replacement. Two separate ones could be cut
  // off between them and leave entries under a code the category file lacks.
  if (year && categories) {
    ReplaceTogether(
        book.files,
        {{book.year.Entries(), std::string(scratch_names::kRecodeYear), *year},
         {book.year.Categories(), std::string(scratch_names::kRecodeCategories), *categories}});
  } else if (year) {
    book.files.ReplaceContents(book.year.Entries(), scratch_names::kRecodeYear, *year);
  } else if (categories) {
    book.files.ReplaceContents(book.year.Categories(), scratch_names::kRecodeCategories,
                               *categories);
  }
}

}  // namespace

// The code is fitted to the two-character width of the stored field before counting, since HasCode
// compares exact bytes. The count kept here lets WriteRecodedEntries tell without another pass
// whether the year changes.
CodedEntries ReadCodedEntries(Book& book, const std::string& code) {
  CodedEntries entries;
  entries.records = ReadRecords(book, book.year.Entries(), EntryRecord::kSize, entries.tail);
  entries.code = FitText(code, 2);
  entries.count = CountWithCode(entries.records, entries.code);
  return entries;
}

void WriteRecodedEntries(Book& book, CodedEntries entries, const std::string& newCode,
                         const std::optional<std::string>& newCategoryFile) {
  const std::string replacement = FitText(newCode, 2);
  std::optional<std::string> year;
  // Both codes are compared in their fitted form. When nothing would change, `year` stays empty
  // and WriteRecode leaves the year file alone. The records are moved out only here, after the
  // count was used.
  if (entries.count > 0 && replacement != entries.code) {
    year = Recoded(std::move(entries.records), entries.tail, entries.code, replacement);
  }
  WriteRecode(book, year, newCategoryFile);
}

// Copies the records that do not match, in their order, then the tail. The file is replaced even
// when no entry has the code, and the category file is not touched here.
void WriteWithoutCodedEntries(Book& book, const CodedEntries& entries) {
  std::string kept;
  kept.reserve(entries.records.size());
  const int n = static_cast<int>(entries.records.size() / EntryRecord::kSize);
  for (int k = 1; k <= n; ++k) {
    const std::string_view entry = RecordAt(entries.records, EntryRecord::kSize, k);
    if (!HasCode(entry, entries.code)) kept += entry;
  }
  kept += entries.tail;
  book.files.ReplaceContents(book.year.Entries(), scratch_names::kRemoveEntries, kept);
}

}  // namespace lw
