// A statement's amounts as banks write them, and its columns and dates as the options give
// them.
#include <gtest/gtest.h>

#include "app/bank_csv.h"
#include "app/bank_statement.h"

namespace lw {
namespace {

// Checks three steps of reading a bank statement: the text of an amount, the columns and dates of
// whole statements, and the splitting of CSV text into rows. Amounts are compared as raw integers
// in ten-thousandths, so -12.50 is -125000, and an empty raw marks a text that must be refused.
// Statement dates are folded into one string, so that a single comparison covers the number of
// rows, their line numbers and their dates.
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
      "03.04.26;-1,00;Tea\n"
      "05.04.26;2,00;Cake\n";
  StatementOptions options;
  // Numbered from 1, in the order date, description, amount: here the description stands in column
  // 3 and the amount in column 2.
  options.columns = {1, 3, 2};
  EXPECT_THROW(ReadStatement(text, options), ImportRefusal);

  options.dateOrder = DateOrder::kDmy;
  const Statement dayFirst = ReadStatement(text, options);
  EXPECT_EQ(Dates(dayFirst), "2:2026-4-3 3:2026-4-5 ");
  // Stops the test here on a wrong count, as the lines below index the rows.
  ASSERT_EQ(dayFirst.rows.size(), 2u);
  EXPECT_EQ(dayFirst.rows[0].description, "Tea");
  EXPECT_EQ(dayFirst.rows[0].amount.raw, -10000);
  EXPECT_EQ(dayFirst.rows[1].amount.raw, 20000);

  options.dateOrder = DateOrder::kMdy;
  EXPECT_EQ(Dates(ReadStatement(text, options)), "2:2026-3-4 3:2026-5-4 ");
  // Without a header row the first row is a row.
  EXPECT_EQ(Dates(ReadStatement("2026/04/03,Tea,-1\n", {{1, 2, 3}, std::nullopt})), "1:2026-4-3 ");
}

TEST(SplitCsvRows, EveryRowKnowsTheLineItBeginsOn) {
  const std::vector<CsvRow> rows =
      SplitCsvRows("a,b\r\n\r\n\"two\r\nlines\",\"say \"\"hi\"\"\"\n\nlast,row", ',');
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].line, 1);
  EXPECT_EQ(rows[1].line, 3);
  EXPECT_EQ(rows[1].fields, (std::vector<std::string>{"two\r\nlines", "say \"hi\""}));
  EXPECT_EQ(rows[2].line, 6);
  EXPECT_EQ(rows[2].fields, (std::vector<std::string>{"last", "row"}));
}

}  // namespace
}  // namespace lw
