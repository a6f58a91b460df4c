// The start of a category register on a maximal year: the copy of one category's entries,
// its count and total and the first page, left again with Esc; beside its floor.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "book/records.h"
#include "maximal_year.h"
#include "plain_files.h"
#include "plain_records.h"
#include "plain_screen.h"
#include "screens/categories/category_register.h"

namespace lw {
namespace {

void BM_CategoryRegisterStart(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  const CategoryRecord category =
      DecodeCategory(year.CategoryBytes().substr(0, CategoryRecord::kSize));
  for (auto _ : state) {
    year.console.PushKey(keys::kEsc);
    ShowCategoryRegister(year.session, category.name, category.code);
  }
  // A register that found no entries or left its copy behind measured the wrong thing.
  if (year.console.Text(3, 31, 2) != category.code ||
      std::filesystem::exists(year.Directory() / "tempcont.$$$")) {
    state.SkipWithError("the register did not show its first page");
  }
}
BENCHMARK(BM_CategoryRegisterStart)->Arg(32767)->Unit(benchmark::kMillisecond);

// The floor: the year read, the category's entries copied to a new file and summed, the
// first page of them put in the cells, the copy removed.
void BM_PlainCategoryRegisterStart(benchmark::State& state) {
  constexpr int kPageRows = 20;
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  const std::string code = year.CategoryBytes().substr(0, 2);
  const std::string path = year.EntriesPath();
  const std::string copy = year.PlainScratchPath();
  PlainScreen screen;
  std::string matching;
  std::string line;
  for (auto _ : state) {
    const PlainBytes bytes = ReadPlainly(path);
    matching.clear();
    std::int64_t total = 0;
    for (std::size_t at = 0; at + kPlainEntrySize <= bytes.size; at += kPlainEntrySize) {
      const char* record = bytes.data.get() + at;
      if (std::memcmp(record + kPlainCodeOffset, code.data(), 2) == 0) {
        matching.append(record, kPlainEntrySize);
        total += PlainAmount(record);
      }
    }
    if (!WriteNewPlainly(copy, matching)) {
      state.SkipWithError("the plain copy failed");
      break;
    }
    screen.Clear(1);
    for (int k = 0; k < kPageRows && (k + 1) * kPlainEntrySize <= matching.size(); ++k) {
      const char* record = matching.data() + static_cast<std::size_t>(k) * kPlainEntrySize;
      line.assign(record, 8);
      line += ' ';
      AppendPlainAmount(line, PlainAmount(record));
      line += ' ';
      line.append(record + kPlainNoteOffset, kPlainNoteWidth);
      screen.Put(3 + k, 2, line, 3);
    }
    line = std::to_string(matching.size() / kPlainEntrySize) + " entries ";
    AppendPlainAmount(line, total);
    screen.Put(23, 2, line, 4);
    std::filesystem::remove(copy);
    benchmark::DoNotOptimize(screen.cells.data());
  }
}
BENCHMARK(BM_PlainCategoryRegisterStart)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
