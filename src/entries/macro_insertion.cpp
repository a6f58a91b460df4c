// The ordered insertion of a whole macro, worked out in memory and written once.
//
// One insertion puts an entry in front of the first record whose key is not above its
// own, that is in front of the first record where the running minimum of the keys falls
// to its key or below. An entry inserted earlier with a key at or below a later one's sits
// at or after that later one's place, so every entry ends up just in front of the same
// original record it would find alone; entries sharing that place stand in descending
// key order, the later of equals first.
#include "entries/macro_insertion.h"

#include <algorithm>

#include "entries/entry_order.h"
#include "platform/scratch_names.h"

namespace lw {

std::string RecordsWithEntriesInOrder(const Session& session, std::string_view records,
                                      const std::vector<EntryRecord>& entries) {
  const int n = static_cast<int>(records.size() / EntryRecord::kSize);
  std::vector<double> runningMinimum(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    const double key = RecordSortKey(session, records, i);
    runningMinimum[static_cast<std::size_t>(i - 1)] =
        i == 1 ? key : std::min(key, runningMinimum[static_cast<std::size_t>(i - 2)]);
  }

  struct Placed {
    std::size_t before;  // the original record (from 0) it stands in front of; n: the end
    double key;
    std::size_t index;
  };
  std::vector<Placed> placed;
  placed.reserve(entries.size());
  for (std::size_t j = 0; j < entries.size(); ++j) {
    const double key = EntrySortKey(session, entries[j]);
    const auto at = std::partition_point(runningMinimum.begin(), runningMinimum.end(),
                                         [key](double minimum) { return minimum > key; });
    placed.push_back({static_cast<std::size_t>(at - runningMinimum.begin()), key, j});
  }
  std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    if (a.before != b.before) return a.before < b.before;
    if (a.key != b.key) return a.key > b.key;
    return a.index > b.index;
  });

  std::string out;
  out.reserve(records.size() + entries.size() * EntryRecord::kSize);
  std::size_t copied = 0;
  for (const Placed& p : placed) {
    out.append(
        records.substr(copied * EntryRecord::kSize, (p.before - copied) * EntryRecord::kSize));
    copied = p.before;
    out += EncodeEntry(entries[p.index]);
  }
  out.append(records.substr(copied * EntryRecord::kSize,
                            (static_cast<std::size_t>(n) - copied) * EntryRecord::kSize));
  return out;
}

void InsertEntriesInOrder(Session& session, const std::vector<EntryRecord>& entries) {
  session.files.CheckWritable(session.dataFileName);
  const std::string records = ReadRecords(session, session.dataFileName, EntryRecord::kSize);
  session.files.ReplaceContents(session.dataFileName, scratch_names::kInsert,
                                RecordsWithEntriesInOrder(session, records, entries));
}

}  // namespace lw
