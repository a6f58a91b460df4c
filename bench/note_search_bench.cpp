// The note search's walk through a maximal year for a text no note holds.
#include <benchmark/benchmark.h>

#include "maximal_year.h"
#include "platform/keys.h"
#include "screens/reports/note_search.h"

namespace lw {
namespace {

void BM_NoteSearch(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  year.session.lastSearchText = "ZQX";
  for (auto _ : state) {
    // Enter takes the kept text; the walk then reads no key.
    year.console.PushKey(keys::kEnter);
    NoteSearch(year.session, year.session.book.year.Entries());
  }
  if (year.console.Bells() != 0) state.SkipWithError("the walk found a hit");
}
BENCHMARK(BM_NoteSearch)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
