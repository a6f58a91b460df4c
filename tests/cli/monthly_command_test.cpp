// The month-by-month table and its comma-delimited form against their golden files;
// for it and the journal, a year that has no file and the arguments refused.
#include "cli/monthly_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>

#include "cli/journal_command.h"
#include "support/command_golden.h"

namespace lw {
namespace {

// Counts UTF-8 code points rather than bytes: a continuation byte has 10 as its top two bits and
// is skipped, so a three-byte character counts once where size() would add three. The mask leaves
// only those two bits, so the test holds whether char is signed or not.
std::size_t Glyphs(const std::string& utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

class MonthlyCommandTest : public GoldenTest {
 protected:
  // Counts the entries directly in the folder, without descending into subfolders; the tests
  // compare the number before and after a run.
  std::size_t FileCount() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir),
                                                  std::filesystem::directory_iterator()));
  }

  std::ostringstream out;
  std::ostringstream err;
};

class MonthlyGoldenTest : public MonthlyCommandTest,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(MonthlyGoldenTest, WritesTheGoldenTableUnder132ColumnsAndNoFile) {
  const Golden golden = ReadCommandGolden(GetParam());
  Load(golden);
  WriteSettingsFile(golden);
  // Taken after the set-up calls, so that what they put in the folder is not charged to the
  // command.
  const std::size_t before = FileCount();
  const bool csv = CommandHas(golden, "--csv");
  // The date is passed in as month, day, year, which keeps the result independent of the day the
  // test runs.
  EXPECT_EQ(
      RunMonthlyCommand({CommandValue(golden, "--year"), csv}, files, {12, 22, 2026}, out, err), 0)
      << err.str();
  // The golden file's own --csv decides the line ends as well as the form: CR LF for
  // comma-delimited output, LF for the table.
  EXPECT_EQ(out.str(), JoinGoldenLines(golden.output, csv ? "\r\n" : "\n"));
  EXPECT_EQ(FileCount(), before);
  // The width limit concerns the table alone, since comma-delimited lines have no columns.
  if (csv) return;
  // Only a value too wide for its column, marked "%", may reach past the columns.
  for (const std::string& line : golden.output) {
    if (line.find('%') == std::string::npos) {
      EXPECT_LT(Glyphs(line), 132u) << line;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, MonthlyGoldenTest,
                         ::testing::Values("monthly_small.txt", "monthly_small_csv.txt",
                                           "monthly_wide.txt", "monthly_overflow.txt",
                                           "monthly_overflow_csv.txt"),
                         GoldenCaseName);

// Both read-only forms of a year, with --year as given.
struct YearForm {
  const char* name;
  std::function<int(const std::optional<std::string>&, const FileSystem&, std::ostream&,
                    std::ostream&)>
      run;
};

// The three forms share one date and pass the year through untouched, so one list of cases, with
// one message each, serves them all.
const YearForm kForms[] = {
    {"--journal",
     [](const std::optional<std::string>& year, const FileSystem& files, std::ostream& out,
        std::ostream& err) {
       return RunJournalCommand({year}, files, {12, 22, 2026}, out, err);
     }},
    {"--monthly",
     [](const std::optional<std::string>& year, const FileSystem& files, std::ostream& out,
        std::ostream& err) {
       return RunMonthlyCommand({year, false}, files, {12, 22, 2026}, out, err);
     }},
    {"--monthly --csv",
     [](const std::optional<std::string>& year, const FileSystem& files, std::ostream& out,
        std::ostream& err) {
       return RunMonthlyCommand({year, true}, files, {12, 22, 2026}, out, err);
     }},
};

TEST_F(MonthlyCommandTest, AMissingYearExitsOneAndABadYearTwoWritingNothing) {
  const Golden golden = ReadCommandGolden("monthly_small.txt");
  Load(golden);
  WriteSettingsFile(golden);
  const std::size_t before = FileCount();
  struct Case {
    std::optional<std::string> year;
    int status;
    std::string message;
  };
  // "1999" is well formed, so it gets as far as the missing file and status 1. "26" is too short,
  // and "2O26" has four characters but a letter O among them, which a check of length alone would
  // let through.
  const Case cases[] = {
      {"1999", 1,
       "ledgerwick: there is no year 1999 in " + dir.string() + " (no file 1999LWK.DAT)\n"},
      {"26", 2, "ledgerwick: --year takes a four-digit year, not \"26\"\n"},
      {"2O26", 2, "ledgerwick: --year takes a four-digit year, not \"2O26\"\n"},
  };
  for (const YearForm& form : kForms) {
    for (const Case& c : cases) {
      // Fresh streams for each run, because the whole text is compared and not just a part of it.
      std::ostringstream caseOut;
      std::ostringstream caseErr;
      EXPECT_EQ(form.run(c.year, files, caseOut, caseErr), c.status) << form.name << " " << *c.year;
      EXPECT_EQ(caseErr.str(), c.message) << form.name;
      EXPECT_EQ(caseOut.str(), "") << form.name;
    }
  }
  EXPECT_EQ(FileCount(), before);
}

// A month's whole units carry a minus only when one is left after rounding, and a name
// with double quotes stays one field of the comma-delimited form.
TEST_F(MonthlyCommandTest, ACellBelowHalfAUnitIsZeroAndAQuotedNameOneField) {
  const Golden golden = ReadCommandGolden("monthly_small.txt");
  Load(golden);
  WriteSettingsFile(golden);
  WriteCategories({MakeCategory("QU", "Say \"hi\" now")});
  struct Cell {
    std::int64_t raw;
    std::string january;
  };
  // Raw amounts are ten-thousandths of a unit, and halves go to the even neighbour: -5000 is -0.5
  // and gives 0, -15000 is -1.5 and gives -2, 25000 is 2.5 and gives 2. -6000 is past the half and
  // gives -1.
  const Cell cells[] = {
      {-4000, "0"}, {-5000, "0"}, {-6000, "-1"}, {-15000, "-2"}, {4000, "0"}, {25000, "2"},
  };
  constexpr std::size_t kLabelWidth = 19;  // the code, a blank and the 16-character name
  // Fifteen quoted fields, fourteen of them followed by a comma. A double quote left inside a name
  // would break the match, and the \r is there because getline removes only the \n.
  const std::regex quotedFields(R"(("[^"]*",){14}"[^"]*"\r)");
  for (const Cell& cell : cells) {
    SCOPED_TRACE(std::to_string(cell.raw));
    WriteEntries({MakeEntry("01-15-26", "QU", cell.raw, "")});
    std::ostringstream table;
    ASSERT_EQ(RunMonthlyCommand({"2026", false}, files, {12, 22, 2026}, table, err), 0)
        << err.str();
    std::istringstream lines(table.str());
    std::string row;
    // The blank after the code keeps a heading or name that merely begins with QU from being taken
    // for the row.
    while (std::getline(lines, row) && !row.starts_with("QU ")) {
    }
    // Skips the label by bytes, which equals columns here because the code and name are plain
    // ASCII; the extraction below then skips the padding before January's figure.
    std::istringstream cellsOfRow(row.substr(kLabelWidth));
    std::string january;
    cellsOfRow >> january;
    EXPECT_EQ(january, cell.january) << row;

    std::ostringstream csv;
    ASSERT_EQ(RunMonthlyCommand({"2026", true}, files, {12, 22, 2026}, csv, err), 0) << err.str();
    std::istringstream csvLines(csv.str());
    std::getline(csvLines, row);
    // The second read overwrites the first line, leaving the row of the only category written.
    std::getline(csvLines, row);
    EXPECT_TRUE(std::regex_match(row, quotedFields)) << row;
    // Each double quote of the name becomes a blank, which next to the blank already there makes
    // two.
    EXPECT_TRUE(row.starts_with("\"QU\",\"Say  hi  now\",")) << row;
  }
}

}  // namespace
}  // namespace lw
