// What the one-job command-line forms read: the arguments they share checked, and the
// settings and year files of the working directory read as they stand, never created.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "book/records.h"
#include "book/year_files.h"
#include "output/report_selection.h"
#include "platform/civil_date.h"
#include "platform/files.h"

namespace lw {

// The exit status of a command line that is not understood.
inline constexpr int kBadArgumentsStatus = 2;

// Months BEGIN and END as typed: whole numbers 1 to 12, BEGIN not after END. Writes
// what is wrong to `err` when they are not.
std::optional<MonthRange> ParseMonthRange(std::string_view begin, std::string_view end,
                                          std::ostream& err);

// The four-digit year of --year, or the clock's year without one.
std::optional<int> ParseYear(const std::optional<std::string>& text, const CivilDate& today,
                             std::ostream& err);

struct CommandYear {
  YearFiles year;          // the digits and the names of its files
  RecordBytes entries;     // the counted records of the year data file, read in place
  std::string categories;  // the counted records of the year category file
  SettingsRecord settings;
};

// The settings file as it stands; a missing one, or one cut short before its date order,
// is reported on `err` and gives nothing.
std::optional<SettingsRecord> ReadCommandSettings(const FileSystem& files, std::ostream& err);

// Reads the settings and the files of `year`; a missing settings file or year file is
// reported on `err` and gives nothing. A missing category file holds no categories.
std::optional<CommandYear> ReadCommandYear(const FileSystem& files, int year, std::ostream& err);

}  // namespace lw
