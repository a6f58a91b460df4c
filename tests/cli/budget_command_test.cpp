// The budget table, a budget set and the years side by side against their golden files;
// the arguments refused, a damaged budget file, a held folder and a folder of no years.
#include "cli/budget_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "book/budget_file.h"
#include "cli/monthly_command.h"
#include "cli/yearly_command.h"
#include "output/exact_amount.h"
#include "platform/folder_lock.h"
#include "support/command_golden.h"
#include "support/writer_cases.h"

namespace lw {
namespace {

// Counts characters by leaving out the UTF-8 continuation bytes, those of the form 10xxxxxx: an e
// with an acute accent is C3 A9, and only C3 counts.
std::size_t Glyphs(const std::string& utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// "FO | -300" for every month, or twelve amounts.
BudgetRecord ReadBudgetLine(const std::string& line) {
  BudgetRecord budget;
  budget.code = line.substr(0, 2);
  // The amounts start after "FO | ", five characters.
  std::istringstream amounts(line.substr(5));
  std::vector<Money> read;
  for (std::string amount; amounts >> amount;) read.push_back(ReadNumberLiteral(amount));
  // EXPECT rather than ASSERT, which cannot stand in a function that returns a value.
  EXPECT_TRUE(read.size() == 1 || read.size() == 12) << line;
  // With one amount read, index 0 serves all twelve months; with twelve, each month takes its own.
  for (std::size_t m = 0; m < 12; ++m) budget.months[m] = read[read.size() == 1 ? 0 : m];
  return budget;
}

// A record as [budget after] writes it: one amount when all twelve are equal.
std::string BudgetLineOf(const BudgetRecord& budget) {
  std::string line = budget.code + " |";
  const bool same = std::all_of(budget.months.begin(), budget.months.end(),
                                [&budget](Money m) { return m == budget.months[0]; });
  // Twelve equal months fold into one amount, so -250 throughout gives "FO | -250.00"; a single
  // month that differs brings out all twelve amounts.
  for (std::size_t m = 0; m < (same ? 1 : 12); ++m) line += " " + ExactAmountText(budget.months[m]);
  return line;
}

class BudgetCommandTest : public GoldenTest {
 protected:
  // The golden's year, budget file, other years and settings on disk.
  void LoadFolder(const Golden& golden) {
    Load(golden);
    WriteSettingsFile(golden);
    // Without budget lines no budget file is written at all, not an empty one.
    if (!golden.budget.empty()) {
      std::string bytes;
      for (const std::string& line : golden.budget) bytes += EncodeBudget(ReadBudgetLine(line));
      WriteBytes(dir / "2026BUDG.DAT", bytes);
    }
    for (const auto& [digits, year] : golden.otherYears) {
      std::string categories;
      for (const CategoryRecord& category : year.categories) categories += EncodeCategory(category);
      WriteBytes(dir / (digits + "CATS.DAT"), categories);
      // A year without entries gets its category file but no year file.
      if (year.entries.empty()) continue;
      std::string entries;
      for (const EntryRecord& entry : year.entries) entries += EncodeEntry(entry);
      WriteBytes(dir / (digits + "LWK.DAT"), entries);
    }
  }

  CivilDate Today() { return console.Today(); }

  int SetBudgetWith(const std::vector<std::string>& words) {
    SetBudgetArguments arguments{words.at(0), words.at(1), {}, {}};
    // After the code and the amount the words come in pairs of option and value. An option other
    // than --month is taken as --year, and a last word without a value is passed over.
    for (std::size_t i = 2; i + 1 < words.size(); i += 2) {
      (words[i] == "--month" ? arguments.month : arguments.year) = words[i + 1];
    }
    return RunSetBudgetCommand(arguments, files, Today(), out, err);
  }

  std::vector<std::string> BudgetLinesOnDisk() const {
    std::vector<std::string> lines;
    for (const BudgetRecord& budget : ParseBudgets(files.ReadWhole("2026BUDG.DAT"), "")) {
      lines.push_back(BudgetLineOf(budget));
    }
    return lines;
  }

  // Both streams gather the text of every run in a test; a test with several runs empties them
  // with str("") where it has to see one run alone.
  std::ostringstream out;
  std::ostringstream err;
};

class BudgetGoldenTest : public BudgetCommandTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(BudgetGoldenTest, WritesTheGoldenTextUnder100Columns) {
  const Golden golden = ReadCommandGolden(GetParam());
  LoadFolder(golden);
  // Taken once the golden's files are in place, as the budget table and the yearly one must leave
  // the folder as it is.
  const Folder before = ReadFolder(dir);
  const bool csv = CommandHas(golden, "--csv");
  int status = 0;
  if (CommandHas(golden, "--set-budget")) {
    const std::vector<std::string> words = CommandWords(golden);
    // The first word is --set-budget itself, which SetBudgetWith does not take.
    status = SetBudgetWith({words.begin() + 1, words.end()});
    EXPECT_EQ(BudgetLinesOnDisk(), golden.budgetAfter);
  } else if (CommandHas(golden, "--yearly")) {
    status = RunYearlyCommand({csv}, files, out, err);
  } else {
    status =
        RunBudgetCommand({CommandValue(golden, "--year"), CommandValue(golden, "--months"), csv},
                         files, Today(), out, err);
  }
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_EQ(err.str(), "");
  // CSV lines end in CR LF, those of the tables in LF alone.
  EXPECT_EQ(out.str(), JoinGoldenLines(golden.output, csv ? "\r\n" : "\n"));
  if (!CommandHas(golden, "--set-budget")) {
    EXPECT_EQ(ReadFolder(dir), before);
  }
  // Counted in characters and not bytes, since an accented name takes more bytes than columns.
  for (const std::string& line : golden.output) EXPECT_LT(Glyphs(line), 100u) << line;
}

INSTANTIATE_TEST_SUITE_P(Golden, BudgetGoldenTest,
                         ::testing::Values("budget_small.txt", "budget_small_csv.txt",
                                           "set_budget_month.txt", "set_budget_remove.txt",
                                           "yearly_three.txt", "yearly_three_csv.txt",
                                           "yearly_many.txt"),
                         GoldenCaseName);

// Every refusal of --set-budget leaves the folder byte for byte as it was, with the
// status and a message that says what is wrong.
TEST_F(BudgetCommandTest, ARefusedBudgetExitsWithItsStatusAndChangesNothing) {
  const Golden golden = ReadCommandGolden("set_budget_month.txt");
  LoadFolder(golden);
  struct Case {
    std::vector<std::string> words;
    // 2 is for words that do not read as an amount, a month or a year; 1 is for words that read
    // well but that the book on disk or the range of an amount cannot take.
    int status;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"FO", "abc"}, 2, "takes an amount such as -300"},
      {{"FO", "-"}, 2, "not \"-\""},
      {{"FO", "12."}, 2, "not \"12.\""},
      {{"FO", "1,200"}, 2, "not \"1,200\""},
      {{"FO", ""}, 2, "not \"\""},
      {{"FO", "-300", "--month", "0"}, 2, "--month takes a month from 1 to 12, not \"0\""},
      {{"FO", "-300", "--month", "13"}, 2, "not \"13\""},
      {{"FO", "-300", "--month", "3x"}, 2, "not \"3x\""},
      {{"FO", "-300", "--year", "26"}, 2, "--year takes a four-digit year"},
      {{"XX", "-300"}, 1, "2026CATS.DAT: there is no category \"XX\""},
      {{"FO", "-300", "--year", "1999"}, 1, "there is no year 1999"},
      {{"FO", "25", "--month", "4"}, 1, "FO has an expense budget in other months"},
      // A twelfth of the largest amount, and a little more, every month.
      {{"SA", "76861433640456.4651"}, 1, "SA would sum past the largest amount"},
      {{"SA", "99999999999999999999"}, 1, "is larger than an amount can hold"},
  };
  // One snapshot serves all the cases, since none of them may change the folder.
  const Folder before = ReadFolder(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[0] + " " + c.words[1]);
    out.str("");
    err.str("");
    EXPECT_EQ(SetBudgetWith(c.words), c.status);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(ReadFolder(dir), before);
  }
  // The largest twelve months that still sum inside the range are taken.
  EXPECT_EQ(SetBudgetWith({"SA", "76861433640456.4650"}), 0) << err.str();
}

