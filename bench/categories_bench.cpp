// Removing and recoding the entries of one category of a maximal year, the year file
// written back as generated before every run.
#include <benchmark/benchmark.h>

#include <string>

#include "book/records.h"
#include "maximal_year.h"
#include "screens/categories/category_recode.h"

namespace lw {
namespace {

// The first generated category: about one entry in a hundred, spread over the year.
const std::string kCode = "AA";
const std::string kName = FitText("Category 1", 16);

void BM_RemoveCategoryEntries(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    state.ResumeTiming();
    RemoveCategoryEntries(year.session, kName, kCode);
  }
  if (year.files.CountRecords(year.session.book.year.Entries(), EntryRecord::kSize) >=
      state.range(0)) {
    state.SkipWithError("no entry was removed");
  }
}
BENCHMARK(BM_RemoveCategoryEntries)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_RecodeEntries(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    state.ResumeTiming();
    RecodeEntries(year.session, kName, kCode, kName, "ZZ");
  }
  if (year.files.ReadWhole(year.session.book.year.Entries()) == year.YearBytes()) {
    state.SkipWithError("no entry was recoded");
  }
}
BENCHMARK(BM_RecodeEntries)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
