// The ordered insertion of an entry into the middle of a maximal year and the deletion of
// one entry from it, the year file written back as generated before every run.
#include <benchmark/benchmark.h>

#include <string_view>

#include "book/records.h"
#include "maximal_year.h"
#include "screens/entries/edit_entry.h"
#include "screens/entries/entry_order.h"

namespace lw {
namespace {

void BM_InsertEntryInOrder(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  // An entry like the middle one lands in front of it.
  const std::size_t middle = static_cast<std::size_t>(state.range(0) / 2);
  EntryRecord entry = DecodeEntry(
      std::string_view(year.YearBytes()).substr(middle * EntryRecord::kSize, EntryRecord::kSize));
  entry.note = FitText("inserted", 40);
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    state.ResumeTiming();
    InsertEntryInOrder(year.session, entry);
  }
  if (year.files.CountRecords(year.session.book.year.Entries(), EntryRecord::kSize) !=
      state.range(0) + 1) {
    state.SkipWithError("the entry was not inserted");
  }
}
BENCHMARK(BM_InsertEntryInOrder)->Arg(32766)->Unit(benchmark::kMillisecond);

void BM_DeleteEntry(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  const int middle = static_cast<int>(state.range(0) / 2);
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    year.console.PushKey('y');
    state.ResumeTiming();
    DeleteEntry(year.session, middle);
  }
  if (year.files.CountRecords(year.session.book.year.Entries(), EntryRecord::kSize) !=
      state.range(0) - 1) {
    state.SkipWithError("the entry was not deleted");
  }
}
BENCHMARK(BM_DeleteEntry)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
