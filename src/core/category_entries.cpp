// The entries of one category in the year file: giving them a new code, and removing
// them all.
#include <string>
#include <string_view>

#include "core/categories.h"
#include "core/category_file.h"
#include "core/number_text.h"
#include "core/records.h"
#include "iface10/error_box.h"
#include "platform/failure.h"

namespace lw {
namespace {

constexpr std::size_t kCodeOffset = 8;
constexpr int kMessageColumn = 62;
constexpr int kPauseSeconds = 2;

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

// Rewrites the changed records in place, each run of neighbours in one write.
void WriteNewCodes(Session& session, std::string& records, const std::string& oldCode,
                   const std::string& newCode) {
  session.files.CheckWritable(session.dataFileName);
  RecordFile year = session.files.Open(session.dataFileName, EntryRecord::kSize);
  const int n = static_cast<int>(records.size() / EntryRecord::kSize);
  const std::string code = FitText(newCode, 2);
  const auto size = static_cast<std::size_t>(EntryRecord::kSize);
  int k = 1;
  while (k <= n) {
    if (!HasCode(RecordAt(records, EntryRecord::kSize, k), oldCode)) {
      ++k;
      continue;
    }
    const int runStart = k;
    for (; k <= n && HasCode(RecordAt(records, EntryRecord::kSize, k), oldCode); ++k) {
      records.replace(static_cast<std::size_t>(k - 1) * size + kCodeOffset, 2, code);
    }
    const std::size_t from = static_cast<std::size_t>(runStart - 1) * size;
    year.WriteRecords(runStart, std::string_view(records).substr(from, (k - runStart) * size));
  }
}

}  // namespace

void RecodeEntries(Session& session, const std::string& oldName, const std::string& oldCode,
                   const std::string& /*newName*/, const std::string& newCode) {
  try {
    std::string records = ReadRecords(session, session.dataFileName, EntryRecord::kSize);
    const std::string code = FitText(oldCode, 2);
    const int count = CountWithCode(records, code);
    if (count == 0) {
      ShowNotFound(session, 13, FitText(oldName, 16), code);
      return;
    }
    session.console.Print(13, kMessageColumn, PrintedNumber(count));
    session.console.Print(14, kMessageColumn, "entries found...");
    session.console.Print(16, kMessageColumn, "Please wait...");
    WriteNewCodes(session, records, code, newCode);
    ShowDone(session, 18);
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
  }
}

void RemoveCategoryEntries(Session& session, const std::string& name, const std::string& code) {
  try {
    const std::string records = ReadRecords(session, session.dataFileName, EntryRecord::kSize);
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
    session.files.ReplaceContents(session.dataFileName, "tempfile.$$$", kept);
    ShowDone(session, 22);
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
  }
}

}  // namespace lw
