// A QIF bank file of 10,000 records imported into a year of 20,000 entries, as the CSV
// statement is in import_bench.cpp: the file read, the categories found by a rules file,
// the year checked for rows it has, and the year and its category file written back in
// one change. Its floor: the file read and its lines walked, with none of the program's
// layers, plus the plain year replacement of import_bench.cpp (BM_PlainYearReplacement).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "book/records.h"
#include "cli/import_command.h"
#include "maximal_year.h"
#include "statement_import.h"

namespace lw {
namespace {

// Quicken's dates and thousands commas, a memo on most records, a split on every eighth.
std::string QifText(int records) {
  static const char* const kPayees[] = {"Supermarket", "Coffee Bar", "Rent",   "Salary",
                                        "Garage",      "Pharmacy",   "Cinema", "Bakery"};
  std::string text = "!Type:Bank\r\n";
  for (int i = 0; i < records; ++i) {
    const int month = 1 + i % 12;
    const int day = 1 + i % 28;
    text += "D" + std::to_string(month) + "/" + (day < 10 ? " " : "") + std::to_string(day) +
            "'26\r\nT" + (i % 8 == 3 ? "" : "-") + "1," + std::to_string(100 + i % 900) + "." +
            std::to_string(10 + i % 90) + "\r\nN" + std::to_string(1000 + i) + "\r\nP" +
            kPayees[i % 8] + "\r\n";
    if (i % 4 != 0) text += "Mref " + std::to_string(i) + "\r\n";
    text += "LHousehold\r\n";
    if (i % 8 == 0) text += "SHousehold:Tools\r\n$-1,000.00\r\nSGarden\r\n$-100.00\r\n";
    text += "^\r\n";
  }
  return text;
}

void BM_ImportQif(benchmark::State& state) {
  RunImportBenchmark(state, "statement.qif", QifText(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ImportQif)->Arg(10000)->Unit(benchmark::kMillisecond);

// The file read whole from the disk and its records counted line by line.
void BM_PlainQifRead(benchmark::State& state) {
  MaximalYear year({.entries = 0});
  const std::filesystem::path path = year.Directory() / "statement.qif";
  PlaceFile(year, "statement.qif", QifText(static_cast<int>(state.range(0))));
  std::size_t records = 0;
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::string text(std::filesystem::file_size(path), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = std::min(text.find('\n', at), text.size());
      records += text[at] == '^';
      at = end + 1;
    }
  }
  benchmark::DoNotOptimize(records);
}
BENCHMARK(BM_PlainQifRead)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
