// Generates the maximal year deterministically: codes "AA".."DV", notes and amounts from
// a fixed-seed generator, dates spread evenly over the twelve months of 2026.
#include "maximal_year.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <random>
#include <utility>
#include <vector>

#include "book/budget_file.h"
#include "book/records.h"
#include "screens/entries/entry_order.h"
#include "ui/draw.h"

namespace lw {

namespace {

// The process id keeps benchmarks running side by side apart, and the counter keeps several years
// within one process apart. The directory is cleared first because a process id can come round
// again after a run that left its files behind. On Linux /dev/shm is held in memory, which keeps
// the disk out of the timings.
std::filesystem::path FreshBenchDirectory() {
  static std::atomic<int> serial{0};
  const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  std::filesystem::path dir =
      base / ("lw-bench-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Counts in base 26 with the first letter as the high digit, so 27 gives "BB". The index must stay
// within 0 to 675 for both characters to be letters.
std::string CategoryCode(int index) {
  return {static_cast<char>('A' + index / 26), static_cast<char>('A' + index % 26)};
}

std::string TwoDigits(int value) {
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// The codes come from the same CategoryCode that BuildEntries uses, so entries and categories
// match as long as both are given the same count.
std::string BuildCategories(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    CategoryRecord category;
    category.code = CategoryCode(i);
    category.name = FitText("Category " + std::to_string(i + 1), 16);
    bytes += EncodeCategory(category);
  }
  return bytes;
}

std::vector<EntryRecord> BuildEntries(const MaximalYearOptions& options) {
  static constexpr const char* kWords[] = {"rent",   "grocery", "fuel",   "salary", "gift",
                                           "repair", "doctor",  "school", "books",  "market",
                                           "tax",    "refund",  "lunch",  "train",  "phone"};
  // One generator feeds all the draws below, so adding, dropping or moving a draw changes the
  // entries after it for the same seed.
  std::mt19937 random(options.seed);
  std::uniform_int_distribution<int> word(0, static_cast<int>(std::size(kWords)) - 1);
  std::uniform_int_distribution<std::int64_t> cents(1, 250'000);
  std::uniform_int_distribution<int> kind(0, 9);
  std::vector<EntryRecord> entries;
  entries.reserve(static_cast<std::size_t>(options.entries));
  // Keeps the modulo below from dividing by zero when no categories are asked for.
  const int categories = std::max(1, options.categories);
  for (int i = 0; i < options.entries; ++i) {
    // Spread evenly over the year: month 1 to 12, day 1 to 28.
    const int dayOfYear =
        static_cast<int>(static_cast<long>(i) * 336 / std::max(1, options.entries));
    // The 336 days are 12 months of 28, so February needs no special case. With 32,767 entries, i
    // = 20,000 gives day 205, which is month 205 / 28 + 1 = 8 and day 205 % 28 + 1 = 10:
    // "08-10-26".
    EntryRecord entry;
    entry.entryDate = TwoDigits(dayOfYear / 28 + 1) + "-" + TwoDigits(dayOfYear % 28 + 1) + "-26";
    entry.categoryCode = CategoryCode(i % categories);
    // On average one entry in ten has amount zero, six are expenses and three are incomes. The
    // cents are drawn for a zero entry too; 12,345 cents become 1,234,500 raw units, or 123.45.
    const int k = kind(random);
    const std::int64_t amount = cents(random) * 100;  // whole cents
    entry.amount = Money::FromRaw(k == 0 ? 0 : (k <= 6 ? -amount : amount));
    entry.note = FitText(std::string(kWords[word(random)]) + " " + kWords[word(random)] + " no. " +
                             std::to_string(i + 1),
                         40);
    entries.push_back(std::move(entry));
  }
  return entries;
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// The book is filled in before the entries are ordered, since EntrySortKey is handed it.
// WriteFiles comes last because it needs both byte strings and the file names of the year.
MaximalYear::MaximalYear(MaximalYearOptions options)
    : directory_(FreshBenchDirectory()), files(directory_), book(files), session(console, book) {
  session.book.year = YearFiles("2026");
  session.book.userName = FitText("Benchmark", 28);
  session.book.currencySymbol = '$';
  session.book.dateOrder = 'A';
  SetDefaultColors(session.colors);
  console.SetToday({12, 22, 2026});

  std::vector<EntryRecord> entries = BuildEntries(options);
  if (options.shuffled) {
    // The shuffle has a generator of its own, so a shuffled year holds the same records as an
    // ordered one with equal options.
    std::shuffle(entries.begin(), entries.end(), std::mt19937(options.seed + 1));
  } else {
    // Newest first, as the program keeps a year file.
    std::vector<std::pair<double, std::size_t>> keys;
    keys.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      keys.emplace_back(EntrySortKey(session.book, entries[i]), i);
    }
    // Entries with equal keys stay in the order they were generated. Sorting pairs of key and
    // index computes each key once and moves no records until the order is known.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<EntryRecord> ordered;
    ordered.reserve(entries.size());
    for (const auto& key : keys) ordered.push_back(entries[key.second]);
    entries = std::move(ordered);
  }
  yearBytes_.reserve(entries.size() * EntryRecord::kSize);
  for (const EntryRecord& entry : entries) yearBytes_ += EncodeEntry(entry);
  categoryBytes_ = BuildCategories(options.categories);
  WriteFiles();
}

// The error_code overload is used because an exception leaving a destructor would end the program.
MaximalYear::~MaximalYear() {
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

// Each category gets one amount for all its months: the offset is a multiple of ten records for
// categories 0, 10, 20 and so on, which get 5000, while the others get -400.
std::string MaximalYear::BudgetBytes() const {
  std::string bytes;
  for (std::size_t at = 0; at + CategoryRecord::kSize <= categoryBytes_.size();
       at += CategoryRecord::kSize) {
    BudgetRecord budget{categoryBytes_.substr(at, 2), {}};
    const std::int64_t units = at % (10 * CategoryRecord::kSize) == 0 ? 5000 : -400;
    budget.months.fill(Money::FromRaw(units * Money::kScale));
    bytes += EncodeBudget(budget);
  }
  return bytes;
}

// Both files are truncated and rewritten from the bytes kept in memory, so nothing is generated
// again and a benchmark's changes are dropped.
void MaximalYear::WriteFiles() {
  WriteBytes(directory_ / session.book.year.Entries(), yearBytes_);
  WriteBytes(directory_ / session.book.year.Categories(), categoryBytes_);
}

}  // namespace lw
