// The main screen's full redraw on a maximal year beside its floor, and the plain read and
// sum of the same year file that the year's sum is measured against.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "book/money.h"
#include "book/records.h"
#include "maximal_year.h"
#include "plain_files.h"
#include "plain_records.h"
#include "plain_screen.h"
#include "screens/main/entry_lines.h"
#include "screens/main/main_screen.h"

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

// The floor of the redraw: the category file and the year read, the year's amounts
// summed, and the cells filled with the first categories, the first page of entries and
// the count and total.
void BM_PlainMainScreenRedraw(benchmark::State& state) {
  constexpr int kPageRows = 20;
  constexpr int kPanelRows = 18;
  constexpr std::size_t kCategorySize = 18;
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  const std::string entries = year.EntriesPath();
  const std::string categories = (year.Directory() / year.book.year.Categories()).string();
  PlainScreen screen;
  std::string line;
  for (auto _ : state) {
    screen.Clear(1);
    const PlainBytes panel = ReadPlainly(categories);
    for (int k = 0; k < kPanelRows && (k + 1) * kCategorySize <= panel.size; ++k) {
      screen.Put(3 + k, 63, {panel.data.get() + k * kCategorySize, kCategorySize}, 2);
    }
    const PlainBytes bytes = ReadPlainly(entries);
    const std::size_t n = bytes.size / kPlainEntrySize;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < n; ++i)
      total += PlainAmount(bytes.data.get() + i * kPlainEntrySize);
    for (int k = 0; k < kPageRows && static_cast<std::size_t>(k) < n; ++k) {
      const char* record = bytes.data.get() + static_cast<std::size_t>(k) * kPlainEntrySize;
      line.assign(record, 8);
      line += ' ';
      line.append(record + kPlainCodeOffset, 2);
      line += ' ';
      AppendPlainAmount(line, PlainAmount(record));
      line += ' ';
      line.append(record + kPlainNoteOffset, kPlainNoteWidth);
      screen.Put(2 + k, 2, line, 3);
    }
    line = std::to_string(n) + " entries ";
    AppendPlainAmount(line, total);
    screen.Put(23, 2, line, 4);
    benchmark::DoNotOptimize(screen.cells.data());
  }
}
BENCHMARK(BM_PlainMainScreenRedraw)->Arg(32767);

void BM_ReadAndSumYearFile(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  for (auto _ : state) {
    benchmark::DoNotOptimize(SumAmounts(year.session, year.session.book.year.Entries()));
  }
}
BENCHMARK(BM_ReadAndSumYearFile)->Arg(32767);

// The floor the two above are measured against: one read() of the whole file into one
// buffer and a sum of the raw amounts, with none of the program's layers.
void BM_PlainReadAndSum(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  const std::string path = (year.Directory() / year.session.book.year.Entries()).string();
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    struct stat st {};
    ::fstat(fd, &st);
    const auto size = static_cast<std::size_t>(st.st_size);
    const std::unique_ptr<char[]> buffer(new char[size]);
    std::size_t done = 0;
    while (done < size) {
      const ssize_t got = ::read(fd, buffer.get() + done, size - done);
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    std::int64_t total = 0;
    for (std::size_t at = 0; at + EntryRecord::kSize <= done; at += EntryRecord::kSize) {
      std::int64_t amount = 0;
      std::memcpy(&amount, buffer.get() + at + 10, sizeof amount);
      total += amount;
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_PlainReadAndSum)->Arg(32767);

}  // namespace
}  // namespace lw
