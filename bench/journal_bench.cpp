// The maximal year written as a journal for a general ledger tool. With the environment
// variable LEDGERWICK_BENCH_FOLDER set, the year files, a settings file and year.journal
// are also left in that folder, for timing whole processes on the same entries.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "maximal_year.h"
#include "year_journal.h"

namespace lw {
namespace {

void BM_WriteYearJournal(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  for (auto _ : state) {
    benchmark::DoNotOptimize(YearJournal(year.YearBytes(), year.CategoryBytes(), "2026"));
  }
  if (const char* folder = std::getenv("LEDGERWICK_BENCH_FOLDER"); folder != nullptr) {
    WriteLedgerFolder(folder, year.YearBytes(), year.CategoryBytes());
  }
}
BENCHMARK(BM_WriteYearJournal)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
