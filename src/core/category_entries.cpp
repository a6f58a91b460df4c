// The entries of one category in the year file: giving them a new code, and removing
// them all.
#include <optional>
#include <string>
#include <string_view>

#include "core/categories.h"
#include "core/category_file.h"
#include "core/number_text.h"
#include "core/records.h"
#include "iface10/error_box.h"
#include "platform/failure.h"
#include "platform/joint_replacement.h"
#include "platform/scratch_names.h"

namespace lw {
namespace {

// Changes or removes the entries of one category by loading the whole year file, editing the
// records in memory and writing the result back under a scratch name. Both public functions first
// count the matches, show their progress at one message column, and leave the entries unwritten
// when there are none. Bytes past the last counted record travel separately as the tail and are
// put back at the end. A recode can also carry an edited category file, which is written with the
// year. Failures end in an error box. A record's two-byte code starts at byte 8.
constexpr std::size_t kCodeOffset = 8;
constexpr int kMessageColumn = 62;
constexpr int kPauseSeconds = 2;

// Compares bytes exactly, so "ab" does not match "AB", and a code that is not two bytes long never
// matches; callers fit the code to two first.
bool HasCode(std::string_view entry, std::string_view code) {
  return entry.substr(kCodeOffset, 2) == code;
}

int CountWithCode(std::string_view records, std::string_view code) {
  const int n = static_cast<int>(records.size() / EntryRecord::kSize);
  int count = 0;
  for (int k = 1; k <= n; ++k) count += HasCode(RecordAt(records, EntryRecord::kSize, k), code);
  return count;
}

void ShowNotFound(Session& session, int row, const std::string& name, const std::string& code) {
  session.console.Print(row, kMessageColumn, code + " " + name);
  session.console.Print(row + 1, kMessageColumn, "not found...");
  session.console.Pause(kPauseSeconds);
}

void ShowDone(Session& session, int row) {
  session.console.Print(row, kMessageColumn, "Done!");
  session.console.Bell();
  session.console.Pause(kPauseSeconds);
}

// The year with every entry of `oldCode` under `newCode`; the bytes past the counted
// records stay behind them.
std::string Recoded(std::string records, std::string_view tail, std::string_view oldCode,
                    std::string_view newCode) {
  const int n = static_cast<int>(records.size() / EntryRecord::kSize);
  const auto size = static_cast<std::size_t>(EntryRecord::kSize);
  for (int k = 1; k <= n; ++k) {
    if (HasCode(RecordAt(records, EntryRecord::kSize, k), oldCode)) {
      // Record k starts at (k - 1) * size, so the code of record 3 is at 2 * size + 8. The new
      // code must also be two bytes, or the records after it would shift.
      records.replace(static_cast<std::size_t>(k - 1) * size + kCodeOffset, 2, newCode);
    }
  }
  records += tail;
  return records;
}

// Puts the recoded year and the edited category file in place: the two together when
// both change, so that no entry is left under a code the category file no longer has.
void WriteRecode(Session& session, const std::optional<std::string>& year,
                 const std::optional<std::string>& categories) {
  if (year && categories) {
    ReplaceTogether(session.book.files,
                    {{session.book.year.Entries(), std::string(scratch_names::kRecodeYear), *year},
                     {session.book.year.Categories(), std::string(scratch_names::kRecodeCategories),
                      *categories}});
  } else if (year) {
    session.book.files.ReplaceContents(session.book.year.Entries(), scratch_names::kRecodeYear,
                                       *year);
  } else if (categories) {
    session.book.files.ReplaceContents(session.book.year.Categories(),
                                       scratch_names::kRecodeCategories, *categories);
  }
}

}  // namespace

// Gives true also when no entry has the old code, and false only after a failure has been shown.
bool RecodeEntries(Session& session, const std::string& oldName, const std::string& oldCode,
                   const std::string& /*newName*/, const std::string& newCode,
                   const std::optional<std::string>& newCategoryFile) {
  try {
    std::string tail;
    std::string records =
        ReadRecords(session.book, session.book.year.Entries(), EntryRecord::kSize, tail);
    const std::string code = FitText(oldCode, 2);
    const std::string replacement = FitText(newCode, 2);
    const int count = CountWithCode(records, code);
    if (count == 0) {
      // The category edit must be saved even when there are no entries to recode.
      WriteRecode(session, std::nullopt, newCategoryFile);
      ShowNotFound(session, 13, FitText(oldName, 16), code);
      return true;
    }
    session.console.Print(13, kMessageColumn, PrintedNumber(count));
    session.console.Print(14, kMessageColumn, "entries found...");
    session.console.Print(16, kMessageColumn, "Please wait...");
    std::optional<std::string> year;
    // With equal codes, as when only the name changes, the year stays unset and WriteRecode writes
    // at most the category file. The count has to come before this move, which gives up the
    // records.
    if (replacement != code) year = Recoded(std::move(records), tail, code, replacement);
    WriteRecode(session, year, newCategoryFile);
    ShowDone(session, 18);
    return true;
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
    return false;
  }
}

// Keeps the records whose code differs, in their order: with matches at 2 and 4 of five, records
// 1, 3 and 5 remain. No match returns before any write.
void RemoveCategoryEntries(Session& session, const std::string& name, const std::string& code) {
  try {
    std::string tail;
    const std::string records =
        ReadRecords(session.book, session.book.year.Entries(), EntryRecord::kSize, tail);
    const std::string fitCode = FitText(code, 2);
    const int count = CountWithCode(records, fitCode);
    if (count == 0) {
      ShowNotFound(session, 18, name, fitCode);
      return;
    }
    session.console.Print(18, kMessageColumn, PrintedNumber(count));
    session.console.Print(19, kMessageColumn, "entries found");
    session.console.Print(20, kMessageColumn, "Please wait...");
    std::string kept;
    kept.reserve(records.size());
    const int n = static_cast<int>(records.size() / EntryRecord::kSize);
    for (int k = 1; k <= n; ++k) {
      const std::string_view entry = RecordAt(records, EntryRecord::kSize, k);
      if (!HasCode(entry, fitCode)) kept += entry;
    }
    // The new contents replace the whole file, so the tail would be lost if it were not added
    // back.
    kept += tail;
    session.book.files.ReplaceContents(session.book.year.Entries(), scratch_names::kRemoveEntries,
                                       kept);
    ShowDone(session, 22);
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
  }
}

}  // namespace lw
