// The main screen's full redraw on a maximal year, beside the plain read and sum of the
// same year file that it is measured against.
#include <benchmark/benchmark.h>

#include "core/main_screen.h"
#include "core/money.h"
#include "core/records.h"
#include "maximal_year.h"

namespace lw {
namespace {

void BM_MainScreenRedraw(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  MainPage page;
  for (auto _ : state) {
    DrawMainScreen(year.session, page);
    benchmark::DoNotOptimize(page.total);
  }
}
BENCHMARK(BM_MainScreenRedraw)->Arg(32767);

void BM_ReadAndSumYearFile(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  for (auto _ : state) {
    const std::string bytes = year.files.ReadWhole(year.session.dataFileName);
    Money total;
    for (std::size_t at = 0; at + EntryRecord::kSize <= bytes.size(); at += EntryRecord::kSize) {
      total = AddMoney(total, EntryAmountAt(bytes, at));
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_ReadAndSumYearFile)->Arg(32767);

}  // namespace
}  // namespace lw
