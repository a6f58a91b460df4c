// Writes a maximal folder for timing the command-line forms as whole processes: the
// settings file, the maximal year (or ten years of it, to the maximal year's 2026) and a
// budget file of a budget for every category.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "book/settings_file.h"
#include "book/year_files.h"
#include "maximal_year.h"

namespace {

constexpr int kLastYear = 2026;

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string usage = "usage: ledgerwick-bench-folder FOLDER [YEARS]\n";
  if (argc < 2 || argc > 3) {
    std::cerr << usage;
    return 2;
  }
  const int years = argc == 3 ? std::atoi(argv[2]) : 1;
  if (years < 1 || years > 10) {
    std::cerr << usage;
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const lw::MaximalYear year;
    for (int digits = kLastYear - years + 1; digits <= kLastYear; ++digits) {
      const lw::YearFiles files(std::to_string(digits));
      WriteBytes(folder / files.Entries(), year.YearBytes());
      WriteBytes(folder / files.Categories(), year.CategoryBytes());
    }
    WriteBytes(folder / lw::YearFiles(std::to_string(kLastYear)).Budget(), year.BudgetBytes());
    WriteBytes(folder / lw::kSettingsFileName, lw::EncodeSettings(lw::CreateSettingsRecord('A')));
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
  return 0;
}
