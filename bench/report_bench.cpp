// The cash-flow report of a maximal year: all categories, months 1 to 12, the full form,
// written to the report file; a stand-in takes the browser's place. Beside it its floor.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "maximal_year.h"
#include "plain_cashflow.h"
#include "plain_files.h"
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

// The floor: the category file and the year read, the full report made plainly and
// written to a new file, which goes away once it was "shown".
void BM_PlainCashflowReport(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  const std::string entries = year.EntriesPath();
  const std::string categories = (year.Directory() / year.book.year.Categories()).string();
  const std::string report = (year.Directory() / "plain.rpt").string();
  std::size_t reportBytes = 0;
  for (auto _ : state) {
    const PlainBytes selection = ReadPlainly(categories);
    const PlainBytes records = ReadPlainly(entries);
    const std::string text = PlainCashflowText(selection.View(), records.View(), true);
    if (!WriteNewPlainly(report, text)) {
      state.SkipWithError("the plain report failed");
      break;
    }
    reportBytes = std::filesystem::file_size(report);
    std::filesystem::remove(report);
  }
  state.counters["report_bytes"] = static_cast<double>(reportBytes);
}
BENCHMARK(BM_PlainCashflowReport)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
