// A bank statement of 10,000 rows imported into a year of 20,000 entries: the statement
// read, the categories found by a rules file, the year checked for rows it has, and the
// year and its category file written back in one change. The year is written back as
// generated before every run.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/import_command.h"
#include "core/records.h"
#include "maximal_year.h"

namespace lw {
namespace {

constexpr int kYearEntries = 20000;

std::string StatementText(int rows) {
  static const char* const kPayees[] = {"Supermarket", "Coffee Bar", "Rent",   "Salary",
                                        "Garage",      "Pharmacy",   "Cinema", "Bakery"};
  std::string text = "Booking date;Description;Amount (EUR)\r\n";
  for (int i = 0; i < rows; ++i) {
    const int month = 1 + i % 12;
    const int day = 1 + i % 28;
    text += std::to_string(day) + "." + std::to_string(month) + ".2026;\"" + kPayees[i % 8] +
            " ref " + std::to_string(i) + "\";" + (i % 8 == 3 ? "" : "-") + "1.0" +
            std::to_string(i % 10) + std::to_string(i % 7) + ",5" + std::to_string(i % 10) + "\r\n";
  }
  return text;
}

void Place(const MaximalYear& year, const std::string& name, const std::string& bytes) {
  RecordFile file = year.files.CreateEmpty(year.Directory() / name, 1);
  file.WriteRecords(1, bytes);
}

void BM_ImportCsv(benchmark::State& state) {
  MaximalYear year({.entries = kYearEntries});
  SettingsRecord settings;
  settings.dateOrder = 'A';
  settings.currencySymbol = '$';
  Place(year, "PERSONAL.DAT", EncodeSettings(settings));
  Place(year, "statement.csv", StatementText(static_cast<int>(state.range(0))));
  Place(year, "rules.txt", "supermarket SU\ncoffee CF\nrent RE\nsalary SA\ngarage GA\n");
  ImportArguments arguments;
  arguments.file = (year.Directory() / "statement.csv").string();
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
      break;
    }
  }
  if (year.files.CountRecords(year.session.dataFileName, EntryRecord::kSize) !=
      kYearEntries + state.range(0)) {
    state.SkipWithError("the statement's rows were not all added");
  }
}
BENCHMARK(BM_ImportCsv)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
