// What the statement import benchmarks share: the year they import into, the files placed
// beside it; their floor replaces the year plainly (plain_files.h).
#pragma once

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "book/records.h"
#include "cli/import_command.h"
#include "maximal_year.h"
#include "plain_files.h"

namespace lw {

constexpr int kImportYearEntries = 20000;

inline void PlaceFile(const MaximalYear& year, const std::string& name, const std::string& bytes) {
  RecordFile file = year.files.CreateEmpty(year.Directory() / name, 1);
  file.WriteRecords(1, bytes);
}

// A statement of `rows` rows imported into the year with a rules file and a code for the
// rest, the year written back as generated before every run and left out of the time.
inline void RunImportBenchmark(benchmark::State& state, const std::string& name,
                               const std::string& statement) {
  MaximalYear year({.entries = kImportYearEntries});
  SettingsRecord settings;
  settings.dateOrder = 'A';
  settings.currencySymbol = '$';
  PlaceFile(year, "PERSONAL.DAT", EncodeSettings(settings));
  PlaceFile(year, name, statement);
  PlaceFile(year, "rules.txt", "supermarket SU\ncoffee CF\nrent RE\nsalary SA\ngarage GA\n");
  ImportArguments arguments;
  arguments.file = (year.Directory() / name).string();
  arguments.rules = (year.Directory() / "rules.txt").string();
  arguments.code = "IM";
  std::ostringstream out;
  std::ostringstream err;
  for (auto _ : state) {
    state.PauseTiming();
    year.WriteFiles();
    out.str("");
    state.ResumeTiming();
    if (RunImportCommand(arguments, year.files, {12, 22, 2026}, out, err) != 0) {
      state.SkipWithError(err.str().c_str());
      return;
    }
  }
  if (year.files.CountRecords(year.session.book.year.Entries(), EntryRecord::kSize) !=
      kImportYearEntries + state.range(0)) {
    state.SkipWithError("the statement's rows were not all added");
  }
}

}  // namespace lw
