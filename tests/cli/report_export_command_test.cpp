// The report and the export on standard output, against the golden files of the
// screens and the main screen's total; totals past the range of an amount; the
// arguments refused; a year that has no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "book/number_reading.h"
#include "book/number_text.h"
#include "cli/export_command.h"
#include "cli/report_command.h"
#include "screens/main/entry_lines.h"
#include "support/report_golden.h"

namespace lw {
namespace {

class CommandTest : public GoldenTest {
 protected:
  // Reads the golden file's "today" by position, two digits, two digits and four, with one
  // separator between: "12-22-2026" gives month 12, day 22, year 2026. The separators are not
  // looked at; stoi throws if a part does not start with a number.
  CivilDate Today(const Golden& golden) const {
    const std::string today = golden.Setting("today");
    return {std::stoi(today.substr(0, 2)), std::stoi(today.substr(3, 2)),
            std::stoi(today.substr(6, 4))};
  }

  // Gives the names in the folder as a set, since a directory iterator promises no order.
  // Comparing two of them shows which name came or went, not whether a file's contents changed.
  std::set<std::string> Listing() const {
    std::set<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(dir)) {
      names.insert(item.path().filename().string());
    }
    return names;
  }

  // Both streams last for the whole test, so what several commands write to them adds up; a test
  // that needs one command's text alone uses a local stream.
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
  // Removes the sixth and seventh lines, indexes 5 and 6, as the end of the range is exclusive. A
  // golden file that sets a note must therefore have at least seven output lines.
  if (!golden.Choice("note").empty()) expected.erase(expected.begin() + 5, expected.begin() + 7);
  const std::set<std::string> before = Listing();
  // No year is given, so the command takes it from the date, here the golden file's own day.
  const int status =
      RunReportCommand({golden.Choice("form"), golden.Month(0), golden.Month(1), std::nullopt},
                       files, Today(golden), out, err);
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_EQ(out.str(), JoinGoldenLines(expected, "\n"));
  EXPECT_EQ(Listing(), before);
}

INSTANTIATE_TEST_SUITE_P(Golden, ReportCommandGoldenTest,
                         ::testing::Values("summary_month_first.txt", "empty_section.txt",
                                           "equal_totals.txt", "summary_whole_year.txt",
                                           "codes_without_category_summary.txt",
                                           "codes_without_category_full.txt",
                                           "overflowing_totals.txt"),
                         GoldenCaseName);

class ExportCommandGoldenTest : public CommandTest,
                                public ::testing::WithParamInterface<const char*> {};

TEST_P(ExportCommandGoldenTest, WritesTheLinesTheExportAppends) {
  const Golden golden = ReadGolden(GetParam());
  Load(golden);
  WriteSettingsFile(golden);
  const std::set<std::string> before = Listing();
  // The date lies in 2031 while the year asked for is 2026: the lines can match only if the given
  // year wins over the date.
  const int status =
      RunExportCommand({golden.Month(0), golden.Month(1), "2026"}, files, {1, 1, 2031}, out, err);
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_EQ(out.str(), JoinGoldenLines(golden.output, "\r\n"));
  EXPECT_EQ(Listing(), before);
}

INSTANTIATE_TEST_SUITE_P(Golden, ExportCommandGoldenTest,
                         ::testing::Values("export_amounts.txt", "export_no_entry.txt",
                                           "export_whole_year.txt",
                                           "export_codes_without_category.txt"),
                         GoldenCaseName);

// What covers all categories covers every entry of months 1 to 12, whatever its code:
// the report's surplus or deficit and the sum of the export's amounts are the total
// the main screen shows for the year.
class MainScreenTotalTest : public CommandTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(MainScreenTotalTest, TheReportAndTheExportAddUpToTheMainScreensTotal) {
  const Golden golden = ReadGolden(GetParam());
  Load(golden);
  WriteSettingsFile(golden);
  // The reference value comes from the loaded session and not from either command, so an error the
  // report and the export share would still show.
  const std::optional<Money> total = SumAmounts(session, session.book.year.Entries());
  ASSERT_TRUE(total.has_value());
  // A zero total would fall into the deficit branch below and would prove little, as a sum that
  // missed every entry would be zero too.
  ASSERT_NE(total->raw, 0);
  // The report prints a deficit as a positive amount after the word, hence the negation, which
  // needs a total above the smallest 64-bit value.
  const std::string result = total->raw > 0
                                 ? " a SURPLUS of    $" + FormatAmount(*total)
                                 : " a DEFICIT of    $" + FormatAmount(Money::FromRaw(-total->raw));
  for (const char* form : {"S", "F"}) {
    std::ostringstream report;
    EXPECT_EQ(RunReportCommand({form, "1", "12", {}}, files, Today(golden), report, err), 0)
        << err.str();
    // The line ends on both sides make this a match of the whole line, not of a part of a longer
    // one.
    EXPECT_NE(report.str().find("\n" + result + "\n"), std::string::npos) << result << "\n"
                                                                          << report.str();
  }
  std::ostringstream exported;
  EXPECT_EQ(RunExportCommand({"1", "12", {}}, files, Today(golden), exported, err), 0) << err.str();
  // The amount is the third of the four quoted fields.
  MoneySum sum;
  std::istringstream lines(exported.str());
  for (std::string line; std::getline(lines, line);) {
    // Finds the three separators between the four fields; each is three characters long, which is
    // why 3 is added to step past one. In "A","B","-1.00","D" they start at 2, 6 and 14, so the
    // amount starts at 9 and is 14 - 6 - 3 = 5 characters long.
    const std::size_t first = line.find("\",\"");
    const std::size_t second = line.find("\",\"", first + 3);
    const std::size_t third = line.find("\",\"", second + 3);
    ASSERT_NE(third, std::string::npos) << line;
    sum.Add(ReadNumberLiteral(line.substr(second + 3, third - second - 3)));
  }
  // The total is compared as an optional, so a sum that yields no value differs from the one
  // asserted above.
  EXPECT_EQ(sum.Total(), total);
}

INSTANTIATE_TEST_SUITE_P(Golden, MainScreenTotalTest,
                         ::testing::Values("codes_without_category_summary.txt",
                                           "summary_whole_year.txt", "overflowing_totals.txt"),
                         GoldenCaseName);

// The form's letter is read case-blind, as the screens read their letters.
TEST_F(CommandTest, TheFormLetterMayBeLowerCase) {
  const Golden golden = ReadGolden("codes_without_category_full.txt");
  Load(golden);
  WriteSettingsFile(golden);
  // Runs the report for the whole year with the letter as given and returns its text; streams of
  // its own keep one call's output out of the next.
  const auto report = [&](const std::string& form) {
    std::ostringstream text;
    std::ostringstream message;
    EXPECT_EQ(RunReportCommand({form, "1", "12", {}}, files, Today(golden), text, message), 0)
        << form << ": " << message.str();
    return text.str();
  };
  EXPECT_EQ(report("f"), JoinGoldenLines(golden.output, "\n"));
  EXPECT_EQ(report("s"), report("S"));
  // Equal texts for "s" and "S" would also come from two full reports; the absence of this heading
  // rules that out.
  EXPECT_EQ(report("s").find("Line items"), std::string::npos);
}

// Arguments to refuse and the exact text expected on standard error.
struct BadArguments {
  ReportArguments arguments;
  std::string message;
};

TEST_F(CommandTest, BadArgumentsExitTwoWithTheirReason) {
  const Golden golden = ReadGolden("summary_month_first.txt");
  Load(golden);
  WriteSettingsFile(golden);
  // One fault in each case: an unknown form, a month just below and just above the range, a number
  // with a letter after it, two valid months in the wrong order, a two-digit year. The range
  // message quotes both months even when one of them is good.
  const std::vector<BadArguments> cases = {
      {{"X", "1", "12", {}}, "ledgerwick: --report takes S (summary) or F (full), not \"X\"\n"},
      {{"S", "0", "12", {}}, "ledgerwick: months are numbers from 1 to 12, not \"0\" and \"12\"\n"},
      {{"S", "1", "13", {}}, "ledgerwick: months are numbers from 1 to 12, not \"1\" and \"13\"\n"},
      {{"S", "1x", "3", {}}, "ledgerwick: months are numbers from 1 to 12, not \"1x\" and \"3\"\n"},
      {{"S", "4", "3", {}}, "ledgerwick: the end month 3 comes before the begin month 4\n"},
      {{"S", "1", "3", "26"}, "ledgerwick: --year takes a four-digit year, not \"26\"\n"},
  };
  for (const BadArguments& c : cases) {
    std::ostringstream caseOut;
    std::ostringstream caseErr;
    EXPECT_EQ(RunReportCommand(c.arguments, files, {12, 22, 2026}, caseOut, caseErr), 2);
    EXPECT_EQ(caseErr.str(), c.message);
    // The folder holds a complete year, so an empty standard output shows that the arguments are
    // refused before anything is printed.
    EXPECT_EQ(caseOut.str(), "");
  }
  // The export applies the same rule to the order of months, with the same wording and status.
  std::ostringstream exportErr;
  EXPECT_EQ(RunExportCommand({"2", "1", {}}, files, {12, 22, 2026}, out, exportErr), 2);
  EXPECT_EQ(exportErr.str(), "ledgerwick: the end month 1 comes before the begin month 2\n");
}

// Three runs with one thing missing in each: the settings file, the file of the year asked for,
// and the file of the year taken from the date.
TEST_F(CommandTest, AYearWithoutItsFileOrSettingsIsReportedAndNothingIsCreated) {
  const Golden golden = ReadGolden("summary_month_first.txt");
  Load(golden);
  // Taken before the settings file exists, for the count at the end.
  const std::set<std::string> before = Listing();
  EXPECT_EQ(RunReportCommand({"S", "1", "12", {}}, files, {12, 22, 2026}, out, err), 1);
  EXPECT_NE(err.str().find("no settings file PERSONAL.DAT"), std::string::npos) << err.str();
  WriteSettingsFile(golden);
  const std::set<std::string> withSettings = Listing();
  // A new stream, because err already holds the message about the settings.
  std::ostringstream yearErr;
  EXPECT_EQ(RunExportCommand({"1", "12", "2025"}, files, {12, 22, 2026}, out, yearErr), 1);
  EXPECT_NE(yearErr.str().find("there is no year 2025"), std::string::npos) << yearErr.str();
  std::ostringstream clockErr;
  // With no year given, the date in 2027 decides, and the message names that year's file.
  EXPECT_EQ(RunReportCommand({"F", "1", "12", {}}, files, {1, 2, 2027}, out, clockErr), 1);
  EXPECT_NE(clockErr.str().find("no file 2027LWK.DAT"), std::string::npos) << clockErr.str();
  // All three runs wrote to this one stream, so a single check covers them.
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(Listing(), withSettings);
  // Covers the first run, which came before the second listing: the only name gained since the
  // start is the settings file, so that run left no other file behind.
  EXPECT_EQ(before.size() + 1, withSettings.size());
}

struct OverflowCase {
  const char* what;
  std::vector<std::int64_t> amounts;  // raw, all of Salary
  std::vector<std::string> lines;     // in the summary and the full report
};

// Only the amount that passes the range shows the main screen's overflow mark; the share,
// the bar, the other section and the rest of the report are printed.
TEST_F(CommandTest, ATotalPastTheRangeOfAnAmountShowsTheOverflowMarkInItsPlace) {
  const Golden golden = ReadGolden("summary_month_first.txt");
  Load(golden);
  WriteSettingsFile(golden);
  // In ten-thousandths of a unit this is 922,337,203,685,477.5807, so adding it to itself cannot
  // fit in 64 bits.
  const std::int64_t most = std::numeric_limits<std::int64_t>::max();
  const std::int64_t least = std::numeric_limits<std::int64_t>::min();
  // The full length of the bar, drawn for a share of 100 percent.
  const std::string allBars(34, '|');
  // In the last case the smallest value has no positive counterpart, so the expense itself shows
  // the mark, while the income of 10000 raw prints as 1.00. Their sum is again in range:
  // 9223372036854775808 - 10000 leaves 922,337,203,685,476.5808, printed as .58 with a leading %
  // because it is too wide for its column.
  const std::vector<OverflowCase> cases = {
      {"income",
       {most, most},
       {"Salary          $     %OVERFLOW (100.00 %) " + allBars,
        " Total Money OUT -> $          0.00", " Total Money IN ->  $     %OVERFLOW",
        " a SURPLUS of    $     %OVERFLOW"}},
      {"expenses",
       {-most, -most},
       {"Salary          $     %OVERFLOW (100.00 %) " + allBars,
        " Total Money OUT -> $     %OVERFLOW", " Total Money IN ->  $          0.00",
        " a DEFICIT of    $     %OVERFLOW"}},
      {"the most negative amount, which has no positive",
       {least, 10000},
       {"Salary          $     %OVERFLOW (100.00 %) " + allBars,
        "Salary          $          1.00 (100.00 %) " + allBars,
        " Total Money OUT -> $     %OVERFLOW", " a DEFICIT of    $ %922,337,203,685,476.58"}},
  };
  // A case's entries share one date and one code, so they fall into a single category and only
  // their signs and sizes matter.
  for (const OverflowCase& c : cases) {
    std::vector<EntryRecord> entries;
    for (const std::int64_t raw : c.amounts)
      entries.push_back(MakeEntry("01-02-26", "SA", raw, ""));
    WriteEntries(entries);
    for (const char* form : {"S", "F"}) {
      SCOPED_TRACE(std::string(c.what) + ", form " + form);
      std::ostringstream caseOut;
      std::ostringstream caseErr;
      EXPECT_EQ(RunReportCommand({form, "1", "12", {}}, files, {12, 22, 2026}, caseOut, caseErr),
                0);
      EXPECT_EQ(caseErr.str(), "");
      const std::string text = caseOut.str();
      for (const std::string& line : c.lines) {
        EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos) << line << "\n" << text;
      }
      // The closing line shows that the report ran on to its end after an amount had overflowed.
      EXPECT_TRUE(text.ends_with("\n  END\n")) << text;
    }
  }
}

}  // namespace
}  // namespace lw
