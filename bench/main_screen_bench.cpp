// The main screen's full redraw on a maximal year, beside the plain read and sum of the
// same year file that it is measured against.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "book/money.h"
#include "book/records.h"
#include "maximal_year.h"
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
