// The report and the export on standard output, against the golden files of the
// screens; the arguments refused; a year that has no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "app/export_command.h"
#include "app/report_command.h"
#include "reports/report_golden.h"

namespace lw {
namespace {

// Runs the report and export commands on files set up from golden cases and compares their output,
// error text and exit status with what is expected. CommandTest supplies the golden's date, a
// listing of the folder and two string streams that stand in for standard output and error. Tests
// load a golden first, and a folder listing taken before a command is compared with a later one to
// show that no file was added or removed. Status 0 is success, 2 a refused argument and 1 a
// failure met while doing the work.
class CommandTest : public GoldenTest {
 protected:
  // Cuts month, day and year from fixed places, the order CivilDate takes them in: "12-22-2026"
  // gives 12, 22 and 2026.
  CivilDate Today(const Golden& golden) const {
    const std::string today = golden.Setting("today");
    return {std::stoi(today.substr(0, 2)), std::stoi(today.substr(3, 2)),
            std::stoi(today.substr(6, 4))};
  }

  // A set, because directory_iterator gives names in no fixed order and whole listings are
  // compared. It shows names added or removed, not changed contents.
  std::set<std::string> Listing() const {
    std::set<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(dir)) {
      names.insert(item.path().filename().string());
    }
    return names;
  }

