// The comma-delimited export as text: one line of four quoted fields per entry taken.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "book/records.h"
#include "output/report_activity.h"
#include "output/report_selection.h"
#include "output/report_text.h"

namespace lw {

// The lines of the entries of the selected categories and months in year-file order, in
// UTF-8 with CR LF ends: the date with the four-digit `year`, the code, the amount as a
// plain number and the note with its double quotes blanked. An entry is written once for
// each time its category stands in the selection.
std::string DelimitedLines(const EntryRecords& entries,
                           const std::vector<CategoryRecord>& selection, MonthRange months,
                           char dateOrder, std::string_view year, const ReportActivity& activity);

// The same lines of a year's records added to `text`, for a stream or a file written as
// they are made.
void WriteDelimitedLines(const EntryRecords& entries, const std::vector<CategoryRecord>& selection,
                         UnlistedCodes unlisted, MonthRange months, char dateOrder,
                         std::string_view year, const ReportActivity& activity, TextBlock& text);

}  // namespace lw
