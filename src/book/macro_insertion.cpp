// The ordered insertion of many entries, worked out in memory and written once.
//
// One insertion puts an entry in front of the first record whose key is not above its
// own, that is in front of the first record where the running minimum of the keys falls
// to its key or below. An entry inserted earlier with a key at or below a later one's sits
// at or after that later one's place, so every entry ends up just in front of the same
// original record it would find alone; entries sharing that place stand in descending
// key order, the later of equals first. A higher key never finds a later place than a
// lower one, so the entries in that descending order meet their places in file order.
#include "book/macro_insertion.h"

#include <algorithm>

#include "book/entry_keys.h"
#include "platform/scratch_names.h"

namespace lw {

std::string RecordsWithEntriesInOrder(const Book& book, std::string_view records,
                                      const std::vector<EntryRecord>& entries) {
  std::string added;
  added.reserve(entries.size() * EntryRecord::kSize);
  for (const EntryRecord& entry : entries) {
    AppendEntry(added, entry.entryDate, entry.categoryCode, entry.amount, entry.note);
  }
  return RecordsWithRecordsInOrder(book, records, added);
}

std::string RecordsWithRecordsInOrder(const Book& book, std::string_view records,
                                      std::string_view added) {
  constexpr std::size_t kSize = EntryRecord::kSize;
  const std::size_t n = records.size() / kSize;
  const std::size_t m = added.size() / kSize;
  std::vector<double> runningMinimum = RecordSortKeys(book, records);
  for (std::size_t i = 1; i < n; ++i) {
    runningMinimum[i] = std::min(runningMinimum[i], runningMinimum[i - 1]);
  }
  // The later of equal keys first: the stable order of the keys taken from the last.
  std::vector<double> keys = RecordSortKeys(book, added);
  std::reverse(keys.begin(), keys.end());
  const std::vector<std::size_t> order = OrderByKey(keys);

  std::string out;
  out.reserve((n + m) * kSize);
  auto copy = [&out](std::string_view from, std::size_t first, std::size_t count) {
    out.append(from.data() + first * kSize, count * kSize);
  };
  std::size_t before = 0;  // the original record the next entry stands in front of
  std::size_t copied = 0;
  for (const std::size_t reversed : order) {
    const double key = keys[reversed];
    const std::size_t j = m - 1 - reversed;
    while (before < n && runningMinimum[before] > key) ++before;
    copy(records, copied, before - copied);
    copied = before;
    copy(added, j, 1);
  }
  copy(records, copied, n - copied);
  return out;
}

std::string RecordsWithEntryInPlace(const Book& book, std::string records, const EntryRecord& entry,
                                    const std::function<void()>& working) {
  const double key = EntrySortKey(book, entry);
  const int n = static_cast<int>(records.size() / EntryRecord::kSize);
  int place = n + 1;
  for (int i = 1; i <= n; ++i) {
    working();
    if (RecordSortKey(book, records, i) <= key) {
      place = i;
      break;
    }
  }
  for (int j = place + 1; j <= n; ++j) working();
  records.insert(static_cast<std::size_t>(place - 1) * EntryRecord::kSize, EncodeEntry(entry));
  return records;
}

void InsertEntriesInOrder(Book& book, const std::vector<EntryRecord>& entries) {
  book.files.CheckWritable(book.year.Entries());
  const std::string records = ReadRecords(book, book.year.Entries(), EntryRecord::kSize);
  book.files.ReplaceContents(book.year.Entries(), scratch_names::kInsert,
                             RecordsWithEntriesInOrder(book, records, entries));
}

}  // namespace lw
