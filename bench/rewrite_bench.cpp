// The rewrite floor: the maximal year read and written whole to a flushed scratch file
// renamed over it, the least that a job reading the year and writing a file of its size
// does. The report, the export and the browser's load are held to it besides their own
// floors.
#include <benchmark/benchmark.h>

#include <string>

#include "maximal_year.h"
#include "plain_files.h"

namespace lw {
namespace {

void BM_PlainYearRewrite(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  const std::string path = year.EntriesPath();
  const std::string scratch = year.PlainScratchPath();
  for (auto _ : state) {
    const PlainBytes bytes = ReadPlainly(path);
    if (bytes.size == 0 || !ReplacePlainly(path, scratch, bytes.View())) {
      state.SkipWithError("the plain rewrite failed");
      break;
    }
  }
}
BENCHMARK(BM_PlainYearRewrite)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
