// QIF files as Quicken and the banks write them: the date forms, the sections taken and
// passed over, the note of payee and memo, and the records that do not read.
#include "statements/qif_statement.h"

#include <gtest/gtest.h>

#include "statements/bank_csv.h"
#include "support/statement_rows.h"

namespace lw {
namespace {

// One field holds either outcome; the test tells which by whether the record came back as a row or
// as a bad row.
struct DateCase {
  const char* text;
  // Without an order, a date is read month first.
  std::optional<DateOrder> order;
  const char* expected;  // year-month-day, or the bad row's reason
};

TEST(ReadQifStatement, ReadsQuickensDateForms) {
  // An apostrophe before the year puts two digits in the 2000s: 12/31'99 is 2099, while 12/31/99
  // is 1999. It may stand only before the year, and a blank only before a number, so "3'4/26" and
  // "3 /4/26" fail. The hint to use --date-order comes only when no order was given and the date
  // would read day first: 13/04/2026 gets it, 2/29/2025, which reads neither way, does not.
  const DateCase cases[] = {
      {"3/ 4'26", std::nullopt, "2026-3-4"},
      {"03/04/2026", std::nullopt, "2026-3-4"},
      {"3/4/26", std::nullopt, "2026-3-4"},
      {"3/ 4/2026", std::nullopt, "2026-3-4"},
      {"03-04-2026", std::nullopt, "2026-3-4"},
      {" 1/ 5' 4", std::nullopt, "2004-1-5"},
      {"12/31/99", std::nullopt, "1999-12-31"},
      {"12/31'99", std::nullopt, "2099-12-31"},
      {"2/29'24", std::nullopt, "2024-2-29"},
      {"2026-03-04", DateOrder::kDmy, "2026-3-4"},  // the year first whatever the order
      {"03/04/2026", DateOrder::kDmy, "2026-4-3"},
      {"3/ 4'26", DateOrder::kDmy, "2026-4-3"},
      {"04.03.2026", DateOrder::kDmy, "2026-3-4"},
      {"26/3/4", DateOrder::kYmd, "2026-3-4"},
      {"13/04/2026", std::nullopt,
       "the date \"13/04/2026\" does not read month-first; say --date-order dmy for day-first "
       "dates"},
      {"2/29/2025", std::nullopt, "the date \"2/29/2025\" does not read"},
      {"04/13/2026", DateOrder::kDmy, "the date \"04/13/2026\" does not read"},
      {"3/4", std::nullopt, "the date \"3/4\" does not read"},
      {"3/4/2026/1", std::nullopt, "the date \"3/4/2026/1\" does not read"},
      {"3'4/26", std::nullopt, "the date \"3'4/26\" does not read"},
      {"3/4/202", std::nullopt, "the date \"3/4/202\" does not read"},
      {"3 /4/26", std::nullopt, "the date \"3 /4/26\" does not read"},
      {"March 4", std::nullopt, "the date \"March 4\" does not read"},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.text);
    StatementOptions options;
    options.dateOrder = c.order;
    const Statement statement =
        ReadQifStatement("!Type:Bank\nD" + std::string(c.text) + "\nT-1.00\n^\n", options);
    // The one record must come back exactly once, so when there are no rows, bad[0] exists.
    ASSERT_EQ(statement.rows.size() + statement.bad.size(), 1u);
    if (statement.rows.empty()) {
      EXPECT_EQ(statement.bad[0].line, 2);
      EXPECT_EQ(statement.bad[0].reason, c.expected);
    } else {
      // The expected text ends in a blank because the record has neither payee nor memo, which
      // leaves the description after the amount empty.
      EXPECT_EQ(Rows(statement),
                std::vector<std::string>{"2:" + std::string(c.expected) + " -10000 "});
    }
  }
}

// The records of the bank, card and cash sections in the file's order, each from the line
// it begins on; the account list, the investments and the categories passed over.
TEST(ReadQifStatement, TakesTheRegisterSectionsAndPassesOverTheRest) {
  const Statement statement = ReadQifStatement(
      "!Option:AutoSwitch\r\n"
      "!Account\r\n"
      "NChecking\r\n"
      "TBank\r\n"
      "^\r\n"
      "!Clear:AutoSwitch\r\n"
      "!type:bank \r\n"
      "D3/ 4'26\r\n"
      "T-1,234.56\r\n"
      "N1001\r\n"
      "PHardware Store\r\n"
      "MDrill and bits\r\n"
      "LHousehold\r\n"
      "SHousehold:Tools\r\n"
      "$-1,000.00\r\n"
      "EDrill\r\n"
      "SHousehold:Parts\r\n"
      "$-234.56\r\n"
      "^\r\n"
      "\r\n"
      "D3/5'26\r\n"
      "U2,500.00\r\n"
      "T2,500.00\r\n"
      "PSALARY MARCH\r\n"
      "MSalary\r\n"
      "CX\r\n"
      "^\r\n"
      "!Type:Invst\r\n"
      "D3/6'26\r\n"
      "NBuy\r\n"
      "T-500.00\r\n"
      "^\r\n"
      "!Type:Cat\r\n"
      "NFood\r\n"
      "E\r\n"
      "^\r\n"
      "!Type:CCard\r\n"
      "D03/07/2026\r\n"
      "T\r\n"
      "U-12.5\r\n"
      "MCaf\xC3\xA9 only a memo\r\n"
      "^\r\n"
      "!Type:Cash\r\n"
      "D3/8/26\r\n"
      "T-3\r\n"
      "^\r\n",
      {});
  EXPECT_EQ(
      Rows(statement),
      (std::vector<std::string>{
          "8:2026-3-4 -12345600 Hardware Store Drill and bits", "21:2026-3-5 25000000 SALARY MARCH",
          "38:2026-3-7 -125000 Caf\xC3\xA9 only a memo", "44:2026-3-8 -30000 "}));
  // The category record has neither date nor amount, so it would be listed here if its section
  // were read.
  EXPECT_TRUE(statement.bad.empty());
}

TEST(ReadQifStatement, ReadsTextThatIsNotUtf8AsWindows1252OrTheCharsetNamed) {
  // The literal is split after \xE4 because the "c" that follows is a hex digit and would be taken
  // into the escape. These bytes are not valid UTF-8, so with no encoding given they are read as
  // Windows-1252, where 80 is the euro sign.
  const std::string record =
      "!Type:Bank\nD3/4/26\nT-4,80\nPB\xE4"
      "ckerei \x80 M\xFC"
      "ller\n^\n";
  EXPECT_EQ(Rows(ReadQifStatement(record, {})),
            std::vector<std::string>{"2:2026-3-4 -48000 B\xC3\xA4"
                                     "ckerei \xE2\x82\xAC M\xC3\xBCller"});
  StatementOptions cyrillic;
  cyrillic.encoding = "WINDOWS-1251";
  // The same three bytes would be accented Latin letters in Windows-1252, so the Cyrillic result
  // shows that the named charset takes the place of the default.
  EXPECT_EQ(Rows(ReadQifStatement("!Type:Bank\nD3/4/26\nT-1.00\nP\xCC\xE8\xF0\n^\n", cyrillic)),
            std::vector<std::string>{"2:2026-3-4 -10000 \xD0\x9C\xD0\xB8\xD1\x80"});
}

struct DamagedCase {
  const char* name;
  std::string text;
  int line;
  // Only the beginning of the refusal's message; the reader may say more after it.
  std::string message;
};

// Refused: nothing of the file is read.
TEST(ReadQifStatement, RefusesAFileCutShortOrWithoutARegister) {
  // A record left open is reported at its first line, 5 or 2 here, not where the "^" was missed. A
  // file with no register section has no line to point to, so it gives 0. The binary case passes
  // its length, 26, to keep the zero byte and what follows it in the string.
  const DamagedCase cases[] = {
      {"LastRecordOpen", "!Type:Bank\nD3/4/26\nT-1\n^\nD3/5/26\nT-2\n", 5,
       "the QIF record that begins here has no \"^\" before the end of the file; the file may "
       "be cut short"},
      {"RecordOpenAtTheNextSection", "!Type:Bank\nD3/4/26\nT-1\n!Type:CCard\nD3/5/26\nT-2\n^\n", 2,
       "the QIF record that begins here has no \"^\" before \"!Type:CCard\"; the file may be cut "
       "short"},
      {"RecordBeforeAnyType", "D3/4/26\nT-1\n^\n", 1, "a QIF record before any !Type line"},
      {"OnlyInvestments", "!Account\nNBroker\n^\n!Type:Invst\nD3/4/26\nNBuy\nT-1\n^\n", 0,
       "the QIF file holds no !Type:Bank, !Type:CCard or !Type:Cash section; only !Account, "
       "!Type:Invst"},
      {"BinaryData", std::string("!Type:Bank\nD3/4/26\nT-1\0\n^\n", 26), 3, "binary data"},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReadQifStatement(c.text, {});
      ADD_FAILURE() << "read";
    } catch (const ImportRefusal& refusal) {
      EXPECT_EQ(refusal.line, c.line);
      // The refusal is cut to the expected length before comparing; one shorter than expected
      // still differs.
      EXPECT_EQ(std::string(refusal.what()).substr(0, c.message.size()), c.message);
    }
  }
}

