// A bank statement of 10,000 rows imported into a year of 20,000 entries: the statement
// read, the categories found by a rules file, the year checked for rows it has, and the
// year and its category file written back in one change. The year is written back as
// generated before every run.
#include <benchmark/benchmark.h>
#include <csv.h>

#include <sstream>
#include <string>

#include "book/records.h"
#include "cli/import_command.h"
#include "statement_import.h"

namespace lw {
namespace {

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

void BM_ImportCsv(benchmark::State& state) {
  RunImportBenchmark(state, "statement.csv", StatementText(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ImportCsv)->Arg(10000)->Unit(benchmark::kMillisecond);

// Two floors the import is measured against, with none of the program's layers: the CSV
// library over the same statement, its callbacks only counting, ...
void BM_PlainCsvParse(benchmark::State& state) {
  const std::string text = StatementText(static_cast<int>(state.range(0)));
  std::size_t fields = 0;
  for (auto _ : state) {
    csv_parser parser{};
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_delim(&parser, ';');
    auto field = [](void*, std::size_t, void* count) { ++*static_cast<std::size_t*>(count); };
    csv_parse(&parser, text.data(), text.size(), field, nullptr, &fields);
    csv_fini(&parser, field, nullptr, &fields);
    csv_free(&parser);
  }
  benchmark::DoNotOptimize(fields);
}
BENCHMARK(BM_PlainCsvParse)->Arg(10000)->Unit(benchmark::kMillisecond);

// ... and the year of the import's size written whole to a new file, flushed and renamed
// over the old one.
void BM_PlainYearReplacement(benchmark::State& state) {
  MaximalYear year({.entries = kImportYearEntries});
  const std::string path = (year.Directory() / year.session.book.year.Entries()).string();
  const std::string scratch = year.PlainScratchPath();
  const std::string bytes(static_cast<std::size_t>(state.range(0)) * EntryRecord::kSize, ' ');
  for (auto _ : state) {
    if (!ReplacePlainly(path, scratch, bytes)) {
      state.SkipWithError("the plain replacement failed");
      break;
    }
  }
}
BENCHMARK(BM_PlainYearReplacement)->Arg(kImportYearEntries + 10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
