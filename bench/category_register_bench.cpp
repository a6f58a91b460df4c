// The start of a category register on a maximal year: the copy of one category's entries,
// its count and total and the first page, left again with Esc.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "book/records.h"
#include "maximal_year.h"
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

}  // namespace
}  // namespace lw
