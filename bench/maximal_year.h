// A generated maximal year for the benchmarks: a year file of up to 32,767 entries over
// 100 categories and twelve months, its category file, and a session on the in-memory
// console in a directory of its own that goes away with the object.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/virtual_console.h"
#include "ui/session.h"

namespace lw {

struct MaximalYearOptions {
  int entries = 32767;
  int categories = 100;
  bool shuffled = false;    // the records in a pseudo-random order instead of newest first
  std::uint32_t seed = 19;  // the same seed gives the same files byte for byte
};

class MaximalYear {
  // First, since the file system below is made on it.
  std::filesystem::path directory_;

 public:
  explicit MaximalYear(MaximalYearOptions options = {});
  MaximalYear(const MaximalYear&) = delete;
  MaximalYear& operator=(const MaximalYear&) = delete;
  ~MaximalYear();

  // Writes the year file and the category file again as they were generated, for a
  // benchmark whose operation changes them.
  void WriteFiles();

  const std::filesystem::path& Directory() const { return directory_; }
  // The year file's path, and the scratch file a floor replaces it through.
  std::string EntriesPath() const { return (directory_ / book.year.Entries()).string(); }
  std::string PlainScratchPath() const { return (directory_ / "plain.$$$").string(); }
  // The bytes of the generated year file and category file.
  const std::string& YearBytes() const { return yearBytes_; }
  const std::string& CategoryBytes() const { return categoryBytes_; }
  // A budget file of a budget for every category: expenses, and every tenth an income.
  std::string BudgetBytes() const;

  VirtualConsole console;
  FileSystem files;
  Book book;
  // The year files of 2026, factory colours, "A" order, "$", no settings file.
  Session session;

 private:
  std::string yearBytes_;
  std::string categoryBytes_;
};

}  // namespace lw
