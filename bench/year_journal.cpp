// Writing the maximal year as a journal.
#include "year_journal.h"

#include <fstream>

#include "book/records.h"
#include "book/settings_file.h"
#include "book/year_files.h"
#include "output/journal_text.h"

namespace lw {

namespace {

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  // Binary mode keeps the fixed-size records from newline translation; the stream's destructor
  // flushes and closes the file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::string YearJournal(std::string_view yearRecords, std::string_view categoryRecords,
                        std::string_view year) {
  return JournalText(yearRecords, ReadSelection(categoryRecords),
                     {std::string(year), 'A', '$', "Benchmark"});
}

void WriteLedgerFolder(const std::filesystem::path& folder, std::string_view yearRecords,
                       std::string_view categoryRecords) {
  // The folder must exist before the first WriteFile, since ofstream makes no directories; one
  // already there is accepted.
  std::filesystem::create_directories(folder);
  const YearFiles year("2026");
  WriteFile(folder / year.Entries(), yearRecords);
  WriteFile(folder / year.Categories(), categoryRecords);
  // The same 'A' date order as YearJournal passes, so settings and journal agree.
  SettingsRecord settings = CreateSettingsRecord('A');
  settings.userName = FitText("Benchmark", 28);
  settings.lastUseDate = "12-22-2026";
  WriteFile(folder / kSettingsFileName, EncodeSettings(settings));
  // Made from the same record bytes as the two year files above, so both forms hold the same
  // entries.
  WriteFile(folder / "year.journal", YearJournal(yearRecords, categoryRecords, "2026"));
}

}  // namespace lw
