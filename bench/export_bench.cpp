// The delimited export of a maximal year: all categories, months 1 to 12, to a new file;
// beside its floor.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "maximal_year.h"
#include "plain_files.h"
#include "plain_records.h"
#include "platform/keys.h"
#include "screens/reports/delimited_export.h"

namespace lw {
namespace {

void BM_DelimitedExport(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  Session& session = year.session;
  session.lastExportName = "export.csv";
  const std::filesystem::path output = year.Directory() / session.lastExportName;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(output);
    state.ResumeTiming();
    year.console.PushKeys({keys::kEnter, ' '});  // the remembered name; the closing box
    DelimitedExport(session, session.book.year.Categories(), "01", "12");
  }
  state.counters["export_bytes"] = static_cast<double>(std::filesystem::file_size(output));
}
BENCHMARK(BM_DelimitedExport)->Arg(32767)->Unit(benchmark::kMillisecond);

// The floor: the category file and the year read, a quoted line for every entry of a
// listed code in months 1 to 12, the lines put in place as a new file plainly.
void BM_PlainDelimitedExport(benchmark::State& state) {
  constexpr std::size_t kCategorySize = 18;
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  const std::string entries = year.EntriesPath();
  const std::string categories = (year.Directory() / year.book.year.Categories()).string();
  const std::string output = (year.Directory() / "export.csv").string();
  const std::string scratch = year.PlainScratchPath();
  std::vector<bool> listed(kPlainCodes);
  std::string text;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(output);
    state.ResumeTiming();
    const PlainBytes selection = ReadPlainly(categories);
    listed.assign(kPlainCodes, false);
    for (std::size_t at = 0; at + kCategorySize <= selection.size; at += kCategorySize) {
      listed[PlainCodeIndex(selection.data.get() + at)] = true;
    }
    const PlainBytes records = ReadPlainly(entries);
    text.clear();
    for (std::size_t at = 0; at + kPlainEntrySize <= records.size; at += kPlainEntrySize) {
      const char* record = records.data.get() + at;
      const int month = (record[0] - '0') * 10 + (record[1] - '0');
      if (month < 1 || month > 12 || !listed[PlainCodeIndex(record + kPlainCodeOffset)]) continue;
      text += '"';
      text.append(record, 6).append("2026\",\"").append(record + kPlainCodeOffset, 2);
      text += "\",\" ";
      AppendPlainAmount(text, PlainAmount(record));
      text += " \",\"";
      const std::size_t note = text.size();
      text.append(record + kPlainNoteOffset, kPlainNoteWidth);
      for (std::size_t i = note; i < text.size(); ++i) {
        if (text[i] == '"') text[i] = ' ';
      }
      text += "\"\r\n";
    }
    if (!ReplacePlainly(output, scratch, text)) {
      state.SkipWithError("the plain export failed");
      break;
    }
  }
  state.counters["export_bytes"] = static_cast<double>(std::filesystem::file_size(output));
}
BENCHMARK(BM_PlainDelimitedExport)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
