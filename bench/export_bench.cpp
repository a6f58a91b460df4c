// The delimited export of a maximal year: all categories, months 1 to 12, to a new file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "maximal_year.h"
#include "platform/keys.h"
#include "screens/reports/delimited_export.h"

namespace lw {
namespace {

void BM_DelimitedExport(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  Session& session = year.session;
  session.lastExportName = "export.csv";
  const std::filesystem::path output = year.Directory() / session.lastExportName;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(output);
    state.ResumeTiming();
    year.console.PushKeys({keys::kEnter, ' '});  // the remembered name; the closing box
    DelimitedExport(session, session.book.year.Categories(), "01", "12");
  }
  state.counters["export_bytes"] = static_cast<double>(std::filesystem::file_size(output));
}
BENCHMARK(BM_DelimitedExport)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
