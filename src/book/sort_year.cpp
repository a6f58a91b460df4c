// The year file put in key order in memory, then replaced in one step.
#include "book/sort_year.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "book/entry_keys.h"
#include "book/records.h"
#include "platform/scratch_names.h"

namespace lw {
namespace {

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

}  // namespace

bool SortYearFile(Book& book, const SortActivity& activity) {
  const int n = RecordCount(book, book.year.Entries(), EntryRecord::kSize);
  if (n > 0 && activity.StopRequested()) return false;
  if (n < 2) return true;
  activity.ShowPhase(n, 0);
  // Bytes past the counted records stay behind the sorted ones.
  std::string tail;
  const std::string records = ReadRecords(book, book.year.Entries(), EntryRecord::kSize, tail);
  const std::vector<double> sortKeys = RecordSortKeys(book, records);
  activity.ShowPhase(n, 1);
  if (activity.StopRequested()) return false;

  const bool inOrder = std::is_sorted(sortKeys.begin(), sortKeys.end(), std::greater<>());
  const std::vector<std::size_t> order =
      inOrder ? std::vector<std::size_t>() : OrderByKey(sortKeys);
  activity.ShowPhase(n, 2);
  if (activity.StopRequested()) return false;

  if (!inOrder) {
    book.files.ReplaceContents(book.year.Entries(), scratch_names::kSort,
                               Reordered(records, order, tail));
  }
  activity.ShowPhase(n, 3);
  return true;
}

}  // namespace lw
