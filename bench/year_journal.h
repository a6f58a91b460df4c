// The maximal year as the journal that --journal writes, so that a general ledger tool
// can be timed on the same entries as the program's report.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lw {

// The journal of the year's records and categories, month first, in dollars.
std::string YearJournal(std::string_view yearRecords, std::string_view categoryRecords,
                        std::string_view year);

// Leaves the year files, a settings file and year.journal in `folder`, for timing whole
// processes on them.
void WriteLedgerFolder(const std::filesystem::path& folder, std::string_view yearRecords,
                       std::string_view categoryRecords);

}  // namespace lw
