// The journal on standard output against its golden files, and read back by hledger and
// ledger: the balance of every category account, in and out, against the cash-flow
// report of months 1 to 12.
#include "cli/journal_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "book/number_reading.h"
#include "book/number_text.h"
#include "cli/report_command.h"
#include "output/report_text.h"
#include "support/command_golden.h"

namespace lw {
namespace {

constexpr const char* kGoldens[] = {"journal_names.txt", "journal_plain.txt"};

class JournalCommandTest : public GoldenTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    golden = ReadCommandGolden(GetParam());
    Load(golden);
    WriteSettingsFile(golden);
  }

  CivilDate Today() const {
    const std::string today = golden.Setting("today");
    return {std::stoi(today.substr(0, 2)), std::stoi(today.substr(3, 2)),
            std::stoi(today.substr(6, 4))};
  }

  std::string Journal() {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunJournalCommand({CommandValue(golden, "--year")}, files, Today(), out, err), 0)
        << err.str();
    return out.str();
  }

  // Runs `command` in the working directory with the journal on its standard input and
  // gives its standard output; a failure to run is a failed test.
  std::string RunOnJournal(const std::string& command) {
    const std::filesystem::path journal =
        std::filesystem::temp_directory_path() / ("lw-journal-" + std::to_string(::getpid()));
    WriteBytes(journal, Journal());
    const std::filesystem::path output = journal.string() + ".out";
    const int status = std::system(
        (command + " < '" + journal.string() + "' > '" + output.string() + "' 2>&1").c_str());
    std::ifstream in(output, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(journal);
    std::filesystem::remove(output);
    EXPECT_EQ(status, 0) << command << ":\n" << text;
    return text;
  }

  // The report's subtotal lines, keyed "expenses:ACCOUNT" and "income:ACCOUNT" by the
  // accounts the golden names for each code, and the two section totals as "expenses"
  // and "income": the amounts as the report prints them.
  std::map<std::string, std::string> ReportTotals() {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunReportCommand({"S", "1", "12", CommandValue(golden, "--year")}, files, Today(),
                               out, err),
              0)
        << err.str();
    std::istringstream lines(out.str());
    std::map<std::string, std::string> totals;
    std::string section;
    std::size_t next = 0;  // the category the next subtotal line may belong to
    for (std::string line; std::getline(lines, line);) {
      if (line.find("went OUT") != std::string::npos) section = "expenses";
      if (line.find("came IN") != std::string::npos) section = "income";
      if (line.find("--- Summary") != std::string::npos) next = 0;
      if (line.starts_with(" Total Money")) totals[section] = line.substr(line.size() - 14);
      if (section.empty()) continue;
      // The lines follow the category file and then the codes without a category; a
      // category without entries in a section has no subtotal there.
      const std::vector<CategoryRecord> categories = ReportCategories();
      for (std::size_t k = next; k < categories.size(); ++k) {
        const CategoryRecord& category = categories[k];
        std::string name;
        AppendAsUtf8(name, category.name);
        if (line.starts_with(name + Utf8Symbol())) {
          totals[section + ":" + golden.Choice("account " + category.code)] =
              line.substr(name.size() + Utf8Symbol().size(), 14);
          next = k + 1;
          break;
        }
      }
    }
    return totals;
  }

  std::string Utf8Symbol() const { return golden.Setting("symbol"); }

  // The categories of the file, then every code of an entry that none has, named by its
  // code in code order, as the report lists them.
  std::vector<CategoryRecord> ReportCategories() const {
    std::vector<CategoryRecord> categories = golden.categories;
    std::set<std::string> codes;
    for (const EntryRecord& entry : golden.entries) codes.insert(entry.categoryCode);
    for (const CategoryRecord& category : golden.categories) codes.erase(category.code);
    for (const std::string& code : codes) categories.push_back(MakeCategory(code, code));
    return categories;
  }

  // An amount a tool printed, with or without its symbol and groups, as the report
  // prints it; "0" for a balance of nothing.
  std::string AsReportAmount(std::string text) const {
    if (const std::size_t at = text.find(Utf8Symbol()); at != std::string::npos) {
      text.erase(at, Utf8Symbol().size());
    }
    std::erase(text, ',');
    std::erase(text, '"');
    return FormatAmount(ReadNumberLiteral(Trimmed(text)));
  }

  // "ACCOUNT\tAMOUNT" lines as the report would print the amounts, income made positive.
  std::map<std::string, std::string> ToolTotals(const std::string& lines) {
    std::map<std::string, std::string> totals;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
      const std::size_t tab = line.find('\t');
      if (tab == std::string::npos) continue;
      const std::string account = line.substr(0, tab);
      if (account.starts_with("assets")) continue;
      totals[account] = AsReportAmount(line.substr(tab + 1));
    }
    return totals;
  }

  Golden golden;
};

