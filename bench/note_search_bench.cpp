// The note search's walk through a maximal year for a text no note holds, beside its
// floor.
#include <benchmark/benchmark.h>

#include <string>

#include "maximal_year.h"
#include "plain_files.h"
#include "plain_records.h"
#include "platform/keys.h"
#include "screens/reports/note_search.h"

namespace lw {
namespace {

void BM_NoteSearch(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  year.session.lastSearchText = "ZQX";
  for (auto _ : state) {
    // Enter takes the kept text; the walk then reads no key.
    year.console.PushKey(keys::kEnter);
    NoteSearch(year.session, year.session.book.year.Entries());
  }
  if (year.console.Bells() != 0) state.SkipWithError("the walk found a hit");
}
BENCHMARK(BM_NoteSearch)->Arg(32767)->Unit(benchmark::kMillisecond);

// The floor: the year read and every note searched for the upper-case text at the start
// or the second character of a word, ignoring case.
void BM_PlainNoteSearch(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  const std::string path = (year.Directory() / year.session.book.year.Entries()).string();
  const std::string text = "ZQX";
  std::size_t hits = 0;
  for (auto _ : state) {
    const PlainBytes bytes = ReadPlainly(path);
    for (std::size_t at = 0; at + kPlainEntrySize <= bytes.size; at += kPlainEntrySize) {
      const char* note = bytes.data.get() + at + kPlainNoteOffset;
      for (std::size_t i = 0; i + text.size() <= kPlainNoteWidth; ++i) {
        if ((note[i] & ~0x20) != text[0]) continue;
        if (i > 1 && note[i - 1] != ' ' && note[i - 2] != ' ') continue;
        std::size_t k = 1;
        while (k < text.size() && (note[i + k] & ~0x20) == text[k]) ++k;
        if (k == text.size()) {
          ++hits;
          break;
        }
      }
    }
  }
  if (hits != 0) state.SkipWithError("the plain walk found a hit");
}
BENCHMARK(BM_PlainNoteSearch)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
