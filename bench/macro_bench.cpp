// A macro of 100 entries played into a year of 32,666, the year file written back as
// generated before every run; the console's pauses return at once.
#include <benchmark/benchmark.h>

#include <string>

#include "book/records.h"
#include "maximal_year.h"
#include "screens/entries/macro_play.h"

namespace lw {
namespace {

constexpr int kMacroEntries = 100;

std::string HundredEntryMacro() {
  std::string text = "' the month's recurring entries\r\n";
  for (int i = 0; i < kMacroEntries; ++i) {
    text += std::string{static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26)} + "\r\n";
    text += (i % 2 == 0 ? "-" : "") + std::to_string(10 + i) + ".50\r\n";
    text += "recurring " + std::to_string(i) + "\r\n";
  }
  return text;
}

void BM_PlayMacro(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  {
    RecordFile macro = year.files.CreateEmpty(year.Directory() / "standard.mcr", 1);
    macro.WriteRecords(1, HundredEntryMacro());
  }
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    // Today's date, then the go-ahead.
    year.console.PushKeys({keys::kEnter, keys::kEnter});
    state.ResumeTiming();
    PlayMacro(year.session, "standard.mcr");
  }
  if (year.files.CountRecords(year.session.book.year.Entries(), EntryRecord::kSize) !=
      state.range(0) + kMacroEntries) {
    state.SkipWithError("the macro's entries were not inserted");
  }
}
BENCHMARK(BM_PlayMacro)->Arg(32666)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