TEST_P(JournalCommandTest, WritesTheGoldenJournalAndNoFile) {
  const std::size_t filesBefore = std::distance(std::filesystem::directory_iterator(dir),
                                                std::filesystem::directory_iterator());
  EXPECT_EQ(Journal(), JoinGoldenLines(golden.output, "\n"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                          std::filesystem::directory_iterator()),
            static_cast<std::ptrdiff_t>(filesBefore));
}

bool Installed(const std::string& tool) {
  return std::system(("command -v " + tool + " > /dev/null 2>&1").c_str()) == 0;
}

TEST_P(JournalCommandTest, HledgerBalancesEveryCategoryAsTheReportTotalsIt) {
  if (!Installed("hledger"))
    GTEST_SKIP() << "hledger is not installed: the journal is not read back";
  // Income is a negative balance to hledger: the sign goes, as in the report.
  const auto csvToTabs = [](const std::string& csv) {
    std::string lines;
    std::istringstream in(csv);
    for (std::string line; std::getline(in, line);) {
      const std::size_t comma = line.find("\",\"");
      if (comma == std::string::npos || line.starts_with("\"account\"")) continue;
      std::string amount = line.substr(comma + 3, line.size() - comma - 4);
      std::erase(amount, '-');
      lines += line.substr(1, comma - 1) + "\t" + amount + "\n";
    }
    return lines;
  };
  const std::string query = " -O csv";
  std::map<std::string, std::string> balances =
      ToolTotals(csvToTabs(RunOnJournal("hledger -f - balance --flat --no-total" + query)));
  for (const auto& [account, amount] :
       ToolTotals(csvToTabs(RunOnJournal("hledger -f - balance --depth 1 --no-total" + query)))) {
    balances[account] = amount;
  }
  EXPECT_EQ(balances, ReportTotals());
}

TEST_P(JournalCommandTest, LedgerBalancesEveryCategoryAsTheReportTotalsIt) {
  if (!Installed("ledger")) GTEST_SKIP() << "ledger is not installed: the journal is not read back";
  const std::string query = " --balance-format '%(account)\\t%(abs(quantity(display_total)))\\n'";
  std::map<std::string, std::string> balances =
      ToolTotals(RunOnJournal("ledger -f - balance --flat --no-total" + query));
  for (const auto& [account, amount] :
       ToolTotals(RunOnJournal("ledger -f - balance --depth 1 --no-total" + query))) {
    balances[account] = amount;
  }
  EXPECT_EQ(balances, ReportTotals());
}

INSTANTIATE_TEST_SUITE_P(Golden, JournalCommandTest, ::testing::ValuesIn(kGoldens), GoldenCaseName);

class JournalFailureTest : public GoldenTest {};

// The journal is written in pieces as it is made; an amount that no posting can carry
// (its negation is past the range) fails the form before the first piece goes out, even
// when it is dated after many pieces' worth of entries.
TEST_F(JournalFailureTest, AnAmountThatCannotBePostedWritesNothing) {
  const Golden golden = ReadCommandGolden("journal_plain.txt");
  Load(golden);
  WriteSettingsFile(golden);
  constexpr int kEarlierEntries = 2000;
  std::vector<EntryRecord> entries = {
      MakeEntry("12-31-26", "FO", std::numeric_limits<std::int64_t>::min(), "too much")};
  for (int k = 0; k < kEarlierEntries; ++k) {
    entries.push_back(MakeEntry("01-02-26", "FO", -10000, "lunch " + std::to_string(k)));
  }
  WriteEntries(entries);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunJournalCommand({"2026"}, files, {12, 22, 2026}, out, err), 1);
  EXPECT_EQ(out.str().size(), 0U);
  EXPECT_NE(err.str().find("Overflow"), std::string::npos) << err.str();

  entries.front() = MakeEntry("12-31-26", "FO", std::numeric_limits<std::int64_t>::min() + 1, "");
  WriteEntries(entries);
  std::ostringstream whole;
  ASSERT_EQ(RunJournalCommand({"2026"}, files, {12, 22, 2026}, whole, err), 0) << err.str();
  const std::string text = whole.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4 * (kEarlierEntries + 1) + 1);
}

}  // namespace
}  // namespace lw
