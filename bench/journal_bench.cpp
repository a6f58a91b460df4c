// The maximal year written as a journal for a general ledger tool, beside its floor: the
// same entries oldest first, each a transaction of two postings. With the environment
// variable LEDGERWICK_BENCH_FOLDER set, the year files, a settings file and year.journal
// are also left in that folder, for timing whole processes on the same entries.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "maximal_year.h"
#include "plain_records.h"
#include "year_journal.h"

namespace lw {
namespace {

void BM_WriteYearJournal(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  for (auto _ : state) {
    benchmark::DoNotOptimize(YearJournal(year.YearBytes(), year.CategoryBytes(), "2026"));
  }
  if (const char* folder = std::getenv("LEDGERWICK_BENCH_FOLDER"); folder != nullptr) {
    WriteLedgerFolder(folder, year.YearBytes(), year.CategoryBytes());
  }
}
BENCHMARK(BM_WriteYearJournal)->Arg(32767)->Unit(benchmark::kMillisecond);

// The journal made plainly from the bytes: each category's account once, then the entries
// from the oldest, the note trimmed, the amount on the category and its negative on cash.
std::string PlainJournal(std::string_view year, std::string_view categories) {
  constexpr std::size_t kCategorySize = 18;
  std::vector<std::string> accounts(kPlainCodes);
  for (std::size_t at = 0; at + kCategorySize <= categories.size(); at += kCategorySize) {
    std::string_view name = categories.substr(at + 2, 16);
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    accounts[PlainCodeIndex(categories.data() + at)] = "expenses:" + std::string(name);
  }
  std::string text = "; Ledgerwick, the year 2026 of Benchmark\n";
  text.reserve(year.size() * 3);
  for (std::size_t at = year.size() / kPlainEntrySize * kPlainEntrySize; at != 0;) {
    at -= kPlainEntrySize;
    const char* record = year.data() + at;
    const std::int64_t amount = PlainAmount(record);
    std::string_view note(record + kPlainNoteOffset, kPlainNoteWidth);
    note = note.substr(0, note.find_last_not_of(' ') + 1);
    text += "\n2026-";
    text.append(record, 2).append("-").append(record + 3, 2);
    text.append(amount == 0 ? " ! (" : " (").append(record + kPlainCodeOffset, 2).append(") ");
    text.append(note);
    text += "\n    ";
    const std::string& account = accounts[PlainCodeIndex(record + kPlainCodeOffset)];
    text += account;
    text.append(account.size() < 32 ? 32 - account.size() : 1, ' ');
    text += '$';
    AppendPlainAmount(text, -amount);
    text += "\n    assets:cash                         $";
    AppendPlainAmount(text, amount);
    text += '\n';
  }
  return text;
}

void BM_PlainWriteYearJournal(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlainJournal(year.YearBytes(), year.CategoryBytes()));
  }
}
BENCHMARK(BM_PlainWriteYearJournal)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