// A budget file the program cannot use is named with its fault and left as it was; the
// budget forms exit 1, the rest of the program reads the year as before.
TEST_F(BudgetCommandTest, ADamagedBudgetFileIsNamedAndLeftUntouched) {
  const Golden golden = ReadCommandGolden("budget_small.txt");
  LoadFolder(golden);
  const std::string good = EncodeBudget(ReadBudgetLine("FO | -300"));
  std::string bothSigns = EncodeBudget(ReadBudgetLine("SA | 10 10 10 10 -10 10 10 10 10 10 10 10"));
  BudgetRecord huge{"HO", {}};
  // Each month fits an amount by itself; the sum does not, as it is one below the lowest 64-bit
  // number.
  huge.months[0] = Money::FromRaw(std::numeric_limits<std::int64_t>::min());
  huge.months[1] = Money::FromRaw(-1);
  struct Case {
    std::string name;
    std::string bytes;
    std::string message;
  };
  // A record is 98 bytes, 2 of code and 12 months of 8, so one record and 50 bytes are 148. The
  // record numbers in the messages count from 1.
  const std::vector<Case> cases = {
      {"a record cut short", good + good.substr(0, 50),
       "2026BUDG.DAT: 148 bytes are not a whole number of 98-byte records"},
      {"one byte", "F", "2026BUDG.DAT: 1 bytes are not a whole number"},
      {"months of both signs", good + bothSigns,
       "2026BUDG.DAT: record 2 (code \"SA\") holds both expense and income months"},
      {"a year past the range", EncodeBudget(huge),
       "2026BUDG.DAT: record 1 (code \"HO\") sums past the largest amount"},
      {"a code twice", good + good, "2026BUDG.DAT: record 2 (code \"FO\") repeats a code"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(dir / "2026BUDG.DAT", c.bytes);
    const Folder before = ReadFolder(dir);
    for (const bool csv : {false, true}) {
      err.str("");
      out.str("");
      EXPECT_EQ(RunBudgetCommand({"2026", "1-3", csv}, files, Today(), out, err), 1);
      EXPECT_TRUE(err.str().starts_with("ledgerwick: " + c.message)) << err.str();
      EXPECT_EQ(out.str(), "");
    }
    err.str("");
    // GI is in none of these files, yet its budget is refused too: setting one has to start from
    // the records already there, and they do not read.
    EXPECT_EQ(SetBudgetWith({"GI", "75"}), 1);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("nothing changed"), std::string::npos) << err.str();
    EXPECT_EQ(ReadFolder(dir), before);
    // The monthly table does not depend on the budgets, so it succeeds beside the damaged file.
    // Its own stream keeps its text apart from the output checked above.
    std::ostringstream table;
    EXPECT_EQ(RunMonthlyCommand({"2026", true}, files, Today(), table, err), 0);
  }
}

