// The ordered insertion of many entries, worked out in memory and written once.
//
// One insertion puts an entry in front of the first record whose key is not above its
// own, that is in front of the first record where the running minimum of the keys falls
// to its key or below. An entry inserted earlier with a key at or below a later one's sits
// at or after that later one's place, so every entry ends up just in front of the same
// original record it would find alone; entries sharing that place stand in descending
// key order, the later of equals first. A higher key never finds a later place than a
// lower one, so the entries in that descending order meet their places in file order.
#include "entries/macro_insertion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "entries/entry_order.h"
#include "platform/scratch_names.h"

namespace lw {

namespace {

// Highest first. A radix sort of eleven bits at a time: a statement brings thousands of
// entries in no order, where a comparison sort spends most of its time in branches that
// go either way.
void SortDescending(std::vector<std::uint64_t>& values) {
  constexpr int kBits = 11;
  constexpr std::uint64_t kMask = (1u << kBits) - 1;
  std::vector<std::uint64_t> sorted(values.size());
  for (int shift = 0; shift < 64; shift += kBits) {
    std::array<std::size_t, (1u << kBits) + 1> starts{};
    for (const std::uint64_t value : values) ++starts[kMask - (value >> shift & kMask) + 1];
    for (std::size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
    for (const std::uint64_t value : values) sorted[starts[kMask - (value >> shift & kMask)]++] = value;
    values.swap(sorted);
  }
}

}  // namespace

std::string RecordsWithEntriesInOrder(const Session& session, std::string_view records,
                                      const std::vector<EntryRecord>& entries) {
  std::string added;
  added.reserve(entries.size() * EntryRecord::kSize);
  for (const EntryRecord& entry : entries) {
    AppendEntry(added, entry.entryDate, entry.categoryCode, entry.amount, entry.note);
  }
  return RecordsWithRecordsInOrder(session, records, added);
}

std::string RecordsWithRecordsInOrder(const Session& session, std::string_view records,
                                      std::string_view added) {
  constexpr std::size_t kSize = EntryRecord::kSize;
  const std::size_t n = records.size() / kSize;
  const std::size_t m = added.size() / kSize;
  std::vector<double> runningMinimum(n);
  double minimum = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < n; ++i) {
    minimum = std::min(minimum, RecordSortKey(session, records, static_cast<int>(i + 1)));
    runningMinimum[i] = minimum;
  }

  // A key is a whole number of at most twelve digits, below 2^40, so the key and the
  // entry's place share one number that sorts them both, the later of equals first.
  constexpr int kPlaceBits = 24;
  static_assert(kMaxRecords < (1 << kPlaceBits));
  std::vector<std::uint64_t> order(m);
  for (std::size_t j = 0; j < m; ++j) {
    const auto key = static_cast<std::uint64_t>(RecordSortKey(session, added, static_cast<int>(j + 1)));
    order[j] = key << kPlaceBits | j;
  }
  SortDescending(order);

  std::string out;
  out.reserve((n + m) * kSize);
  auto copy = [&out](std::string_view from, std::size_t first, std::size_t count) {
    out.append(from.data() + first * kSize, count * kSize);
  };
  std::size_t before = 0;  // the original record the next entry stands in front of
  std::size_t copied = 0;
  for (const std::uint64_t packed : order) {
    const auto key = static_cast<double>(packed >> kPlaceBits);
    const std::size_t j = packed & ((1u << kPlaceBits) - 1);
    while (before < n && runningMinimum[before] > key) ++before;
    copy(records, copied, before - copied);
    copied = before;
    copy(added, j, 1);
  }
  copy(records, copied, n - copied);
  return out;
}

void InsertEntriesInOrder(Session& session, const std::vector<EntryRecord>& entries) {
  session.files.CheckWritable(session.dataFileName);
  const std::string records = ReadRecords(session, session.dataFileName, EntryRecord::kSize);
  session.files.ReplaceContents(session.dataFileName, scratch_names::kInsert,
                                RecordsWithEntriesInOrder(session, records, entries));
}

}  // namespace lw
