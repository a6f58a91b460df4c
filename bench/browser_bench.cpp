// The text file browser loading a long text file: one read, the lines split and the work
// file written, the first page shown, then Esc; beside its floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "maximal_year.h"
#include "plain_files.h"
#include "plain_screen.h"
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

// The floor: the file read, its lines after the title cut or padded to 80 bytes into a new
// work file, the first page put in the cells, the work file removed.
void BM_PlainBrowserLoad(benchmark::State& state) {
  constexpr std::size_t kLineWidth = 80;
  constexpr int kPageRows = 22;
  MaximalYear year({.entries = 1, .categories = 1});
  const std::string path = (year.Directory() / year.session.book.year.Notes()).string();
  {
    std::ofstream out(path, std::ios::binary);
    out << ReportLikeText(static_cast<int>(state.range(0)));
  }
  const std::string work = (year.Directory() / "plain.$$$").string();
  PlainScreen screen;
  std::string records;
  for (auto _ : state) {
    const PlainBytes bytes = ReadPlainly(path);
    const std::string_view text = bytes.View();
    records.clear();
    std::size_t at = text.find('\n') + 1;
    while (at < text.size()) {
      std::size_t end = std::min(text.find('\n', at), text.size());
      const std::size_t next = end + 1;
      if (end > at && text[end - 1] == '\r') --end;
      const std::size_t length = std::min(end - at, kLineWidth);
      records.append(text.data() + at, length).append(kLineWidth - length, ' ');
      at = next;
    }
    if (!WriteNewPlainly(work, records)) {
      state.SkipWithError("the plain work file failed");
      break;
    }
    screen.Clear(1);
    for (int k = 0; k < kPageRows && (k + 1) * kLineWidth <= records.size(); ++k) {
      screen.Put(2 + k, 0, {records.data() + static_cast<std::size_t>(k) * kLineWidth, kLineWidth},
                 3);
    }
    std::filesystem::remove(work);
    benchmark::DoNotOptimize(screen.cells.data());
  }
}
BENCHMARK(BM_PlainBrowserLoad)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
