// The ordered insertion of a new entry, shown as it works.
#include "screens/entries/entry_order.h"

#include <string>
#include <utility>

#include "book/macro_insertion.h"
#include "platform/failure.h"
#include "platform/scratch_names.h"
#include "ui/error_box.h"
#include "ui/progress.h"

namespace lw {
namespace {

// A year this short is walked too fast to see the working face without a pause.
constexpr std::size_t kShortYear = 100;

}  // namespace

void InsertEntryInOrder(Session& session, const EntryRecord& entry) {
  session.console.Print(25, 1, std::string(16, ' '));
  ShowWorking(session, 25, 2);
  try {
    if (RefuseFullYear(session)) return;
    session.book.files.CheckWritable(session.book.year.Entries());
    std::string records =
        ReadRecords(session.book, session.book.year.Entries(), EntryRecord::kSize);
    if (records.size() / EntryRecord::kSize < kShortYear) session.console.Pause(1);
    // The file need not be in order after edits, so the place is found by a walk.
    records = RecordsWithEntryInPlace(session.book, std::move(records), entry,
                                      [&session] { ShowWorking(session, 25, 2); });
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
