// Writing the maximal year as a journal.
#include "year_journal.h"

#include <cstdint>
#include <fstream>

#include "core/records.h"
#include "core/settings_file.h"
#include "iface10/blanks.h"

namespace lw {

namespace {

// Whole cents, as the generated amounts are: "1234.50".
std::string Cents(std::int64_t raw) {
  const std::int64_t cents = raw / (Money::kScale / 100);
  const std::int64_t magnitude = cents < 0 ? -cents : cents;
  std::string text = std::to_string(magnitude / 100) + ".";
  text += static_cast<char>('0' + magnitude % 100 / 10);
  text += static_cast<char>('0' + magnitude % 10);
  return (cents < 0 ? "-" : "") + text;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::string YearJournal(std::string_view yearRecords, std::string_view year) {
  std::string journal;
  journal.reserve(yearRecords.size() * 2);
  for (std::size_t at = 0; at + EntryRecord::kSize <= yearRecords.size();
       at += EntryRecord::kSize) {
    const EntryRecord entry = DecodeEntry(yearRecords.substr(at, EntryRecord::kSize));
    const std::int64_t raw = entry.amount.raw;
    journal += std::string(year) + "/" + entry.entryDate.substr(0, 2) + "/" +
               entry.entryDate.substr(3, 2) + " " + TrimBlanks(entry.note) + "\n";
    // Ledger's signs: an expense account grows, income is a negative posting.
    const std::string account = raw > 0 ? "Income:" : (raw < 0 ? "Expenses:" : "Open:");
    journal += "    " + account + entry.categoryCode + "  $" + Cents(-raw) + "\n";
    journal += "    Assets:Cash\n";
  }
  return journal;
}

void WriteLedgerFolder(const std::filesystem::path& folder, std::string_view yearRecords,
                       std::string_view categoryRecords) {
  std::filesystem::create_directories(folder);
  WriteFile(folder / "2026LWK.DAT", yearRecords);
  WriteFile(folder / "2026CATS.DAT", categoryRecords);
  SettingsRecord settings = CreateSettingsRecord('A');
  settings.userName = FitText("Benchmark", 28);
  settings.lastUseDate = "12-22-2026";
  WriteFile(folder / kSettingsFileName, EncodeSettings(settings));
  WriteFile(folder / "year.journal", YearJournal(yearRecords, "2026"));
}

}  // namespace lw
