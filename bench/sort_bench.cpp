// The sort of a shuffled maximal year, the file written back shuffled before every run,
// beside its floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "maximal_year.h"
#include "plain_files.h"
#include "plain_records.h"
#include "screens/entries/sort_entries.h"

namespace lw {
namespace {

void BM_SortEntries(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0)), .shuffled = true});
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    state.ResumeTiming();
    SortEntries(year.session);
  }
}
BENCHMARK(BM_SortEntries)->Arg(32767)->Unit(benchmark::kMillisecond);

// The floor: the year read, a stable sort of its records by date key, newest first, and
// the sorted year put in place plainly.
void BM_PlainSortEntries(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0)), .shuffled = true});
  const std::string path = (year.Directory() / year.book.year.Entries()).string();
  const std::string scratch = (year.Directory() / "plain.$$$").string();
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    state.ResumeTiming();
    const PlainBytes bytes = ReadPlainly(path);
    const std::size_t n = bytes.size / kPlainEntrySize;
    std::vector<std::pair<int, std::size_t>> keys(n);
    for (std::size_t i = 0; i < n; ++i) {
      keys[i] = {-PlainDateKey(bytes.data.get() + i * kPlainEntrySize), i};
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string sorted;
    sorted.reserve(bytes.size);
    for (const auto& key : keys) {
      sorted.append(bytes.data.get() + key.second * kPlainEntrySize, kPlainEntrySize);
    }
    if (!ReplacePlainly(path, scratch, sorted)) {
      state.SkipWithError("the plain replacement failed");
      break;
    }
  }
  const PlainBytes result = ReadPlainly(path);
  for (std::size_t at = kPlainEntrySize; at + kPlainEntrySize <= result.size;
       at += kPlainEntrySize) {
    if (PlainDateKey(result.data.get() + at) >
        PlainDateKey(result.data.get() + at - kPlainEntrySize)) {
      state.SkipWithError("the plain sort left the year out of order");
      break;
    }
  }
}
BENCHMARK(BM_PlainSortEntries)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
