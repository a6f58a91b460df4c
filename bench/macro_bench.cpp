// A macro of 100 entries played into a year of 32,666, the year file written back as
// generated before every run; the console's pauses return at once. Beside it its floor.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "book/records.h"
#include "maximal_year.h"
#include "plain_files.h"
#include "plain_records.h"
#include "screens/entries/macro_play.h"

namespace lw {
namespace {

constexpr int kMacroEntries = 100;

std::string HundredEntryMacro() {
  std::string text = "' the month's recurring entries\r\n";
  for (int i = 0; i < kMacroEntries; ++i) {
    text += std::string{static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26)} + "\r\n";
    text += (i % 2 == 0 ? "-" : "") + std::to_string(10 + i) + ".50\r\n";
    text += "recurring " + std::to_string(i) + "\r\n";
  }
  return text;
}

void BM_PlayMacro(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  {
    RecordFile macro = year.files.CreateEmpty(year.Directory() / "standard.mcr", 1);
    macro.WriteRecords(1, HundredEntryMacro());
  }
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    // Today's date, then the go-ahead.
    year.console.PushKeys({keys::kEnter, keys::kEnter});
    state.ResumeTiming();
    PlayMacro(year.session, "standard.mcr");
  }
  if (year.files.CountRecords(year.session.book.year.Entries(), EntryRecord::kSize) !=
      state.range(0) + kMacroEntries) {
    state.SkipWithError("the macro's entries were not inserted");
  }
}
BENCHMARK(BM_PlayMacro)->Arg(32666)->Unit(benchmark::kMillisecond);

// "-10.50" as raw units; no checks, the floor's macro is well formed.
std::int64_t PlainMoney(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  std::int64_t units = 0;
  std::int64_t scale = 0;
  for (const char c : text.substr(negative ? 1 : 0)) {
    if (c == '.') {
      scale = 1;
    } else {
      units = units * 10 + (c - '0');
      scale *= 10;
    }
  }
  const std::int64_t raw = units * (kPlainScale / (scale == 0 ? 1 : scale));
  return negative ? -raw : raw;
}

// The floor: the macro file read and its entries made, the year read, the entries put in
// front of the first record not newer than today, the year put in place plainly.
void BM_PlainPlayMacro(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  const std::string macro = (year.Directory() / "standard.mcr").string();
  {
    RecordFile file = year.files.CreateEmpty(macro, 1);
    file.WriteRecords(1, HundredEntryMacro());
  }
  const std::string path = year.EntriesPath();
  const std::string scratch = year.PlainScratchPath();
  const std::string today = "12-22-26";
  const int key = PlainDateKey(today.data());
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    state.ResumeTiming();
    const PlainBytes text = ReadPlainly(macro);
    std::string_view rest = text.View();
    std::string_view lines[3];
    int filled = 0;
    std::string added;
    rest.remove_prefix(rest.find('\n') + 1);  // the comment
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      std::string_view line = rest.substr(0, end);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines[filled++] = line;
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
      if (filled == 3) {
        const std::int64_t raw = PlainMoney(lines[1]);
        added.append(today).append(FitText(lines[0], 2));
        added.append(reinterpret_cast<const char*>(&raw), sizeof raw);
        added.append(FitText(lines[2], kPlainNoteWidth));
        filled = 0;
      }
    }
    const PlainBytes bytes = ReadPlainly(path);
    std::size_t at = 0;
    while (at + kPlainEntrySize <= bytes.size && PlainDateKey(bytes.data.get() + at) > key) {
      at += kPlainEntrySize;
    }
    std::string changed;
    changed.reserve(bytes.size + added.size());
    changed.append(bytes.data.get(), at)
        .append(added)
        .append(bytes.data.get() + at, bytes.size - at);
    if (!ReplacePlainly(path, scratch, changed)) {
      state.SkipWithError("the plain replacement failed");
      break;
    }
  }
  if (year.files.CountRecords(year.session.book.year.Entries(), EntryRecord::kSize) !=
      state.range(0) + kMacroEntries) {
    state.SkipWithError("the macro's entries were not inserted");
  }
}
BENCHMARK(BM_PlainPlayMacro)->Arg(32666)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
