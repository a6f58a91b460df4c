// The cash-flow report of a maximal year: all categories, months 1 to 12, the full form,
// written to the report file; a stand-in takes the browser's place.
#include <benchmark/benchmark.h>

#include "maximal_year.h"
#include "platform/scratch_names.h"
#include "screens/reports/cashflow_report.h"

namespace lw {
namespace {

void BM_CashflowReport(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  Session& session = year.session;
  std::uintmax_t reportBytes = 0;
  session.screens.browseTextFile = [&](Session& s, const std::string& name, int) {
    reportBytes = s.book.files.Length(name);
  };
  for (auto _ : state) {
    year.console.PushKey('N');  // no note
    CashflowReport(session, session.book.year.Categories(), "01", "12", "F",
                   std::string(scratch_names::kReport));
    benchmark::DoNotOptimize(reportBytes);
  }
  state.counters["report_bytes"] = static_cast<double>(reportBytes);
}
BENCHMARK(BM_CashflowReport)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
