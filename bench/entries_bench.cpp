// The ordered insertion of an entry into the middle of a maximal year and the deletion of
// one entry from it, the year file written back as generated before every run, each
// beside its floor: the year read, the record put in or left out, the year put in place
// plainly.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "book/records.h"
#include "maximal_year.h"
#include "plain_files.h"
#include "plain_records.h"
#include "screens/entries/edit_entry.h"
#include "screens/entries/entry_order.h"

namespace lw {
namespace {

// Each run starts from the generated year; without that the file would gain one entry per run and
// the check after the loop would fail.
void BM_InsertEntryInOrder(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  // An entry like the middle one lands in front of it.
  const std::size_t middle = static_cast<std::size_t>(state.range(0) / 2);
  // With 32766 entries, middle is 16383, counted from zero. Its date is kept, so the new entry
  // belongs in the middle of the file, and the search has to pass about half of the records.
  EntryRecord entry = DecodeEntry(
      std::string_view(year.YearBytes()).substr(middle * EntryRecord::kSize, EntryRecord::kSize));
  entry.note = FitText("inserted", 40);
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    state.ResumeTiming();
    InsertEntryInOrder(year.session, entry);
  }
  if (year.files.CountRecords(year.session.book.year.Entries(), EntryRecord::kSize) !=
      state.range(0) + 1) {
    state.SkipWithError("the entry was not inserted");
  }
}
// One entry fewer than in the deletion benchmarks, so that the year holds 32767 after the
// insertion.
BENCHMARK(BM_InsertEntryInOrder)->Arg(32766)->Unit(benchmark::kMillisecond);

void BM_PlainInsertEntryInOrder(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  const std::size_t middle = static_cast<std::size_t>(state.range(0) / 2);
  // The entry stays in its stored form, and its date key is taken once before the loop, so neither
  // encoding nor that key is part of the time measured.
  std::string entry = year.YearBytes().substr(middle * kPlainEntrySize, kPlainEntrySize);
  entry.replace(kPlainNoteOffset, kPlainNoteWidth, FitText("inserted", kPlainNoteWidth));
  const int key = PlainDateKey(entry.data());
  const std::string path = year.EntriesPath();
  const std::string scratch = year.PlainScratchPath();
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    state.ResumeTiming();
    const PlainBytes bytes = ReadPlainly(path);
    // In front of the first record not newer than it.
    std::size_t at = 0;
    // The year runs from newest to oldest. Equal keys end the scan too, so the entry goes before
    // all those of its own date: for the 15th among records of the 17th, 16th, 15th and 15th, it
    // stops after two records. If every record is newer, the scan runs to the end and the entry is
    // appended.
    while (at + kPlainEntrySize <= bytes.size && PlainDateKey(bytes.data.get() + at) > key) {
      at += kPlainEntrySize;
    }
    std::string changed;
    changed.reserve(bytes.size + kPlainEntrySize);
    // The reserved size is exactly the sum of the three pieces, so the buffer is allocated once.
    // The last piece is empty when the entry goes at the end.
    changed.append(bytes.data.get(), at)
        .append(entry)
        .append(bytes.data.get() + at, bytes.size - at);
    if (!ReplacePlainly(path, scratch, changed)) {
      state.SkipWithError("the plain replacement failed");
      break;
    }
  }
  if (year.files.CountRecords(year.session.book.year.Entries(), EntryRecord::kSize) !=
      state.range(0) + 1) {
    state.SkipWithError("the entry was not inserted");
  }
}
BENCHMARK(BM_PlainInsertEntryInOrder)->Arg(32766)->Unit(benchmark::kMillisecond);

void BM_DeleteEntry(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  const int middle = static_cast<int>(state.range(0) / 2);
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    // One key is queued for each call, before the timer resumes, as nobody is there to answer at
    // the in-memory console. A run without its own key would have no answer waiting.
    year.console.PushKey('y');
    state.ResumeTiming();
    DeleteEntry(year.session, middle);
  }
  if (year.files.CountRecords(year.session.book.year.Entries(), EntryRecord::kSize) !=
      state.range(0) - 1) {
    state.SkipWithError("the entry was not deleted");
  }
}
BENCHMARK(BM_DeleteEntry)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_PlainDeleteEntry(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  // The position counts from one, the offset from zero: 32767 / 2 is 16383, so 16382 records stay
  // in front of the one left out. At least two entries are needed, or the subtraction would go
  // below zero and wrap in the unsigned type.
  const std::size_t at = static_cast<std::size_t>(state.range(0) / 2 - 1) * kPlainEntrySize;
  const std::string path = year.EntriesPath();
  const std::string scratch = year.PlainScratchPath();
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    state.ResumeTiming();
    const PlainBytes bytes = ReadPlainly(path);
    std::string changed;
    changed.reserve(bytes.size);
    // Joins what lies before and after the record. No search is needed, since the offset is known,
    // but the file must reach past the record or the length of the second piece would wrap.
    changed.append(bytes.data.get(), at)
        .append(bytes.data.get() + at + kPlainEntrySize, bytes.size - at - kPlainEntrySize);
    if (!ReplacePlainly(path, scratch, changed)) {
      state.SkipWithError("the plain replacement failed");
      break;
    }
  }
  // Exactly one fewer, however many runs there were, because each began with the full year.
  if (year.files.CountRecords(year.session.book.year.Entries(), EntryRecord::kSize) !=
      state.range(0) - 1) {
    state.SkipWithError("the entry was not deleted");
  }
}
BENCHMARK(BM_PlainDeleteEntry)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
