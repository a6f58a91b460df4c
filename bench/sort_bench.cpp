// The sort of a shuffled maximal year, the file written back shuffled before every run,
// beside its floor.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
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

// The floor: the year read, its records put in date order, newest first, by a stable
// radix sort of their date keys, and the sorted year put in place plainly.
void BM_PlainSortEntries(benchmark::State& state) {
  constexpr int kDigitBits = 11;
  constexpr std::uint32_t kBuckets = 1U << kDigitBits;
  MaximalYear year({.entries = static_cast<int>(state.range(0)), .shuffled = true});
  const std::string path = year.EntriesPath();
  const std::string scratch = year.PlainScratchPath();
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    state.ResumeTiming();
    const PlainBytes bytes = ReadPlainly(path);
    const std::size_t n = bytes.size / kPlainEntrySize;
    // Newest first: the complements of the keys in ascending order, stably, so that the
    // records of one day keep their order.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> keys(n);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> moved(n);
    for (std::size_t i = 0; i < n; ++i) {
      keys[i] = {~static_cast<std::uint32_t>(PlainDateKey(bytes.data.get() + i * kPlainEntrySize)),
                 static_cast<std::uint32_t>(i)};
    }
    for (int shift = 0; shift < 32; shift += kDigitBits) {
      std::array<std::uint32_t, kBuckets + 1> start{};
      for (const auto& key : keys) ++start[((key.first >> shift) & (kBuckets - 1)) + 1];
      for (std::uint32_t b = 1; b <= kBuckets; ++b) start[b] += start[b - 1];
      for (const auto& key : keys) moved[start[(key.first >> shift) & (kBuckets - 1)]++] = key;
      keys.swap(moved);
    }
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