// A bad record is listed with its line; the records around it still read.
TEST(ReadQifStatement, ListsTheRecordsWithoutADateOrAnAmount) {
  const Statement statement = ReadQifStatement(
      "!Type:Bank\n"
      "PNo date\nT-1\n^\n"
      "D3/4/26\nPNo amount\n^\n"
      "D3/4/26\nT\n^\n"
      "D3/4/26\nT1.0.0\n^\n"
      "^\n"
      "D3/9/26\nT7\n^\n",
      {});
  // Stops the test on another count, since the loop below uses the same index for the expected
  // list.
  ASSERT_EQ(statement.bad.size(), 4u);
  const std::pair<int, const char*> expected[] = {{2, "no date"},
                                                  {5, "no amount"},
                                                  {8, "no amount"},
                                                  {11, "the amount \"1.0.0\" does not read"}};
  for (std::size_t i = 0; i < statement.bad.size(); ++i) {
    EXPECT_EQ(statement.bad[i].line, expected[i].first);
    EXPECT_EQ(statement.bad[i].reason, expected[i].second);
  }
  // The last record still has its right line, 15, after four bad ones and an empty one.
  EXPECT_EQ(Rows(statement), std::vector<std::string>{"15:2026-3-9 70000 "});
}

}  // namespace
}  // namespace lw