  std::ostringstream out;
  std::ostringstream err;
};

class ReportCommandGoldenTest : public CommandTest,
                                public ::testing::WithParamInterface<const char*> {};

// The same lines as the report file, without the note and its empty line, LF ends.
TEST_P(ReportCommandGoldenTest, WritesTheReportFileLinesWithoutTheNote) {
  const Golden golden = ReadGolden(GetParam());
  Load(golden);
  WriteSettingsFile(golden);
  std::vector<std::string> expected = golden.output;
  // The note and its empty line are the sixth and seventh lines, indexes 5 and 6; the end of the
  // erased range is exclusive.
  if (!golden.Choice("note").empty()) expected.erase(expected.begin() + 5, expected.begin() + 7);
  const std::set<std::string> before = Listing();
  // No year is passed, so the command takes it from the golden's own date.
  const int status =
      RunReportCommand({golden.Choice("form"), golden.Month(0), golden.Month(1), std::nullopt},
                       files, Today(golden), out, err);
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_EQ(out.str(), JoinGoldenLines(expected, "\n"));
  EXPECT_EQ(Listing(), before);
}

INSTANTIATE_TEST_SUITE_P(Golden, ReportCommandGoldenTest,
                         ::testing::Values("summary_month_first.txt", "empty_section.txt",
                                           "equal_totals.txt", "summary_whole_year.txt"),
                         GoldenCaseName);

class ExportCommandGoldenTest : public CommandTest,
                                public ::testing::WithParamInterface<const char*> {};

TEST_P(ExportCommandGoldenTest, WritesTheLinesTheExportAppends) {
  const Golden golden = ReadGolden(GetParam());
  Load(golden);
  WriteSettingsFile(golden);
  const std::set<std::string> before = Listing();
  // The clock is set to 2031 while the year asked for is 2026, so matching lines show that the
  // argument wins over today's date.
  const int status =
      RunExportCommand({golden.Month(0), golden.Month(1), "2026"}, files, {1, 1, 2031}, out, err);
  EXPECT_EQ(status, 0) << err.str();
  // The export keeps CR LF ends even on standard output, unlike the report above, which is
  // compared with LF ends.
  EXPECT_EQ(out.str(), JoinGoldenLines(golden.output, "\r\n"));
  EXPECT_EQ(Listing(), before);
}

INSTANTIATE_TEST_SUITE_P(Golden, ExportCommandGoldenTest,
                         ::testing::Values("export_amounts.txt", "export_no_entry.txt",
                                           "export_whole_year.txt"),
                         GoldenCaseName);

struct BadArguments {
  ReportArguments arguments;
  std::string message;
};

TEST_F(CommandTest, BadArgumentsExitTwoWithTheirReason) {
  const Golden golden = ReadGolden("summary_month_first.txt");
  Load(golden);
  WriteSettingsFile(golden);
  // Each case breaks one rule. "1x" shows that digits followed by other text are no month, and 4
  // to 3 has two valid months in the wrong order. The month message quotes both values even when
  // just one is out of range.
  const std::vector<BadArguments> cases = {
      {{"X", "1", "12", {}}, "ledgerwick: --report takes S (summary) or F (full), not \"X\"\n"},
      {{"S", "0", "12", {}}, "ledgerwick: months are numbers from 1 to 12, not \"0\" and \"12\"\n"},
      {{"S", "1", "13", {}}, "ledgerwick: months are numbers from 1 to 12, not \"1\" and \"13\"\n"},
      {{"S", "1x", "3", {}}, "ledgerwick: months are numbers from 1 to 12, not \"1x\" and \"3\"\n"},
      {{"S", "4", "3", {}}, "ledgerwick: the end month 3 comes before the begin month 4\n"},
      {{"S", "1", "3", "26"}, "ledgerwick: --year takes a four-digit year, not \"26\"\n"},
  };
  for (const BadArguments& c : cases) {
    // Fresh streams for each case: a string stream keeps what was written before, and the messages
    // are compared whole.
    std::ostringstream caseOut;
    std::ostringstream caseErr;
    EXPECT_EQ(RunReportCommand(c.arguments, files, {12, 22, 2026}, caseOut, caseErr), 2);
    EXPECT_EQ(caseErr.str(), c.message);
    EXPECT_EQ(caseOut.str(), "");
  }
  std::ostringstream exportErr;
  EXPECT_EQ(RunExportCommand({"2", "1", {}}, files, {12, 22, 2026}, out, exportErr), 2);
  EXPECT_EQ(exportErr.str(), "ledgerwick: the end month 1 comes before the begin month 2\n");
}

TEST_F(CommandTest, AYearWithoutItsFileOrSettingsIsReportedAndNothingIsCreated) {
  const Golden golden = ReadGolden("summary_month_first.txt");
  Load(golden);
  const std::set<std::string> before = Listing();
  // Run before WriteSettingsFile, so the missing settings are what stops it.
  EXPECT_EQ(RunReportCommand({"S", "1", "12", {}}, files, {12, 22, 2026}, out, err), 1);
  EXPECT_NE(err.str().find("no settings file PERSONAL.DAT"), std::string::npos) << err.str();
  WriteSettingsFile(golden);
  const std::set<std::string> withSettings = Listing();
  std::ostringstream yearErr;
  EXPECT_EQ(RunExportCommand({"1", "12", "2025"}, files, {12, 22, 2026}, out, yearErr), 1);
  EXPECT_NE(yearErr.str().find("there is no year 2025"), std::string::npos) << yearErr.str();
  std::ostringstream clockErr;
  // Without a year argument the clock decides, and 2027 has no entry file.
  EXPECT_EQ(RunReportCommand({"F", "1", "12", {}}, files, {1, 2, 2027}, out, clockErr), 1);
  EXPECT_NE(clockErr.str().find("no file 2027LWK.DAT"), std::string::npos) << clockErr.str();
  EXPECT_EQ(out.str(), "");
  // Neither lookup of a missing year may have created its file.
  EXPECT_EQ(Listing(), withSettings);
  // The settings file written by the test is the one name added since the start, so the first
  // failing command left nothing behind either.
  EXPECT_EQ(before.size() + 1, withSettings.size());
}

TEST_F(CommandTest, ATotalPastTheRangeOfAnAmountFailsWithOverflow) {
  const Golden golden = ReadGolden("summary_month_first.txt");
  Load(golden);
  WriteSettingsFile(golden);
  // Each entry fits an amount on its own, but the sum of two such values does not, so it is the
  // adding up that fails.
  const std::int64_t most = std::numeric_limits<std::int64_t>::max();
  WriteEntries({MakeEntry("01-02-26", "SA", most, "Lottery"),
                MakeEntry("01-03-26", "SA", most, "Lottery again")});
  EXPECT_EQ(RunReportCommand({"S", "1", "12", {}}, files, {12, 22, 2026}, out, err), 1);
  EXPECT_NE(err.str().find("Error 6: Overflow"), std::string::npos) << err.str();
  // The overflow must come before any output, so no half report is printed.
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace lw
