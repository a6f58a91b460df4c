// The sort of the year file: newest first, equal keys in their old order, written to a
// scratch file that takes the year file's place in one step.
#include "entries/sort_entries.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

std::vector<double> ReadSortKeys(const Session& session, std::string_view records, int n) {
  std::vector<double> sortKeys(static_cast<std::size_t>(n));
  for (int k = 1; k <= n; ++k)
    sortKeys[static_cast<std::size_t>(k - 1)] = RecordSortKey(session, records, k);
  return sortKeys;
}

// Record positions from 0 in descending key order; equal keys keep their order, as the
// neighbour exchanges of a bubble sort never swap them. Keys are whole numbers of at most
// twelve digits (below 2^40), so a stable radix sort of three 14-bit digits orders them,
// several times faster than a comparison sort on a full year.
std::vector<std::size_t> OrderByKey(const std::vector<double>& sortKeys) {
  constexpr int kDigitBits = 14;
  constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
  constexpr std::uint64_t kTop = (std::uint64_t{1} << (3 * kDigitBits)) - 1;
  // Descending order is ascending order of the complement.
  std::vector<std::uint64_t> rank(sortKeys.size());
  for (std::size_t i = 0; i < rank.size(); ++i) {
    rank[i] = kTop - static_cast<std::uint64_t>(sortKeys[i]);
  }
  std::vector<std::size_t> order(sortKeys.size());
  std::vector<std::size_t> next(sortKeys.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::vector<std::size_t> start(kBuckets);
  for (int pass = 0; pass < 3; ++pass) {
    const int shift = pass * kDigitBits;
    const auto digit = [&](std::size_t at) { return (rank[at] >> shift) & (kBuckets - 1); };
    std::fill(start.begin(), start.end(), 0);
    for (const std::size_t at : order) ++start[digit(at)];
    std::size_t sum = 0;
    for (std::size_t& bucket : start) sum += std::exchange(bucket, sum);
    for (const std::size_t at : order) next[start[digit(at)]++] = at;
    order.swap(next);
  }
  return order;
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
  const int n = RecordCount(session, session.dataFileName, EntryRecord::kSize);
  if (n > 0 && EscapeRequested(session)) return false;
  if (n < 2) return true;
  ShowPhase(session, n, 0);
  // Bytes past the counted records stay behind the sorted ones.
  std::string tail;
  const std::string records = ReadRecords(session, session.dataFileName, EntryRecord::kSize, tail);
  const std::vector<double> sortKeys = ReadSortKeys(session, records, n);
  ShowPhase(session, n, 1);
  if (EscapeRequested(session)) return false;

  const bool inOrder = std::is_sorted(sortKeys.begin(), sortKeys.end(), std::greater<>());
  const std::vector<std::size_t> order =
      inOrder ? std::vector<std::size_t>() : OrderByKey(sortKeys);
  ShowPhase(session, n, 2);
  if (EscapeRequested(session)) return false;

  if (!inOrder) {
    session.files.ReplaceContents(session.dataFileName, scratch_names::kSort,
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