TEST_F(BudgetCommandTest, ABudgetIsNotSetWhileAnotherProgramHoldsTheFolder) {
  const Golden golden = ReadCommandGolden("set_budget_month.txt");
  LoadFolder(golden);
  const Folder before = ReadFolder(dir);
  {
    // The lock goes with held at the end of the block, and the same command then succeeds, so the
    // lock was the one thing against it. It counts even though its holder is this same process.
    const std::optional<FolderLock> held = FolderLock::TryTake(dir);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(SetBudgetWith({"FO", "-250"}), 1);
    EXPECT_NE(err.str().find("another Ledgerwick is using the data folder"), std::string::npos)
        << err.str();
    EXPECT_EQ(ReadFolder(dir), before);
  }
  EXPECT_EQ(SetBudgetWith({"FO", "-250"}), 0) << err.str();
  // Without --month the amount goes to all twelve months, which therefore read back as one amount.
  EXPECT_EQ(BudgetLinesOnDisk(), (std::vector<std::string>{"FO | -250.00", "SA | 2500.00"}));
}

TEST_F(BudgetCommandTest, MonthsOutOfOrderOrRangeAndAFolderWithoutYearsAreRefused) {
  const Golden golden = ReadCommandGolden("budget_small.txt");
  LoadFolder(golden);
  for (const std::string months : {"0-3", "3-1", "1-13", "x", "1-", "-3"}) {
    SCOPED_TRACE(months);
    err.str("");
    EXPECT_EQ(RunBudgetCommand({"2026", months, false}, files, Today(), out, err), 2);
    EXPECT_NE(err.str().find("month"), std::string::npos) << err.str();
  }
  // The loop does not empty out, so one check covers all six refusals.
  EXPECT_EQ(out.str(), "");
  // The category and budget files are still there: it is the year file that makes a year.
  std::filesystem::remove(dir / "2026LWK.DAT");
  err.str("");
  EXPECT_EQ(RunYearlyCommand({false}, files, out, err), 1);
  EXPECT_EQ(err.str(), "ledgerwick: there is no year in " + dir.string() + " (no year file)\n");
  EXPECT_EQ(out.str(), "");
}

