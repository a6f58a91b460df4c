// The cash-flow report from F4's questions to the browser, against golden files; its
// scratch files; a report whose write fails.
#include "screens/reports/cashflow_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "output/cashflow_lines.h"
#include "platform/failure.h"
#include "screens/reports/report_parameters.h"
#include "support/report_golden.h"
#include "ui/draw.h"

namespace lw {
namespace {

// One call of the browser as it stood at that moment. The report and its scratch files are gone
// once the run ends, so their contents are copied here rather than read afterwards.
struct Browsed {
  std::string name;
  int linesPerPage = 0;
  std::string text;
  std::vector<std::string> scratchFiles;
};

class CashflowReportTest : public GoldenTest {
 protected:
  CashflowReportTest() {
    // Stands in for the browser and runs while the report is still on disk, the only time its text
    // can be read. A test that sets its own hook replaces this one, and `browsed` then stays
    // empty.
    session.screens.browseTextFile = [this](Session&, const std::string& name, int lines) {
      browsed.push_back({name, lines, files.ReadWhole(name), ScratchFilesLeft()});
    };
  }

  // F4 through to the report, answering the note question as the golden file says.
  void RunReport(const Golden& golden, std::initializer_list<Key> after = {}) {
    Load(golden);
    PushSelectionAndMonths(golden);
    // No to the delimited export, which leads on to the cash-flow report; the export tests answer
    // Y at this same point.
    console.PushKey('N');
    console.PushKey(golden.Choice("form")[0]);
    if (golden.Choice("note").empty()) {
      console.PushKey('N');
    } else {
      console.PushKey('Y');
      // Golden files hold UTF-8, while the console takes its keys as code page 437 bytes, so an
      // accented note has to be converted before it is typed.
      console.Type(Utf8ToCp437(golden.Choice("note")));
      console.PushKey(keys::kEnter);
    }
    console.PushKeys(after);
    ReportParameters(session);
  }

