// The maximal year as a plain-text journal of double-entry postings, so that a general
// ledger tool can be timed on the same entries as the program's report.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lw {

// Each entry as a transaction dated from its month-first `entryDate` and the four-digit
// `year`, its note as the payee: an expense to Expenses:CODE, income from Income:CODE,
// an open item as a zero posting, each against Assets:Cash.
std::string YearJournal(std::string_view yearRecords, std::string_view year);

// Leaves the year files, a settings file and year.journal in `folder`, for timing whole
// processes on them.
void WriteLedgerFolder(const std::filesystem::path& folder, std::string_view yearRecords,
                       std::string_view categoryRecords);

}  // namespace lw
