// A statement's amounts as banks write them, and its columns and dates as the options give
// them.
#include <gtest/gtest.h>

#include "statements/bank_amount.h"
#include "statements/bank_csv.h"
#include "statements/bank_statement.h"

namespace lw {
namespace {

struct AmountCase {
  const char* text;
  char decimalSeparator;
  std::optional<std::int64_t> raw;
};

TEST(ReadBankAmount, ReadsTheFormsBanksWriteAndRefusesTheRest) {
  const AmountCase cases[] = {
      {"-12.50", '.', -125000},
      {"1.234,56", '.', 12345600},  // both separators: the last one is the decimal one
      {"1,234.56", ',', 12345600},
      {"-4,80", '.', -48000},  // a lone separator not followed by three digits
      {"1,234", '.', 12340000},
      {"1,234", ',', 12340},
      {"1.234", ',', 12340000},
      {"1.234.567,89", ',', 12345678900},
      {"12.50-", '.', -125000},
      {"(12.50)", '.', -125000},
      {"EUR 12,50", ',', 125000},
      {"12,50 \xE2\x82\xAC", ',', 125000},
      {"1 234,56", ',', 12345600},
      {"1\xC2\xA0"
       "234,56",
       ',', 12345600},
      {"1'234.50", '.', 12345000},
      {"+7", '.', 70000},
      {"\xE2\x88\x92"
       "3.20",
       '.', -32000},
      {".5", '.', 5000},
      {"-$7,971.39", '.', -79713900},
      {"-123,45 \xE2\x82\xAC", ',', -1234500},
      {"EUR -12.00", '.', -120000},
      {"12.00 USD", '.', 120000},
      {"\xC2\xA3"
       "5.00",
       '.', 50000},
      {"11'373.94", '.', 113739400},
      {"-,01", ',', -100},
      {".50", '.', 5000},
      {"- 12.00", '.', -120000},
      {"\xE2\x82\xAC 5,00", ',', 50000},
      {"CHF 1'234.50-", '.', -12345000},
      {"$-7.00", '.', -70000},
      {"12.00 US D", '.', std::nullopt},
      {"1 2", '.', std::nullopt},
      {"1234 567", '.', std::nullopt},
      {"1 234 567,89", ',', 12345678900},
      {"1+2", '.', std::nullopt},
      {"-", '.', std::nullopt},
      {"$", '.', std::nullopt},
      {"0.1234", '.', 1234},
      {"0.12345", '.', std::nullopt},
      {"12a3", '.', std::nullopt},
      {"1,23,4", '.', std::nullopt},
      {"12,3456.00", '.', std::nullopt},
      {"--1", '.', std::nullopt},
      {"12-5", '.', std::nullopt},
      {"(12.50", '.', std::nullopt},
      {"abc", '.', std::nullopt},
      {"", '.', std::nullopt},
      {"123456789012345", '.', std::nullopt},
      {"12345678901234.5678", '.', 123456789012345678},  // the most digits on either side
      {"1.234.567", '.', 12345670000},                   // a separator written twice groups
      {"1234.567", '.', 12345670},
      {"1234,567", '.', std::nullopt},  // four digits before a group
      {",234", '.', std::nullopt},
      {"1,234,5", '.', std::nullopt},
      {"5.", '.', 50000},
      {".", '.', std::nullopt},
  };
  for (const AmountCase& c : cases) {
    const std::optional<Money> amount = ReadBankAmount(c.text, c.decimalSeparator);
    EXPECT_EQ(amount ? std::optional<std::int64_t>(amount->raw) : std::nullopt, c.raw)
        << c.text << " with " << c.decimalSeparator;
  }
}

std::string Dates(const Statement& statement) {
  std::string text;
  for (const StatementRow& row : statement.rows) {
    text += std::to_string(row.line) + ":" + std::to_string(row.date.year) + "-" +
            std::to_string(row.date.month) + "-" + std::to_string(row.date.day) + " ";
  }
  return text;
}

// A header over numbered columns is passed over; dates that read both ways need the order.
TEST(ReadStatement, NumberedColumnsAndAGivenDateOrder) {
  const std::string text =
      "Col A;Col B;Col C\n"
      "03/04/26;-1,00;Tea\n"
      "05/04/26;2,00;Cake\n";
  StatementOptions options;
  options.columns = {1, 3, 2};
  EXPECT_THROW(ReadStatement(text, options), ImportRefusal);

  options.dateOrder = DateOrder::kDmy;
  const Statement dayFirst = ReadStatement(text, options);
  EXPECT_EQ(Dates(dayFirst), "2:2026-4-3 3:2026-4-5 ");
  ASSERT_EQ(dayFirst.rows.size(), 2u);
  EXPECT_EQ(dayFirst.rows[0].description, "Tea");
  EXPECT_EQ(dayFirst.rows[0].amount.raw, -10000);
  EXPECT_EQ(dayFirst.rows[1].amount.raw, 20000);

  options.dateOrder = DateOrder::kMdy;
  EXPECT_EQ(Dates(ReadStatement(text, options)), "2:2026-3-4 3:2026-5-4 ");
  // Without a header row the first row is a row.
  EXPECT_EQ(Dates(ReadStatement("2026/04/03,Tea,-1\n", {{1, 2, 3}, std::nullopt, {}})),
            "1:2026-4-3 ");
}

// Each date follows a row that reads, so that it is never taken for a header.
TEST(ReadStatement, ReadsTheDateFormsBanksWriteAndRefusesTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {"2026-04-03", "2026-4-3"},
      {"2026/4/3", "2026-4-3"},
      {"2026-04-03T10:15:00", "2026-4-3"},
      {"2026-04-03 10:15", "2026-4-3"},
      {"03.04.2026.", "2026-4-3"},  // a separator after the year as well
      {"3.4.26", "2026-4-3"},
      {"2024-02-29", "2024-2-29"},
      {"2026-02-29", nullptr},
      {"2026-04-", nullptr},
      {"2026-04-03-01", nullptr},
      {"2026-04-03--", nullptr},
      {"20260-04-03", nullptr},
      {"2026-004-03", nullptr},
      {"2026.04/03", nullptr},
      {"-2026-04-03", nullptr},
      {"03.04.202", nullptr},
      {"2026-4-3x", nullptr},
  };
  for (const auto& [date, expected] : cases) {
    SCOPED_TRACE(date);
    const Statement statement =
        ReadStatement("2026-01-01,first,1\n" + std::string(date) + ",second,2\n",
                      {{1, 2, 3}, DateOrder::kDmy, {}});
    ASSERT_EQ(statement.rows.size() + statement.bad.size(), 2u);
    if (expected == nullptr) {
      ASSERT_EQ(statement.bad.size(), 1u);
      EXPECT_EQ(statement.bad[0].line, 2);
    } else {
      ASSERT_EQ(statement.rows.size(), 2u);
      EXPECT_EQ(Dates(statement), "1:2026-1-1 2:" + std::string(expected) + " ");
    }
  }
}

// Two date columns under different names are no doubt: the first is the date, and the
// other, though its name begins like an amount's, is not the amount.
TEST(ReadStatement, TakesTheFirstOfTwoDateColumnsAndNeitherAsTheAmount) {
  const Statement statement = ReadStatement(
      "Booking date,Value date,Description,Amount\n2026-03-01,2026-03-04,Coffee,-1.00\n", {});
  EXPECT_EQ(Dates(statement), "2:2026-3-1 ");
  ASSERT_EQ(statement.rows.size(), 1u);
  EXPECT_EQ(statement.rows[0].amount.raw, -10000);
  EXPECT_EQ(statement.rows[0].description, "Coffee");
}

TEST(SplitCsvRows, EveryRowKnowsTheLineItBeginsOn) {
  const CsvTable table =
      SplitCsvRows("a,b\r\n\r\n\"two\r\nlines\",\"say \"\"hi\"\"\"\n\nlast,row", ',');
  const std::vector<CsvRow>& rows = table.rows;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].line, 1);
  EXPECT_EQ(rows[1].line, 3);
  EXPECT_EQ(table.Fields(rows[1]), (std::vector<std::string>{"two\r\nlines", "say \"hi\""}));
  EXPECT_EQ(rows[2].line, 6);
  EXPECT_EQ(table.Fields(rows[2]), (std::vector<std::string>{"last", "row"}));
}

struct UnendedQuoteCase {
  const char* name;
  const char* text;
  int line;  // where the row with the open quote begins
};

// The line of a quote left open counts the line ends of the quoted fields before it, in
// earlier rows, but not those in its own row's earlier fields.
TEST(SplitCsvRows, AQuoteLeftOpenIsRefusedAtTheLineItsRowBeginsOn) {
  const UnendedQuoteCase cases[] = {
      {"FirstRow", "a,\"open\nmore\n", 1},
      {"AfterPlainRows", "a,b\n\nc,d\ne,\"open\n", 4},
      {"AfterATwoLineField", "a,\"two\nlines\"\nb,\"three\nmore\nlines\"\nc,\"open\n", 6},
      {"AfterATwoLineFieldInItsRow", "a,b\n\"two\nlines\",\"open\n", 2},
  };
  for (const UnendedQuoteCase& c : cases) {
    try {
      SplitCsvRows(c.text, ',');
      ADD_FAILURE() << c.name << ": no refusal";
    } catch (const ImportRefusal& refusal) {
      EXPECT_EQ(refusal.line, c.line) << c.name;
    }
  }
}

}  // namespace
}  // namespace lw
