// The sort of a shuffled maximal year, the file written back shuffled before every run.
#include <benchmark/benchmark.h>

#include "maximal_year.h"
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

}  // namespace
}  // namespace lw