  std::vector<Browsed> browsed;
};

class CashflowGoldenTest : public CashflowReportTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(CashflowGoldenTest, WritesTheReportShowsItAndRemovesEveryFile) {
  const Golden golden = ReadGolden(GetParam());
  RunReport(golden);
  // Stops the test here when no report was shown, because the lines below index the first element.
  ASSERT_EQ(browsed.size(), 1u) << console.LastScreen();
  EXPECT_EQ(browsed[0].name, "temp.$$$");
  EXPECT_EQ(browsed[0].linesPerPage, 22);
  EXPECT_EQ(browsed[0].text, JoinGoldenLines(golden.output, "\r\n"));
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Golden, CashflowGoldenTest,
    ::testing::Values("summary_month_first.txt", "full_day_first.txt", "empty_section.txt",
                      "equal_totals.txt", "empty_selection.txt", "summary_whole_year.txt",
                      "codes_without_category_summary.txt", "codes_without_category_full.txt",
                      "codes_without_category_picked.txt", "overflowing_totals.txt"),
    GoldenCaseName);

// Decodes a scratch file back into one readable line per fixed-size record. Bytes after the last
// whole record are ignored, and a file that cannot be opened gives an empty list.
std::vector<std::string> SectionFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  std::vector<std::string> lines;
  for (std::size_t at = 0; at + EntryRecord::kSize <= bytes.size(); at += EntryRecord::kSize) {
    const EntryRecord entry = DecodeEntry(std::string_view(bytes).substr(at, EntryRecord::kSize));
    // NumberString keeps a place for the sign, so a positive amount stands two blanks after the
    // code: "01-06-26 PA  1800".
    lines.push_back(entry.entryDate + " " + entry.categoryCode + " " + NumberString(entry.amount));
  }
  return lines;
}

TEST_F(CashflowReportTest, ScratchFilesHoldEachSectionInSelectionOrderWhileTheReportIsShown) {
  session.book.scratchPath = "work/";
  std::filesystem::create_directory(dir / "work");
  std::vector<std::vector<std::string>> sections;
  // The sections are read inside the hook because the run empties the work folder before it
  // returns. They are pushed in a fixed order: income, expenses, then entries without an amount.
  session.screens.browseTextFile = [&](Session&, const std::string& name, int) {
    EXPECT_EQ(name, "work/temp.$$$");
    for (const char* scratch : {"ic_file.$$$", "ex_file.$$$", "todofile.$$$"}) {
      sections.push_back(SectionFile(dir / "work" / scratch));
    }
  };
  RunReport(ReadGolden("full_day_first.txt"));
  // Dates are day first, and nothing is sorted by date: 1 June stands before 5 May. Food, picked
  // twice, repeats as a whole block instead of doubling each line.
  const std::vector<std::vector<std::string>> expected = {
      {"01-06-26 PA  1800", "05-05-26 PA  1800"},
      {"10-06-26 FO  30.25", "20-05-26 FO  64", "10-06-26 FO  30.25", "20-05-26 FO  64"},
      {}};
  EXPECT_EQ(sections, expected);
  EXPECT_TRUE(std::filesystem::is_empty(dir / "work"));
}

// Sections of thousands of entries are written a block of records at a time: every
// record stands in its file once per pick, in year-file order, an expense made positive.
TEST_F(CashflowReportTest, LongSectionsAreWrittenWholeInYearOrder) {
  Golden golden = ReadGolden("full_day_first.txt");  // Food picked twice, Pay, May to June
  std::vector<EntryRecord> entries;
  std::vector<std::string> food;
  std::vector<std::string> pay;
  std::vector<std::string> openFood;
  std::vector<std::string> openPay;
  for (int k = 0; k < 12000; ++k) {
    // Days run from 10 to 27, so they always have two digits and exist in both months. For
    // example, k = 1 gives 11-05-26, FO, -10001 raw and a positive line in `food`; k = 11 has
    // amount zero and goes to `openFood`.
    const std::string date = std::to_string(10 + k % 18) + (k % 3 == 0 ? "-04-26" : "-05-26");
    const std::string code = k % 5 == 0 ? "PA" : k % 7 == 0 ? "CA" : "FO";
    const std::int64_t magnitude = k % 11 == 0 ? 0 : 10000 + k;
    entries.push_back(
        MakeEntry(date, code, code == "PA" ? magnitude : -magnitude, "entry " + std::to_string(k)));
    // April lies outside the golden file's months and CA is not among its picks. Both stay in the
    // year file, so the report has to filter them out.
    if (k % 3 == 0 || code == "CA") continue;
    std::string line = date;
    line += " " + code;
    line += " " + NumberString(Money::FromRaw(magnitude));
    if (code == "FO") (magnitude == 0 ? openFood : food).push_back(line);
    if (code == "PA") (magnitude == 0 ? openPay : pay).push_back(line);
  }
  // RunReport loads the golden data itself, so the entries must be swapped before that call. The
  // selection and months remain those of the golden file.
  golden.entries = entries;
  std::vector<std::vector<std::string>> sections;
  session.screens.browseTextFile = [&](Session&, const std::string&, int) {
    for (const char* scratch : {"ic_file.$$$", "ex_file.$$$", "todofile.$$$"}) {
      sections.push_back(SectionFile(dir / scratch));
    }
  };
  RunReport(golden);
  const auto joined = [](std::initializer_list<const std::vector<std::string>*> parts) {
    std::vector<std::string> lines;
    for (const std::vector<std::string>* part : parts) {
      lines.insert(lines.end(), part->begin(), part->end());
    }
    return lines;
  };
  ASSERT_EQ(sections.size(), 3U);
  // Keeps the test meaningful: with about 5,000 food lines a single pick must exceed one block of
  // records, or no block boundary would be crossed.
  EXPECT_GT(food.size(), kSectionRecordsAPiece);
  EXPECT_EQ(sections[0], pay);
  EXPECT_EQ(sections[1], joined({&food, &food}));
  // Entries of zero share one file whatever their kind, in the order of the picks: Food, Pay,
  // Food.
  EXPECT_EQ(sections[2], joined({&openFood, &openPay, &openFood}));
}

TEST_F(CashflowReportTest, AFailedWriteShowsTheErrorBoxAndLeavesNoPartialReport) {
  const Golden golden = ReadGolden("summary_month_first.txt");
  files.SetFaultHook([](FileOp op, const std::filesystem::path& path) {
    // Only the report itself fails; the section files before it are written normally, so the
    // cleanup has real files to remove.
    if (op == FileOp::kWrite && path.filename() == "temp.$$$") {
      throw Failure(failures::kDiskFull, path, ENOSPC);
    }
  });
  RunReport(golden, {' '});  // the error box's key
  EXPECT_TRUE(browsed.empty());
  // The screen just before the last key was read, which is the space that closes the error box.
  EXPECT_EQ(Cells(console.RowBefore(console.KeysRead() - 1, 12), 12, 57),
            "│                 Error  61 Disk full                   │");
  EXPECT_TRUE(ScratchFilesLeft().empty());
  EXPECT_FALSE(files.Exists("temp.$$$"));
}

}  // namespace
}  // namespace lw
