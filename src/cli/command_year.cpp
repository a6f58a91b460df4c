// Arguments and read-only files of the command-line forms.
#include "cli/command_year.h"

#include <charconv>

#include "book/settings_file.h"
#include "cli/failure_report.h"
#include "platform/joint_replacement.h"

namespace lw {

namespace {

// Supplies the one-job forms with checked arguments and with the settings, entries and categories
// of a year, without creating anything. Months and years typed as text become numbers or a message
// on the error stream; ReadCommandYear then reads the settings through ReadCommandSettings before
// the year's own files. Every function gives an empty result once it has written its reason, so a
// caller only has to choose the exit status.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

// The counted records of an existing file: its length over the record size with halves
// to even, a partial last record counted filled with zero bytes.
RecordBytes ReadCountedRecords(const FileSystem& files, const std::string& path, int recordSize) {
  return ReadRecordsInPlace(files.OpenToRead(path, recordSize));
}

// A change cut off by a kill is read as the next start will finish it, never half of it;
// the folder is left for that start to put right.
std::string AsFinished(const FileSystem& files, std::string_view name) {
  return AsTheChangeLeavesIt(files, name).string();
}

}  // namespace

// Reads both months before comparing them, as an order only makes sense for two valid numbers. "3"
// and "5" give {3, 5}, and "4" and "4" the single month; "3x", "0" and "13" fail the first check,
// "5" and "3" the second.
std::optional<MonthRange> ParseMonthRange(std::string_view begin, std::string_view end,
                                          std::ostream& err) {
  const std::optional<int> first = WholeNumber(begin);
  const std::optional<int> last = WholeNumber(end);
  if (!first || !last || *first < 1 || *first > 12 || *last < 1 || *last > 12) {
    err << "ledgerwick: months are numbers from 1 to 12, not \"" << begin << "\" and \"" << end
        << "\"\n";
    return {};
  }
  if (*last < *first) {
    err << "ledgerwick: the end month " << *last << " comes before the begin month " << *first
        << "\n";
    return {};
  }
  return MonthRange{*first, *last};
}

std::optional<int> ParseYear(const std::optional<std::string>& text, const CivilDate& today,
                             std::ostream& err) {
  if (!text) return today.year;
  const std::optional<int> year = WholeNumber(*text);
  // The length is checked beside the number because "24" is a whole number too, and would
  // otherwise be taken for the year 24.
  if (!year || text->size() != 4) {
    err << "ledgerwick: --year takes a four-digit year, not \"" << *text << "\"\n";
    return {};
  }
  return year;
}

// Failures while reading are caught and reported here, so nothing is left for the caller to print.
std::optional<SettingsRecord> ReadCommandSettings(const FileSystem& files, std::ostream& err) {
  const std::string where = files.WorkingDir().string();
  try {
    const std::string settingsPath = AsFinished(files, kSettingsFileName);
    if (!files.Exists(settingsPath)) {
      err << "ledgerwick: no settings file " << kSettingsFileName << " in " << where
          << "\n  Start ledgerwick in this folder once to make one.\n";
      return {};
    }
    const std::string settings = files.ReadWhole(settingsPath);
    // Must come before CompleteSettings, so that a file without its date order is reported instead
    // of being filled up and used.
    if (LacksDateOrder(settings)) {
      err << "ledgerwick: the settings file " << kSettingsFileName << " in " << where
          << " is cut short before its date order\n  Start ledgerwick in this folder once to "
             "complete it.\n";
      return {};
    }
    return CompleteSettings(settings, 'A', "01-01-2000");
  } catch (const Failure& failure) {
    err << DescribeFailure(failure);
    return {};
  }
}

std::optional<CommandYear> ReadCommandYear(const FileSystem& files, int year, std::ostream& err) {
  CommandYear read;
  read.year = YearFiles(std::to_string(year));
  const std::string dataFileName = read.year.Entries();
  const std::string categoryFileName = read.year.Categories();
  const std::string where = files.WorkingDir().string();
  // Outside the try below, since this call reports its own failures. Without settings the year's
  // files are not looked at.
  std::optional<SettingsRecord> settings = ReadCommandSettings(files, err);
  if (!settings) return {};
  read.settings = std::move(*settings);
  try {
    // Existence is asked of the path AsFinished gives, not of the plain name, so the check and the
    // reading concern the same file.
    const std::string dataPath = AsFinished(files, dataFileName);
    const std::string categoryPath = AsFinished(files, categoryFileName);
    if (!files.Exists(dataPath)) {
      err << "ledgerwick: there is no year " << read.year.Digits() << " in " << where
          << " (no file " << dataFileName << ")\n";
      return {};
    }
    read.entries = ReadCountedRecords(files, dataPath, EntryRecord::kSize);
    // A missing file leaves categories an empty string, which is no failure. Otherwise the bytes
    // are copied into the string, because the view belongs to a temporary that ends with this
    // statement.
    if (files.Exists(categoryPath)) {
      read.categories = ReadCountedRecords(files, categoryPath, CategoryRecord::kSize).View();
    }
  } catch (const Failure& failure) {
    err << DescribeFailure(failure);
    return {};
  }
  return read;
}

}  // namespace lw
