// OFX statements that cannot be read, and transactions that are bad rows, each with the
// line the user is pointed to.
#include "statements/ofx_statement.h"

#include <gtest/gtest.h>

#include "statements/import_refusal.h"

namespace lw {
namespace {

// An OFX 1 file: the header on lines 1 to 3, <OFX> on line 4, the statement from line 5.
std::string Sgml(const std::string& statements, const std::string& charset = "1252") {
  // The charset argument goes into the CHARSET line alone; ENCODING stays USASCII. A case about
  // character sets changes only this argument, and the lines that follow keep their numbers.
  return "OFXHEADER:100\nENCODING:USASCII\nCHARSET:" + charset + "\n<OFX>\n" + statements +
         "</OFX>\n";
}

std::string BankStatement(const std::string& currency, const std::string& transactions) {
  return "<BANKMSGSRSV1><STMTTRNRS><STMTRS>\n<CURDEF>" + currency + "\n<BANKTRANLIST>\n" +
         transactions + "</BANKTRANLIST>\n</STMTRS></STMTTRNRS></BANKMSGSRSV1>\n";
}

// Five lines long and read without fault, so it can stand beside damaged transactions and still
// yield a row. Its values have no end tags, as OFX 1 allows.
const std::string kTransaction =
    "<STMTTRN>\n<DTPOSTED>20260301\n<TRNAMT>-1.00\n<NAME>Tea\n</STMTTRN>\n";

std::string Xml(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?OFX OFXHEADER=\"200\" VERSION=\"220\"?>\n" +
         body;
}

std::string Repeated(const std::string& text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

// All the opening tags come first, then all the closing ones, so the depth grows by one with each
// opening tag.
std::string Nested(const std::string& open, const std::string& close, int depth) {
  return Repeated(open, depth) + Repeated(close, depth);
}

// The line is 0 where the refusal points to no single line, as when the file holds no statement or
// names an unknown character set.
struct Refused {
  const char* name;
  std::string bytes;
  int line;
  std::string message;
};

TEST(ReadOfxStatement, RefusesWhatIsNoStatementOrDamagedWithItsLine) {
  const Refused cases[] = {
      {"not OFX", "Date,Description,Amount\n2026-03-01,Tea,-1\n", 1,
       "not an OFX file: it begins with neither OFXHEADER nor a tag"},
      {"no statement", Sgml("<SIGNONMSGSRSV1>\n<SONRS>\n<CODE>0\n</SONRS>\n</SIGNONMSGSRSV1>\n"), 0,
       "no bank or credit-card statement (<STMTRS> or <CCSTMTRS>) in the file"},
      {"unclosed aggregate",
       "OFXHEADER:100\nENCODING:USASCII\nCHARSET:1252\n<OFX>\n<BANKMSGSRSV1><STMTTRNRS><STMTRS>\n<"
       "CURDEF>USD\n",
       5, "<STMTRS> is never closed"},
      {"unclosed transaction",
       Sgml(BankStatement("USD", "<STMTTRN>\n<DTPOSTED>20260301\n<TRNAMT>-1.00\n")), 11,
       "</BANKTRANLIST> closes nothing open (the open one is <STMTTRN> of line 8)"},
      {"no transaction list",
       Sgml("<BANKMSGSRSV1><STMTTRNRS><STMTRS>\n<CURDEF>USD\n</STMTRS></STMTTRNRS></"
            "BANKMSGSRSV1>\n"),
       5, "the statement <STMTRS> holds no <BANKTRANLIST>"},
      {"two currencies",
       Sgml(BankStatement("USD", kTransaction) + BankStatement("EUR", kTransaction)), 16,
       "a statement in EUR, after one in USD (line 6); a book keeps one currency: import them "
       "apart"},
      {"a tag that does not read", Sgml(BankStatement("USD", "<STMTTRN\n")), 8,
       "a tag that does not read: \"<STMTTRN\n\""},
      {"text between aggregates", Sgml("<BANKMSGSRSV1>\nstray words\n</BANKMSGSRSV1>\n"), 6,
       "text outside any tag: \"stray words\""},
      {"nested too deep", Sgml(Nested("<A>\n", "</A>\n", 100)), 68,
       "aggregates nested more than 64 deep"},
      {"XML that does not parse",
       Xml("<OFX>\n<CREDITCARDMSGSRSV1>\n<CCSTMTTRNRS>\n</CREDITCARDMSGSRSV1>\n</OFX>\n"), 6,
       "the XML does not parse: Start-end tags mismatch"},
      {"XML nested too deep", Xml("<OFX>" + Nested("\n<A>", "</A>", 100) + "</OFX>\n"), 67,
       "elements nested more than 64 deep"},
      {"XML of more elements than a statement holds",
       Xml("<OFX>\n" + Repeated("<A/>", 1 << 20) + "\n</OFX>\n"), 4,
       "more than 1048576 elements, more than a statement holds"},
      {"XML in two currencies",
       Xml("<OFX><CREDITCARDMSGSRSV1>\n<CCSTMTTRNRS><CCSTMTRS><CURDEF>GBP</CURDEF><BANKTRANLIST/>"
           "</CCSTMTRS></CCSTMTTRNRS>\n<CCSTMTTRNRS><CCSTMTRS><CURDEF>CHF</CURDEF><BANKTRANLIST/>"
           "</CCSTMTRS></CCSTMTTRNRS>\n</CREDITCARDMSGSRSV1></OFX>\n"),
       5,
       "a statement in CHF, after one in GBP (line 4); a book keeps one currency: import them "
       "apart"},
      {"a byte the character set lacks",
       Sgml(BankStatement("USD", "<STMTTRN><NAME>Caf\x81\n</STMTTRN>\n")), 8,
       "a byte 129 that is no character of WINDOWS-1252"},
      {"UTF-8 that is not", Xml("<OFX>\n<NAME>Caf\xE9</NAME>\n</OFX>\n"), 4,
       "a byte 233 that is no character of UTF-8"},
      {"an unknown character set",
       Sgml(BankStatement("USD", "<STMTTRN><NAME>Caf\xE9\n</STMTTRN>\n"), "X-1"), 0,
       "iconv does not know the charset X-1"},
      {"binary data", Sgml(BankStatement("USD", std::string("<STMTTRN>\0</STMTTRN>\n", 20))), 8,
       "binary data (a byte 0), not the text of a statement"},
  };
  for (const Refused& c : cases) {
    try {
      // With empty options, the character set is the one the file itself declares.
      ReadOfxStatement(c.bytes, {});
      // Without this a file that reads would pass unnoticed. The failure does not end the test, so
      // the remaining cases still run.
      ADD_FAILURE() << c.name << ": read";
    } catch (const ImportRefusal& refusal) {
      EXPECT_EQ(refusal.line, c.line) << c.name;
      // The message is compared whole, including the lines it cites and the text it quotes from
      // the file.
      EXPECT_EQ(refusal.what(), c.message) << c.name;
    }
  }
}

// The day is given as month, day, year, so 20240229 is {2, 29, 2024}. The raw amount counts
// ten-thousandths: -12.50 is -125000.
struct ValueForm {
  const char* date;
  const char* amount;
  CivilDate day;
  std::int64_t raw;
};

// The day as written, whatever the time and zone after it; no thousands in an amount, so a
// lone comma is its decimal one.
TEST(ReadOfxStatement, ReadsTheDateAndAmountFormsBanksWrite) {
  // The zones are chosen to show a shift: 23:00 at -5 is already 5 March in UTC and midnight at +1
  // is still 3 March, yet both must stay 4 March. "1,250" is 1.25 here, raw 12500, although three
  // digits follow the comma.
  const ValueForm forms[] = {
      {"20260304", "-12.50", {3, 4, 2026}, -125000},
      {"20260304235959", "-12,50", {3, 4, 2026}, -125000},
      {"20260304230000.000[-5:EST]", "1,250", {3, 4, 2026}, 12500},
      {"20260304000000[+1:CET]", "+7", {3, 4, 2026}, 70000},
      {"20260304[-8:PST]", "-.5", {3, 4, 2026}, -5000},
      {"20240229120000.000", "1234.5678", {2, 29, 2024}, 12345678},
  };
  std::string transactions;
  for (const ValueForm& form : forms) {
    // Each transaction is on one line, so a value has to end at the next tag and not at a line
    // end.
    transactions += std::string("<STMTTRN><DTPOSTED>") + form.date + "<TRNAMT>" + form.amount +
                    "<NAME>x</STMTTRN>\n";
  }
  const Statement statement = ReadOfxStatement(Sgml(BankStatement("USD", transactions)), {});
  // A form that did not read would be missing from the rows and shift those after it, so the test
  // stops here before pairing rows with forms by index.
  ASSERT_EQ(statement.rows.size(), std::size(forms));
  for (std::size_t i = 0; i < std::size(forms); ++i) {
    const StatementRow& row = statement.rows[i];
    // Year, month and day are folded into one number, 20260304 for 4 March 2026, so one comparison
    // covers all three.
    EXPECT_EQ(row.date.year * 10000 + row.date.month * 100 + row.date.day,
              forms[i].day.year * 10000 + forms[i].day.month * 100 + forms[i].day.day)
        << forms[i].date;
    EXPECT_EQ(row.amount.raw, forms[i].raw) << forms[i].amount;
  }
}

// A transaction without a date or amount that reads is left out with its line; the others
// around it are read.
TEST(ReadOfxStatement, ATransactionWithoutADateOrAmountIsABadRow) {
  // Each of the first five fails in one way: no date, no amount, a day that February lacks, an
  // amount with two points, and a date with separators, which OFX dates do not have. The good
  // transaction comes last, to show that reading goes on after the bad ones.
  const std::string transactions =
      "<STMTTRN>\n<TRNAMT>-1.00\n</STMTTRN>\n"                      // line 8
      "<STMTTRN>\n<DTPOSTED>20260302\n</STMTTRN>\n"                 // line 11
      "<STMTTRN>\n<DTPOSTED>20260230\n<TRNAMT>1\n</STMTTRN>\n"      // line 14
      "<STMTTRN>\n<DTPOSTED>20260303\n<TRNAMT>1.2.3\n</STMTTRN>\n"  // line 18
      "<STMTTRN>\n<DTPOSTED>2026-03-04\n<TRNAMT>1\n</STMTTRN>\n" +  // line 22
      kTransaction;                                                 // line 26
  const Statement statement = ReadOfxStatement(Sgml(BankStatement("USD", transactions)), {});
  std::vector<std::pair<int, std::string>> bad;
  for (const BadRow& row : statement.bad) bad.emplace_back(row.line, row.reason);
  // Comparing the whole list checks the order too: bad rows come in the order of the file, each
  // with the line of its <STMTTRN> and not of the faulty value.
  EXPECT_EQ(bad, (std::vector<std::pair<int, std::string>>{
                     {8, "no DTPOSTED"},
                     {11, "no TRNAMT"},
                     {14, "the DTPOSTED \"20260230\" does not read"},
                     {18, "the TRNAMT \"1.2.3\" does not read"},
                     {22, "the DTPOSTED \"2026-03-04\" does not read"}}));
  ASSERT_EQ(statement.rows.size(), 1u);
  EXPECT_EQ(statement.rows[0].line, 26);
  EXPECT_EQ(statement.rows[0].description, "Tea");
}

// Lines are counted over CR LF, LF and a lone CR, also one just before a tag; a note's tab
// is a blank.
TEST(ReadOfxStatement, CountsEveryKindOfLineEndAndMakesANotesTabABlank) {
  const std::string transactions =
      "<STMTTRN>\r\n<DTPOSTED>20260301\r<TRNAMT>-1.00\r<NAME>Tea\tshop\r</STMTTRN>\n"  // line 8
      "<STMTTRN>\n<TRNAMT>-2.00\n</STMTTRN>\n";                                        // line 13
  const Statement statement = ReadOfxStatement(Sgml(BankStatement("USD", transactions)), {});
  ASSERT_EQ(statement.rows.size(), 1u);
  EXPECT_EQ(statement.rows[0].line, 8);
  EXPECT_EQ(statement.rows[0].description, "Tea shop");
  // The second transaction has no date on purpose: as a bad row it shows the line count after the
  // mixed line ends.
  ASSERT_EQ(statement.bad.size(), 1u);
  EXPECT_EQ(statement.bad[0].line, 13);
}

// The header's charset, unless --encoding names another.
TEST(ReadOfxStatement, ReadsTheCharsetTheHeaderOrTheOptionNames) {
  // The byte C4 is a letter in both character sets but a different one in each, so the description
  // shows which was used. Descriptions come out as UTF-8 either way.
  const std::string file =
      Sgml(BankStatement("USD", "<STMTTRN><DTPOSTED>20260301<TRNAMT>2<NAME>\xC4\n</STMTTRN>\n"));
  // at() throws when there is no row, so a transaction that was not read fails the test instead of
  // being read out of bounds.
  EXPECT_EQ(ReadOfxStatement(file, {}).rows.at(0).description, "\xC3\x84");  // Ä
  StatementOptions options;
  options.encoding = "WINDOWS-1251";
  EXPECT_EQ(ReadOfxStatement(file, options).rows.at(0).description, "\xD0\x94");  // Д
}

// A value of a megabyte on one line is read whole.
TEST(ReadOfxStatement, ReadsAValueOfAMegabyte) {
  const std::string name(1 << 20, 'x');
  const Statement statement =
      ReadOfxStatement(Sgml(BankStatement("USD", "<STMTTRN><DTPOSTED>20260301<TRNAMT>2<NAME>" +
                                                     name + "</STMTTRN>\n")),
                       {});
  ASSERT_EQ(statement.rows.size(), 1u);
  // Comparing the whole text would show a value cut short or split at some buffer's end.
  EXPECT_EQ(statement.rows[0].description, name);
}

}  // namespace
}  // namespace lw
