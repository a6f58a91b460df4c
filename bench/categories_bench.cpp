// Removing and recoding the entries of one category of a maximal year, the year file
// written back as generated before every run, each beside its floor.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "book/records.h"
#include "maximal_year.h"
#include "plain_files.h"
#include "plain_records.h"
#include "screens/categories/category_recode.h"

namespace lw {
namespace {

// The first generated category: about one entry in a hundred, spread over the year.
const std::string kCode = "AA";
// The width of 16 is what an 18-byte category record has left after its two-byte code.
const std::string kName = FitText("Category 1", 16);

// The removal shrinks the year file, so the file is put back before each run; otherwise the second
// run would find no entry of the code left to take out. Writing it back happens with the timer
// paused and does not count.
void BM_RemoveCategoryEntries(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    state.ResumeTiming();
    RemoveCategoryEntries(year.session, kName, kCode);
  }
  // The file still holds the result of the last run, so one count after the loop is enough. A
  // count equal to the generated number means the benchmark timed a search that removed nothing.
  if (year.files.CountRecords(year.session.book.year.Entries(), EntryRecord::kSize) >=
      state.range(0)) {
    state.SkipWithError("no entry was removed");
  }
}
BENCHMARK(BM_RemoveCategoryEntries)->Arg(32767)->Unit(benchmark::kMillisecond);

// The year's files read, the entries of one code left out or given another, and the
// changed files put in place plainly.
class PlainCategoryYear {
 public:
  // Copies just the three paths. Each call reads the files anew, so it sees what WriteFiles() put
  // back in between.
  explicit PlainCategoryYear(const MaximalYear& year)
      : entries_(year.EntriesPath()),
        categories_((year.Directory() / year.book.year.Categories()).string()),
        scratch_(year.PlainScratchPath()) {}

  // Builds the new file from the records whose code differs, in their old order. Reserving the old
  // size, the most that can be kept, spares any regrowth while appending. A tail shorter than one
  // record is dropped. The code must have at least two bytes, as the comparison reads two.
  bool Remove(const std::string& code) const {
    const PlainBytes bytes = ReadPlainly(entries_);
    std::string kept;
    kept.reserve(bytes.size);
    for (std::size_t at = 0; at + kPlainEntrySize <= bytes.size; at += kPlainEntrySize) {
      const char* record = bytes.data.get() + at;
      if (std::memcmp(record + kPlainCodeOffset, code.data(), 2) != 0) {
        kept.append(record, kPlainEntrySize);
      }
    }
    return ReplacePlainly(entries_, scratch_, kept);
  }

  // The entries go first, and the category file is touched only if they were put in place, so a
  // failed first replacement leaves the category as it was.
  bool Recode(const std::string& code, const std::string& newCode) const {
    return RecodeFile(entries_, kPlainEntrySize, kPlainCodeOffset, code, newCode) &&
           RecodeFile(categories_, kCategorySize, 0, code, newCode);
  }

 private:
  static constexpr std::size_t kCategorySize = 18;

  // Overwrites the code inside the buffer just read. Two bytes replace two, so no record moves and
  // the same buffer goes back out, short tail included. For the category file, with size 18 and
  // offset 0, the codes looked at are at bytes 0, 18, 36 and so on. The file is replaced even when
  // no code matched.
  bool RecodeFile(const std::string& path, std::size_t size, std::size_t offset,
                  const std::string& code, const std::string& newCode) const {
    const PlainBytes bytes = ReadPlainly(path);
    for (std::size_t at = 0; at + size <= bytes.size; at += size) {
      char* field = bytes.data.get() + at + offset;
      if (std::memcmp(field, code.data(), 2) == 0) std::memcpy(field, newCode.data(), 2);
    }
    return ReplacePlainly(path, scratch_, bytes.View());
  }

  std::string entries_;
  std::string categories_;
  // Shared by both replacements of a recode, which therefore run one after the other.
  std::string scratch_;
};

void BM_PlainRemoveCategoryEntries(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  const PlainCategoryYear plain(year);
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    state.ResumeTiming();
    // SkipWithError() does not leave the loop by itself, so the break has to follow it.
    if (!plain.Remove(kCode)) {
      state.SkipWithError("the plain replacement failed");
      break;
    }
  }
  if (year.files.CountRecords(year.session.book.year.Entries(), EntryRecord::kSize) >=
      state.range(0)) {
    state.SkipWithError("no entry was removed");
  }
}
BENCHMARK(BM_PlainRemoveCategoryEntries)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_RecodeEntries(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    state.ResumeTiming();
    // The same name is passed as old and new, so only the code changes.
    RecodeEntries(year.session, kName, kCode, kName, "ZZ");
  }
  // Recoding keeps the number of records, so a count could not show it; the bytes are compared
  // with the generated year instead.
  if (year.files.ReadWhole(year.session.book.year.Entries()) == year.YearBytes()) {
    state.SkipWithError("no entry was recoded");
  }
}
BENCHMARK(BM_RecodeEntries)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_PlainRecodeEntries(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  const PlainCategoryYear plain(year);
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    state.ResumeTiming();
    if (!plain.Recode(kCode, "ZZ")) {
      state.SkipWithError("the plain replacement failed");
      break;
    }
  }
  if (year.files.ReadWhole(year.session.book.year.Entries()) == year.YearBytes()) {
    state.SkipWithError("no entry was recoded");
  }
}
BENCHMARK(BM_PlainRecodeEntries)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
