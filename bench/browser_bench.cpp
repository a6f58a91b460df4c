// The text file browser loading a long text file: one read, the lines split and the work
// file written, the first page shown, then Esc.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "maximal_year.h"
#include "screens/tools/text_browser.h"

namespace lw {
namespace {

// Lines of the shape of a full report: dates, categories, amounts and notes.
std::string ReportLikeText(int lines) {
  std::string text = "2026 Ledgerwick note file for: Benchmark\r\n";
  for (int k = 1; k < lines; ++k) {
    text += "  12-" + std::to_string(10 + k % 18) + "-26  FD  Food and groceries   " +
            std::to_string(k % 1000) + ".25  note number " + std::to_string(k) + "\r\n";
  }
  return text;
}

void BM_BrowserLoad(benchmark::State& state) {
  MaximalYear year({.entries = 1, .categories = 1});
  const std::string name = year.session.book.year.Notes();
  {
    std::ofstream out(year.Directory() / name, std::ios::binary);
    out << ReportLikeText(static_cast<int>(state.range(0)));
  }
  for (auto _ : state) {
    year.console.PushKey(keys::kEsc);
    std::string fileName = name;
    BrowseTextFile(year.session, fileName, 22);
    benchmark::DoNotOptimize(fileName);
  }
}
BENCHMARK(BM_BrowserLoad)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
