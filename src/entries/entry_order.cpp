// The ordered insertion of a new entry, shown as it works.
#include "entries/entry_order.h"

#include <string>

#include "book/entry_keys.h"
#include "iface10/error_box.h"
#include "iface10/progress.h"
#include "platform/failure.h"
#include "platform/scratch_names.h"

namespace lw {

void InsertEntryInOrder(Session& session, const EntryRecord& entry) {
  session.console.Print(25, 1, std::string(16, ' '));
  ShowWorking(session, 25, 2);
  const std::string newRecord = EncodeEntry(entry);
  const double key = EntrySortKey(session.book, entry);
  try {
    if (RefuseFullYear(session)) return;
    session.book.files.CheckWritable(session.book.year.Entries());
    std::string records =
        ReadRecords(session.book, session.book.year.Entries(), EntryRecord::kSize);
    const int n = static_cast<int>(records.size() / EntryRecord::kSize);
    if (n < 100) session.console.Pause(1);
    // The file need not be in order after edits: the first record not above the new
    // key takes the new entry's place, so it goes in front of its equals.
    int place = n + 1;
    for (int i = 1; i <= n; ++i) {
      ShowWorking(session, 25, 2);
      if (RecordSortKey(session.book, records, i) <= key) {
        place = i;
        break;
      }
    }
    for (int j = place + 1; j <= n; ++j) ShowWorking(session, 25, 2);
    records.insert(static_cast<std::size_t>(place - 1) * EntryRecord::kSize, newRecord);
    session.book.files.ReplaceContents(session.book.year.Entries(), scratch_names::kInsert,
                                       records);
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
  }
}

bool RefuseFullYear(Session& session) {
  if (RecordCount(session.book, session.book.year.Entries(), EntryRecord::kSize) < kMaxRecords)
    return false;
  ShowMessageBox(session, "The year file is full: it holds 32,767 entries");
  return true;
}

}  // namespace lw
