// The budget table's numbers for 100 budgets over a maximal year, as the budget screen
// takes them at every redraw, and the years side by side over ten maximal years, each
// beside its floor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "book/budget_file.h"
#include "book/records.h"
#include "book/settings_file.h"
#include "cli/yearly_command.h"
#include "maximal_year.h"
#include "output/budget_table.h"
#include "plain_files.h"
#include "plain_records.h"

namespace lw {
namespace {

constexpr int kYears = 10;
constexpr int kFirstYear = 2017;  // to the maximal year's 2026

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

void WriteBudgets(const MaximalYear& year) {
  WriteBytes(year.Directory() / year.book.year.Budget(), year.BudgetBytes());
}

void BM_BudgetScreen(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  WriteBudgets(year);
  for (auto _ : state) {
    const BudgetTable table = BudgetTableOfYear(year.book, {1, 12});
    benchmark::DoNotOptimize(table.expenses.actual);
  }
}
BENCHMARK(BM_BudgetScreen)->Arg(32767);

// The floor: the budget file, the category file and the year read, each budget's months
// 1 to 12 summed, and every entry's amount added to its code's sum, out or in.
void BM_PlainBudgetScreen(benchmark::State& state) {
  constexpr std::size_t kBudgetSize = BudgetRecord::kSize;
  constexpr int kMonths = 12;
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  WriteBudgets(year);
  const std::string budgets = (year.Directory() / year.book.year.Budget()).string();
  const std::string entries = year.EntriesPath();
  const std::string categories = (year.Directory() / year.book.year.Categories()).string();
  std::vector<std::int64_t> budgeted;
  std::vector<std::int64_t> actual;
  for (auto _ : state) {
    const PlainBytes budgetBytes = ReadPlainly(budgets);
    const PlainBytes names = ReadPlainly(categories);
    budgeted.assign(kPlainCodes, 0);
    actual.assign(kPlainCodes, 0);
    for (std::size_t at = 0; at + kBudgetSize <= budgetBytes.size; at += kBudgetSize) {
      const char* budget = budgetBytes.data.get() + at;
      for (int month = 0; month < kMonths; ++month) {
        std::int64_t raw = 0;
        std::memcpy(&raw, budget + 2 + month * 8, sizeof raw);
        budgeted[PlainCodeIndex(budget)] += raw;
      }
    }
    const PlainBytes records = ReadPlainly(entries);
    for (std::size_t at = 0; at + kPlainEntrySize <= records.size; at += kPlainEntrySize) {
      const char* record = records.data.get() + at;
      const int month = (record[0] - '0') * 10 + (record[1] - '0');
      if (month >= 1 && month <= kMonths) {
        actual[PlainCodeIndex(record + kPlainCodeOffset)] += PlainAmount(record);
      }
    }
    benchmark::DoNotOptimize(names.data.get());
    benchmark::DoNotOptimize(actual.data());
    benchmark::DoNotOptimize(budgeted.data());
  }
}
BENCHMARK(BM_PlainBudgetScreen)->Arg(32767);

// Ten maximal years in the year's folder, with a settings file, oldest first.
std::vector<std::string> WriteTenYears(const MaximalYear& year) {
  std::vector<std::string> paths;
  for (int digits = kFirstYear; digits < kFirstYear + kYears; ++digits) {
    const YearFiles files(std::to_string(digits));
    WriteBytes(year.Directory() / files.Entries(), year.YearBytes());
    WriteBytes(year.Directory() / files.Categories(), year.CategoryBytes());
    paths.push_back((year.Directory() / files.Entries()).string());
  }
  WriteBytes(year.Directory() / kSettingsFileName, EncodeSettings(CreateSettingsRecord('A')));
  return paths;
}

void BM_YearlyTenYears(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  WriteTenYears(year);
  for (auto _ : state) {
    std::ostringstream out;
    std::ostringstream err;
    benchmark::DoNotOptimize(RunYearlyCommand({false}, year.files, out, err));
  }
}
BENCHMARK(BM_YearlyTenYears)->Arg(32767)->Unit(benchmark::kMillisecond);

// The floor of the one above: one read() of each of the ten year files into one buffer
// and a sum of its raw amounts, with none of the program's layers.
void BM_PlainReadTenYears(benchmark::State& state) {
  MaximalYear year({.entries = static_cast<int>(state.range(0))});
  const std::vector<std::string> paths = WriteTenYears(year);
  for (auto _ : state) {
    std::int64_t total = 0;
    for (const std::string& path : paths) {
      const int fd = ::open(path.c_str(), O_RDONLY);
      struct stat st {};
      ::fstat(fd, &st);
      const auto size = static_cast<std::size_t>(st.st_size);
      const std::unique_ptr<char[]> buffer(new char[size]);
      std::size_t done = 0;
      while (done < size) {
        const ssize_t got = ::read(fd, buffer.get() + done, size - done);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
      }
      ::close(fd);
      for (std::size_t at = 0; at + EntryRecord::kSize <= done; at += EntryRecord::kSize) {
        std::int64_t amount = 0;
        std::memcpy(&amount, buffer.get() + at + 10, sizeof amount);
        total += amount;
      }
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_PlainReadTenYears)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lw
