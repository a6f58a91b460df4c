// camt.053 statements and camt.052 reports: the entries' dates, signs and notes, the
// namespace prefixes, the lines, and the files that are refused.
#include "statements/camt_statement.h"

#include <gtest/gtest.h>

#include "statements/bank_csv.h"
#include "support/statement_rows.h"

namespace lw {
namespace {

// A debit to a named creditor with two remittance lines, a credit from a debtor named
// as the later versions name it with only the entry's information, a booking time
// instead of a date, an entry with its value date alone, and two pending ones.
constexpr const char* kStatement =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">\r\n"
    "<BkToCstmrStmt>\r\n"
    "<GrpHdr><MsgId>1</MsgId></GrpHdr>\r\n"
    "<Stmt>\r\n"
    "<Acct><Id><IBAN>DE00</IBAN></Id><Ccy>EUR</Ccy></Acct>\r\n"
    "<Bal><Amt Ccy=\"EUR\">100.00</Amt></Bal>\r\n"
    "<Ntry>\r\n"
    "  <Amt Ccy=\"EUR\">1234.50</Amt><CdtDbtInd>DBIT</CdtDbtInd>\r\n"
    "  <BookgDt><Dt>2026-03-04</Dt></BookgDt><ValDt><Dt>2026-03-05</Dt></ValDt>\r\n"
    "  <AddtlNtryInf>LASTSCHRIFT</AddtlNtryInf>\r\n"
    "  <NtryDtls><TxDtls>\r\n"
    "    <RltdPties><Dbtr><Nm>Me</Nm></Dbtr><Cdtr><Nm>B\xC3\xA4"
    "ckerei &amp; Caf\xC3\xA9</Nm></Cdtr></RltdPties>\r\n"
    "    <RmtInf><Ustrd>Invoice 17</Ustrd><Ustrd> March &amp; April\r\n</Ustrd></RmtInf>\r\n"
    "  </TxDtls></NtryDtls>\r\n"
    "</Ntry>\r\n"
    "<Ntry><Amt Ccy=\"EUR\">2500</Amt><CdtDbtInd>CRDT</CdtDbtInd>\r\n"
    "  <BookgDt><DtTm>2026-03-06T09:30:00+01:00</DtTm></BookgDt>\r\n"
    "  <AddtlNtryInf>SALARY</AddtlNtryInf>\r\n"
    "  <NtryDtls><TxDtls><RltdPties><Dbtr><Pty><Nm>Employer Ltd</Nm></Pty></Dbtr>\r\n"
    "  <Cdtr><Pty><Nm>Me</Nm></Pty></Cdtr></RltdPties></TxDtls></NtryDtls>\r\n"
    "</Ntry>\r\n"
    "<Ntry><Amt Ccy=\"EUR\">0.99</Amt><CdtDbtInd>DBIT</CdtDbtInd>\r\n"
    "  <ValDt><Dt>2026-03-07</Dt></ValDt><AddtlNtryInf>FEE</AddtlNtryInf></Ntry>\r\n"
    "<Ntry><Amt Ccy=\"EUR\">5.00</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts>PDNG</Sts>\r\n"
    "  <BookgDt><Dt>2026-03-08</Dt></BookgDt><AddtlNtryInf>NOT YET</AddtlNtryInf></Ntry>\r\n"
    "<Ntry><Amt Ccy=\"EUR\">6.00</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts><Cd>PDNG</Cd></Sts>\r\n"
    "  <BookgDt><Dt>2026-03-09</Dt></BookgDt><AddtlNtryInf>NOR THIS</AddtlNtryInf></Ntry>\r\n"
    "</Stmt>\r\n"
    "</BkToCstmrStmt>\r\n"
    "</Document>\r\n";

// The note names the party on the other side of the money: the creditor for a DBIT entry, the
// debtor for a CRDT one, so "Me" turns up in neither. The remittance lines follow the name. The
// entry's own information stands in only where there are none, which is why LASTSCHRIFT is absent
// from the first note while SALARY and FEE are shown.
TEST(ReadCamtStatement, SignsByTheMarkAndNotesTheOtherPartyAndTheRemittance) {
  const Statement statement = ReadCamtStatement(kStatement, {});
  // A row reads LINE:DATE AMOUNT NOTE, with the line on which its <Ntry> opens and the amount in
  // ten-thousandths: 1234.50 under DBIT becomes -12345000. The first entry has both dates and
  // takes the booking date, the 4th, not the value date, the 5th; the third has only a value date
  // and takes that. The blank before "March" and the line end after "April" are gone from the
  // joined note.
  EXPECT_EQ(Rows(statement),
            (std::vector<std::string>{"8:2026-3-4 -12345000 B\xC3\xA4"
                                      "ckerei & Caf\xC3\xA9 Invoice 17 March & April",
                                      "18:2026-3-6 25000000 Employer Ltd SALARY",
                                      "24:2026-3-7 -9900 FEE"}));
  // Pending entries are counted apart and must not show up as bad ones; both spellings of the
  // status count, the bare PDNG and the one inside <Cd>.
  EXPECT_TRUE(statement.bad.empty());
  EXPECT_EQ(statement.pending, 2);  // the bank has not booked them yet
}

// A report of camt.052 whose elements carry a prefix, two reports in one file, and the
// root without the Document around it.
TEST(ReadCamtStatement, ReadsReportsAndElementsOfAnyPrefix) {
  const Statement prefixed = ReadCamtStatement(
      "<camt:Document xmlns:camt=\"urn:iso:std:iso:20022:tech:xsd:camt.052.001.08\">\n"
      "<camt:BkToCstmrAcctRpt>\n"
      "<camt:Rpt>\n"
      "<camt:Ntry><camt:Amt Ccy=\"CHF\">5.00</camt:Amt><camt:CdtDbtInd>DBIT</camt:CdtDbtInd>\n"
      "<camt:BookgDt><camt:Dt>2026-04-01</camt:Dt></camt:BookgDt>\n"
      "<camt:NtryDtls><camt:TxDtls><camt:RltdPties><camt:Cdtr><camt:Pty><camt:Nm>Kiosk"
      "</camt:Nm></camt:Pty></camt:Cdtr></camt:RltdPties></camt:TxDtls></camt:NtryDtls>\n"
      "</camt:Ntry>\n"
      "</camt:Rpt>\n"
      "<camt:Rpt><camt:Ntry><camt:Amt Ccy=\"CHF\">7</camt:Amt><camt:CdtDbtInd>CRDT"
      "</camt:CdtDbtInd><camt:BookgDt><camt:Dt>2026-04-02</camt:Dt></camt:BookgDt>"
      "</camt:Ntry></camt:Rpt>\n"
      "</camt:BkToCstmrAcctRpt>\n"
      "</camt:Document>\n",
      {});
  // Rows of both reports land in one statement, with lines counted through the whole text. The
  // second entry names no party and has no information, so its note is empty and the expected
  // string ends in a blank.
  EXPECT_EQ(Rows(prefixed),
            (std::vector<std::string>{"4:2026-4-1 -50000 Kiosk", "9:2026-4-2 70000 "}));
  // The amount here has no Ccy attribute either, and the entry is still read.
  const Statement bare = ReadCamtStatement(
      "<BkToCstmrStmt><Stmt><Ntry><Amt>1</Amt><CdtDbtInd>CRDT</CdtDbtInd><BookgDt><Dt>"
      "2026-01-02</Dt></BookgDt></Ntry></Stmt></BkToCstmrStmt>",
      {});
  EXPECT_EQ(Rows(bare), std::vector<std::string>{"1:2026-1-2 10000 "});
}

std::string InStatement(const std::string& entries) {
  return "<Document>\n<BkToCstmrStmt>\n<Stmt>\n" + entries +
         "</Stmt>\n</BkToCstmrStmt>\n</Document>\n";
}

// An entry that does not read is listed with its line and reason and does not stop the import: the
// good entry after six bad ones still gives its row.
TEST(ReadCamtStatement, ListsTheEntriesThatDoNotRead) {
  const Statement statement = ReadCamtStatement(
      InStatement("<Ntry><Amt Ccy=\"EUR\">1</Amt><CdtDbtInd>DBIT</CdtDbtInd></Ntry>\n"
                  "<Ntry><Amt>1</Amt><CdtDbtInd>DBIT</CdtDbtInd><BookgDt><Dt>2026-02-30</Dt>"
                  "</BookgDt></Ntry>\n"
                  "<Ntry><CdtDbtInd>DBIT</CdtDbtInd><BookgDt><Dt>2026-02-03</Dt></BookgDt>"
                  "</Ntry>\n"
                  "<Ntry><Amt>-1</Amt><CdtDbtInd>DBIT</CdtDbtInd><BookgDt><Dt>2026-02-03</Dt>"
                  "</BookgDt></Ntry>\n"
                  "<Ntry><Amt>1</Amt><BookgDt><Dt>2026-02-03</Dt></BookgDt></Ntry>\n"
                  "<Ntry><Amt>1</Amt><CdtDbtInd>RCDT</CdtDbtInd><BookgDt><Dt>2026-02-03</Dt>"
                  "</BookgDt></Ntry>\n"
                  "<Ntry><Amt>2</Amt><CdtDbtInd>CRDT</CdtDbtInd><BookgDt><Dt>2026-02-04</Dt>"
                  "</BookgDt></Ntry>\n"),
      {});
  // One fault an entry, in the order of the text. A minus sign is refused because the direction
  // comes from CdtDbtInd alone.
  const std::pair<int, const char*> expected[] = {
      {4, "no booking or value date"},
      {5, "the date \"2026-02-30\" does not read"},
      {6, "no amount"},
      {7, "the amount \"-1\" does not read"},
      {8, "no CdtDbtInd"},
      {9, "the CdtDbtInd \"RCDT\" is not CRDT or DBIT"}};
  // Stops the test on a differing count, since the loop below indexes both lists by the same
  // number.
  ASSERT_EQ(statement.bad.size(), std::size(expected));
  for (std::size_t i = 0; i < statement.bad.size(); ++i) {
    EXPECT_EQ(statement.bad[i].line, expected[i].first);
    EXPECT_EQ(statement.bad[i].reason, expected[i].second);
  }
  EXPECT_EQ(Rows(statement), std::vector<std::string>{"10:2026-2-4 20000 "});
}

std::string Repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The text is a std::string because the UTF-16 case holds zero bytes, at which a C string would
// end. The message is only the beginning of the one expected.
struct DamagedCase {
  const char* name;
  std::string text;
  int line;
  std::string message;
};

// Unlike a bad entry, each of these faults refuses the whole file by throwing.
TEST(ReadCamtStatement, RefusesXmlThatDoesNotParseOrIsNoStatement) {
  const DamagedCase cases[] = {
      {"TagsMismatch", "<Document>\n<BkToCstmrStmt>\n<Stmt></Ntry>\n", 3,
       "the XML does not parse: Start-end tags mismatch"},
      {"NeverClosed", InStatement("<Ntry>").substr(0, 40), 4,
       "the XML does not parse: Start-end tags mismatch"},
      {"NoStatement", "<?xml version=\"1.0\"?>\n<Document><CstmrCdtTrfInitn/></Document>", 2,
       "not a camt.053 or camt.052 statement: the XML holds no BkToCstmrStmt or "
       "BkToCstmrAcctRpt"},
      {"TwoCurrencies",
       InStatement("<Bal><Amt Ccy=\"EUR\">1</Amt></Bal>\n"
                   "<Ntry><Amt Ccy=\"EUR\">1</Amt><CdtDbtInd>DBIT</CdtDbtInd></Ntry>\n"
                   "<Ntry>\n<Amt Ccy=\"USD\">1</Amt><CdtDbtInd>DBIT</CdtDbtInd></Ntry>\n"),
       7, "an amount in USD, where line 4 has one in EUR; a book keeps one currency"},
      {"Utf16", std::string("\xFF\xFE<\0D\0", 6), 1, "UTF-16 text"},
      {"DeepNesting", Repeated("<a>", 1 << 20), 1, "the XML does not parse"},
      {"MoreTagsThanAnyStatement", Repeated("<a/>", (8 << 20) + 1), 0,
       "the XML holds more than 8388608 tags"},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReadCamtStatement(c.text, {});
      // Reached only when nothing was thrown; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "read";
    } catch (const ImportRefusal& refusal) {
      EXPECT_EQ(refusal.line, c.line);
      // Compares only as much as the case spells out, so the deep nesting case leaves open which
      // parser error follows.
      EXPECT_EQ(std::string(refusal.what()).substr(0, c.message.size()), c.message);
    }
  }
}

}  // namespace
}  // namespace lw
