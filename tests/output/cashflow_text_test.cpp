// The report streamed a piece at a time is the report made whole; the summary's selection;
// the bars of the summary's graph; a line item as its symbol and line end make it; the bar
// of the open items.
#include <gtest/gtest.h>

#include <limits>

#include "output/cashflow_lines.h"
#include "support/category_fixture.h"

namespace lw {
namespace {

TEST(CashflowTextTest, AStreamedReportIsTheWholeReportInPieces) {
  std::string year;
  for (int k = 0; k < 4000; ++k) {
    year += EncodeEntry(MakeEntry("0" + std::to_string(1 + k % 9) + "-15-26", k % 3 ? "FO" : "SA",
                                  (k % 5 - 2) * 12345, "note " + std::to_string(k)));
  }
  const CashflowSelection selection = SelectCashflowEntries(
      EntryRecords(year), {MakeCategory("FO", "Food"), MakeCategory("SA", "Pay")}, {2, 8}, 'A', {});
  CashflowHeading heading;
  heading.userName = "Streamed";
  heading.printedDate = "12-22-2026";
  heading.yearDigits = "26";
  std::string streamed;
  int pieces = 0;
  WriteCashflowText(selection, heading, ReportForm::kFull, "\n", {}, [&](std::string_view piece) {
    ++pieces;
    streamed += piece;
  });
  EXPECT_GT(pieces, 2);
  EXPECT_EQ(streamed, CashflowText(selection, heading, ReportForm::kFull, "\n", {}));
}

// The summary's selection keeps no line items of income and expenses, yet its text is the
// full selection's summary: the same subtotals, totals and open items.
TEST(CashflowTextTest, TheSummarysSelectionPrintsWhatTheFullOnesSummaryDoes) {
  std::string year;
  for (int k = 0; k < 600; ++k) {
    const char* code = k % 7 == 0 ? "ZZ" : (k % 3 ? "FO" : "SA");
    year += EncodeEntry(MakeEntry("0" + std::to_string(1 + k % 9) + "-15-26", code,
                                  (k % 5 - 2) * 12345, "note " + std::to_string(k)));
  }
  const std::vector<CategoryRecord> categories = {MakeCategory("FO", "Food"),
                                                  MakeCategory("SA", "Pay")};
  const EntryRecords entries(year);
  const CashflowSelection full =
      SelectCashflowEntries(entries, categories, {2, 8}, 'A', {}, ReportForm::kFull);
  const CashflowSelection summary =
      SelectCashflowEntries(entries, categories, {2, 8}, 'A', {}, ReportForm::kSummary);
  for (std::size_t k = 0; k < categories.size(); ++k) {
    EXPECT_TRUE(summary.income[k].empty());
    EXPECT_TRUE(summary.expenses[k].empty());
    EXPECT_FALSE(full.expenses[k].empty());
    EXPECT_EQ(summary.expenses[k].Subtotal(), full.expenses[k].Subtotal());
    EXPECT_EQ(summary.openItems[k].size(), full.openItems[k].size());
  }
  CashflowHeading heading;
  heading.userName = "Summary";
  const std::string text = CashflowText(summary, heading, ReportForm::kSummary, "\n", {});
  EXPECT_EQ(text, CashflowText(full, heading, ReportForm::kSummary, "\n", {}));
  // Entry 2 is an open item of FO in March.
  const std::size_t item = text.find("note 2 ");
  EXPECT_NE(item, std::string::npos) << text;
}

// Codes no category lists, found in the selection's own walk, come out as the year's
// category list would have them: after the selection, in code order, one out of the months
// too, and their entries in the right groups.
TEST(CashflowTextTest, UnlistedCodesFoundInTheWalkAreThoseAllCategoriesList) {
  struct Line {
    const char* date;
    const char* code;
    std::int64_t raw;
  };
  const std::vector<Line> lines = {
      {"03-01-26", "ZZ", -500}, {"03-02-26", "FO", -120}, {"12-03-26", "MM", 700},
      {"04-04-26", "AB", 300},  {"05-05-26", "ZZ", 0},    {"06-06-26", "SA", 900},
      {"01-07-26", "QQ", -40},  {"07-08-26", "AB", -60},
  };
  std::string year;
  for (const Line& line : lines)
    year += EncodeEntry(MakeEntry(line.date, line.code, line.raw, "n"));
  const EntryRecords entries(year);
  const std::vector<CategoryRecord> selection = {
      MakeCategory("SA", "Pay"), MakeCategory("FO", "Food"), MakeCategory("SA", "Pay again")};
  CashflowHeading heading;
  heading.userName = "Unlisted";
  for (const ReportForm form : {ReportForm::kFull, ReportForm::kSummary}) {
    const CashflowSelection found =
        SelectCashflowEntries(entries, selection, {2, 8}, 'A', {}, form, UnlistedCodes::kOnce);
    const CashflowSelection listed = SelectCashflowEntries(
        entries, WithUncategorisedCodes(selection, entries), {2, 8}, 'A', {}, form);
    std::vector<std::string> codes;
    for (const CategoryRecord& category : found.categories) codes.push_back(category.code);
    EXPECT_EQ(codes, (std::vector<std::string>{"SA", "FO", "SA", "AB", "MM", "QQ", "ZZ"}));
    EXPECT_EQ(found.categories.back().name, listed.categories.back().name);
    EXPECT_EQ(CashflowText(found, heading, form, "\n", {}),
              CashflowText(listed, heading, form, "\n", {}));
  }
}

struct BarCase {
  const char* what;
  std::vector<std::int64_t> expenses;  // raw, one category each
  std::vector<std::size_t> bars;
};

// The bar is the share over the largest share times 34, halves to the even neighbour.
TEST(CashflowTextTest, ABarOfAHalfRoundsToEven) {
  const std::vector<BarCase> cases = {
      {"8.5 down to 8", {1000000, 250000}, {34, 8}},
      {"9.5 up to 10, 6.5 down to 6", {680000, 190000, 130000}, {34, 10, 6}},
  };
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string year;
    std::vector<CategoryRecord> categories;
    for (std::size_t k = 0; k < c.expenses.size(); ++k) {
      const std::string code = "C" + std::to_string(k);
      categories.push_back(MakeCategory(code, "Category " + std::to_string(k)));
      year += EncodeEntry(MakeEntry("03-01-26", code, -c.expenses[k], ""));
    }
    const CashflowSelection selection =
        SelectCashflowEntries(EntryRecords(year), categories, {1, 12}, 'A', {});
    const std::string text = CashflowText(selection, {}, ReportForm::kSummary, "\n", {});
    for (std::size_t k = 0; k < c.bars.size(); ++k) {
      const std::size_t line = text.find("\nCategory " + std::to_string(k));
      ASSERT_NE(line, std::string::npos) << text;
      const std::size_t end = text.find('\n', line + 1);
      const std::size_t bar = text.find_last_not_of('|', end - 1);
      EXPECT_EQ(end - 1 - bar, c.bars[k]) << text.substr(line + 1, end - line - 1);
    }
  }
}

struct ItemLineCase {
  const char* what;
  char symbol;
  const char* lineEnd;
  std::int64_t raw;
  const char* note;
  std::string line;
};

// A line item is the date, two blanks, the symbol as UTF-8, the amount's field, two blanks
// and the note's 40 characters, then the line end, whatever the symbol's and the line
// end's lengths.
TEST(CashflowTextTest, ALineItemIsItsFieldsAfterTheSymbolAndBeforeTheLineEnd) {
  const std::string note(40, ' ');
  const std::vector<ItemLineCase> cases = {
      {"dollar, LF", '$', "\n", -123450, "milk",
       " 03-01-26  $         12.34  milk" + note.substr(4) + "\n"},
      {"pound, CR LF", '\x9C', "\r\n", 10000, "pay",
       " 03-01-26  \xC2\xA3          1.00  pay" + note.substr(3) + "\r\n"},
      {"glyphs in the note", '#', "\n", -12345678900, "caf\x82 \xB0",
       " 03-01-26  #  1,234,567.89  caf\xC3\xA9 \xE2\x96\x91" + note.substr(6) + "\n"},
      {"a line end past the padding", '$', " <br />\r\n", 500, "x",
       " 03-01-26  $          0.05  x" + note.substr(1) + " <br />\r\n"},
      {"too wide for the field", '$', "\n", std::numeric_limits<std::int64_t>::max(), "big",
       " 03-01-26  $ %922,337,203,685,477.58  big" + note.substr(3) + "\n"},
  };
  for (const ItemLineCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string year = EncodeEntry(MakeEntry("03-01-26", "FO", c.raw, c.note));
    const CashflowSelection selection =
        SelectCashflowEntries(EntryRecords(year), {MakeCategory("FO", "Food")}, {1, 12}, 'A', {});
    CashflowHeading heading;
    heading.currencySymbol = c.symbol;
    const std::string text = CashflowText(selection, heading, ReportForm::kFull, c.lineEnd, {});
    const std::string category =
        std::string(" Category: Food") + std::string(12, ' ') + c.lineEnd + c.lineEnd;
    const std::size_t at = text.find(category);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.substr(at + category.size(), c.line.size()), c.line);
  }
}

// The open items move the bar a stride of them at a time: it starts at the first, ends at
// the last and is drawn a few times, not once an item.
TEST(CashflowTextTest, TheOpenItemsBarStartsAtTheFirstAndEndsAtTheLast) {
  for (const int count : {1, 1024, 1025, 3000}) {
    SCOPED_TRACE(count);
    std::string year;
    for (int k = 0; k < count; ++k) year += EncodeEntry(MakeEntry("03-01-26", "FO", 0, ""));
    const CashflowSelection selection =
        SelectCashflowEntries(EntryRecords(year), {MakeCategory("FO", "Food")}, {1, 12}, 'A', {});
    std::vector<int> steps;
    ReportActivity activity;
    activity.progress = [&](const std::string& caption, int current, int total) {
      if (caption != "writing open items...") return;
      EXPECT_EQ(total, count);
      steps.push_back(current);
    };
    (void)CashflowText(selection, {}, ReportForm::kSummary, "\n", activity);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), 1);
    EXPECT_EQ(steps.back(), count);
    EXPECT_LE(steps.size(), static_cast<std::size_t>(count / 1024 + 2));
  }
}

}  // namespace
}  // namespace lw
