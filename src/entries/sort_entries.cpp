// The sort of the year file: newest first, equal keys in their old order, written to a
// scratch file that takes the year file's place in one step.
#include "entries/sort_entries.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "entries/entry_order.h"
#include "iface10/error_box.h"
#include "iface10/progress.h"
#include "platform/failure.h"
#include "platform/scratch_names.h"

namespace lw {
namespace {

const std::string kCaption = "sorting file... <ESC> to quit.";

// Takes one waiting key, if any; only Esc counts, any other key is thrown away.
bool EscapeRequested(Session& session) {
  const std::optional<Key> key = session.console.PollKey();
  return key && *key == keys::kEsc;
}

void ShowPhase(Session& session, int n, int phase) {
  ShowProgress(session, n, std::max(1, n * phase / 3), kCaption);
  ShowWorking(session, 25, 2);
}

std::string Reordered(std::string_view records, const std::vector<std::size_t>& order,
                      std::string_view tail) {
  std::string sorted;
  sorted.reserve(records.size() + tail.size());
  for (const std::size_t from : order) {
    sorted.append(records.substr(from * EntryRecord::kSize, EntryRecord::kSize));
  }
  // Bytes past the counted records stay where they were.
  sorted.append(tail);
  return sorted;
}

// Returns false when Esc stopped the sort.
bool SortYearFile(Session& session) {
  const int n = RecordCount(session.book, session.book.year.Entries(), EntryRecord::kSize);
  if (n > 0 && EscapeRequested(session)) return false;
  if (n < 2) return true;
  ShowPhase(session, n, 0);
  // Bytes past the counted records stay behind the sorted ones.
  std::string tail;
  const std::string records =
      ReadRecords(session.book, session.book.year.Entries(), EntryRecord::kSize, tail);
  const std::vector<double> sortKeys = RecordSortKeys(session.book, records);
  ShowPhase(session, n, 1);
  if (EscapeRequested(session)) return false;

  const bool inOrder = std::is_sorted(sortKeys.begin(), sortKeys.end(), std::greater<>());
  const std::vector<std::size_t> order =
      inOrder ? std::vector<std::size_t>() : OrderByKey(sortKeys);
  ShowPhase(session, n, 2);
  if (EscapeRequested(session)) return false;

  if (!inOrder) {
    session.book.files.ReplaceContents(session.book.year.Entries(), scratch_names::kSort,
                                       Reordered(records, order, tail));
  }
  ShowPhase(session, n, 3);
  return true;
}

}  // namespace

void SortEntries(Session& session) {
  try {
    if (!SortYearFile(session)) return;
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
    return;
  }
  session.console.Print(20, 37, " DONE! ");
  session.console.Bell();
  session.console.Pause(2);
}

}  // namespace lw