// March 2026 on the clock: without --months, January to March of 2026 and the whole of a
// past or a future year; --months stands whatever the year.
TEST_F(BudgetCommandTest, WithoutMonthsAnotherYearThanTheClocksIsShownWhole) {
  const Golden golden = ReadCommandGolden("budget_small.txt");
  LoadFolder(golden);
  // The same year under the other years' names.
  for (const std::string year : {"2025", "2027"}) {
    for (const std::string name : {"LWK.DAT", "CATS.DAT", "BUDG.DAT"}) {
      // The copies hold the same amounts, so any difference in the tables comes from the year's
      // place against the clock.
      std::filesystem::copy_file(dir / ("2026" + name), dir / (year + name));
    }
  }
  struct Case {
    std::optional<std::string> year;
    std::optional<std::string> months;
    std::string heading;
    std::string food;
  };
  // At -300 a month the budget is -900 for three months and -3,600 for twelve. -860.40 of -900 is
  // 95.6, shown as 96%, and leaves 39.60; -1,360.40 of -3,600 is 37.8, shown as 38%, and leaves
  // 2,239.60.
  const std::string quarter = "FO Food               -900.00   -860.40     39.60  96%";
  const std::string whole = "FO Food              -3,600.00  -1,360.40   2,239.60  38%";
  const std::vector<Case> cases = {
      {{}, {}, "Budget 2026, January to March", quarter},
      {"2026", {}, "Budget 2026, January to March", quarter},
      {"2025", {}, "Budget 2025, January to December", whole},
      {"2027", {}, "Budget 2027, January to December", whole},
      {"2025", "1-3", "Budget 2025, January to March", quarter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year.value_or("no --year") + " " + c.months.value_or("no --months"));
    out.str("");
    EXPECT_EQ(RunBudgetCommand({c.year, c.months, false}, files, Today(), out, err), 0)
        << err.str();
    const std::string text = out.str();
    // Cuts the text at its second comma; the first one stands after the year.
    EXPECT_EQ(text.substr(0, text.find(',', text.find(',') + 1)), c.heading);
    // The line ends on both sides make the whole row match and not a part of it.
    EXPECT_NE(text.find("\n" + c.food + "\n"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace lw
