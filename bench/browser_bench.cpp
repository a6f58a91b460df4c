// The text file browser loading a long text file: the file mapped, the lines split and
// the work file written, the first page shown, then Esc; beside its floor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "maximal_year.h"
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

// Writes the bytes to `fd` whole; false on any failure.
bool WriteAllPlainly(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(fd, bytes.data(), bytes.size());
    if (done <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
  return true;
}

// The floor: the file mapped, its lines after the title cut or padded to 80 bytes into a
// buffer that goes to a new work file whenever it is full, the first page put in the cells
// as it is made, the work file removed.
void BM_PlainBrowserLoad(benchmark::State& state) {
  constexpr std::size_t kLineWidth = 80;
  constexpr std::size_t kBufferBytes = 1024 * kLineWidth;
  constexpr int kPageRows = 22;
  MaximalYear year({.entries = 1, .categories = 1});
  const std::string path = (year.Directory() / year.session.book.year.Notes()).string();
  {
    std::ofstream out(path, std::ios::binary);
    out << ReportLikeText(static_cast<int>(state.range(0)));
  }
  const std::string work = year.PlainScratchPath();
  PlainScreen screen;
  std::string records(kBufferBytes + kLineWidth, ' ');
  const std::string blanks(kLineWidth, ' ');
  for (auto _ : state) {
    const int in = ::open(path.c_str(), O_RDONLY);
    struct stat st {};
    if (in < 0 || ::fstat(in, &st) != 0) {
      state.SkipWithError("the plain text file failed");
      break;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, in, 0);
    ::close(in);
    const int out = ::open(work.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (mapped == MAP_FAILED || out < 0) {
      state.SkipWithError("the plain work file failed");
      break;
    }
    const std::string_view text(static_cast<const char*>(mapped), size);
    screen.Clear(1);
    bool written = true;
    int row = 0;
    std::size_t used = 0;
    std::size_t at = text.find('\n') + 1;
    while (at < text.size()) {
      std::size_t end = std::min(text.find('\n', at), text.size());
      const std::size_t next = end + 1;
      if (end > at && text[end - 1] == '\r') --end;
      const std::size_t length = std::min(end - at, kLineWidth);
      char* const record = records.data() + used;
      // Copies of a fixed length are a few wide moves: 80 bytes of the text where the file
      // has them, then 80 blanks from the line's end, into the room past the record.
      if (text.size() - at >= kLineWidth) {
        std::memcpy(record, text.data() + at, kLineWidth);
      } else {
        std::memcpy(record, text.data() + at, length);
      }
      std::memcpy(record + length, blanks.data(), kLineWidth);
      if (row < kPageRows) screen.Put(2 + row++, 0, {record, kLineWidth}, 3);
      used += kLineWidth;
      if (used == kBufferBytes) {
        written = WriteAllPlainly(out, {records.data(), kBufferBytes}) && written;
        used = 0;
      }
      at = next;
    }
    written = WriteAllPlainly(out, {records.data(), used}) && written;
    ::munmap(mapped, size);
    if (::close(out) != 0 || !written) {
      state.SkipWithError("the plain work file failed");
      break;
    }
    ::unlink(work.c_str());
    benchmark::DoNotOptimize(screen.cells.data());
  }
}
BENCHMARK(BM_PlainBrowserLoad)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
