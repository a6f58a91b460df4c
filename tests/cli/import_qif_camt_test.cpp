// QIF and camt statements imported from the command line: each fixture against the year it
// leaves and imported a second time, and the damaged files refused with nothing written.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/import_command.h"
#include "platform/joint_replacement.h"
#include "support/category_fixture.h"

namespace lw {
namespace {

class QifCamtImportTest : public CategoryTest {
 protected:
  QifCamtImportTest() {
    SettingsRecord settings;
    settings.dateOrder = 'A';
    settings.currencySymbol = '$';
    WriteBytes(dir / "PERSONAL.DAT", EncodeSettings(settings));
    WriteEntries({MakeEntry("03-05-26", "FO", -100000, "Existing")});
  }

  int Import(const std::string& name, const std::string& bytes) {
    WriteBytes(dir / name, bytes);
    ImportArguments arguments;
    arguments.file = (dir / name).string();
    arguments.code = "IM";
    out.str("");
    err.str("");
    return RunImportCommand(arguments, files, {12, 22, 2026}, out, err);
  }

  // What the import said on its error stream, the files named without their folder.
  std::string Errors() const {
    std::string text = err.str();
    const std::string folder = (dir / "").string();
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder)) {
      text.erase(at, folder.size());
    }
    return text;
  }

  std::ostringstream out;
  std::ostringstream err;
};

struct Fixture {
  const char* name;
  const char* file;
  std::string bytes;
  std::vector<EntryRecord> expected;  // the whole year after the import, in file order
};

const std::vector<Fixture>& Fixtures() {
  static const std::vector<Fixture> fixtures = {
      // The split lines are left to the total, and the memo follows the payee.
      {"QifBankWithASplit",
       "bank.qif",
       "!Type:Bank\r\n"
       "D3/ 4'26\r\n"
       "T-1,234.56\r\n"
       "PHardware Store\r\n"
       "MDrill\r\n"
       "LHousehold\r\n"
       "SHousehold:Tools\r\n"
       "$-1,000.00\r\n"
       "SGarden\r\n"
       "$-234.56\r\n"
       "^\r\n"
       "D3/5'26\r\n"
       "T2,500.00\r\n"
       "PSALARY\r\n"
       "MSalary\r\n"
       "^\r\n",
       {MakeEntry("03-05-26", "IM", 25000000, "SALARY"),
        MakeEntry("03-05-26", "FO", -100000, "Existing"),
        MakeEntry("03-04-26", "IM", -12345600, "Hardware Store Drill")}},
      {"QifCreditCard",
       "card.qif",
       "!Type:CCard\n"
       "D03/10/2026\n"
       "U-45.00\n"
       "T-45.00\n"
       "PFuel station\n"
       "^\n"
       "D03/12/2026\n"
       "T100.00\n"
       "PPayment - thank you\n"
       "^\n",
       {MakeEntry("03-12-26", "IM", 1000000, "Payment - thank you"),
        MakeEntry("03-10-26", "IM", -450000, "Fuel station"),
        MakeEntry("03-05-26", "FO", -100000, "Existing")}},
      {"Camt053DebitAndCredit",
       "statement.xml",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
       "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">\n"
       " <BkToCstmrStmt>\n"
       "  <Stmt>\n"
       "   <Bal><Amt Ccy=\"EUR\">100.00</Amt></Bal>\n"
       "   <Ntry>\n"
       "    <Amt Ccy=\"EUR\">12.50</Amt>\n"
       "    <CdtDbtInd>DBIT</CdtDbtInd>\n"
       "    <BookgDt><Dt>2026-03-04</Dt></BookgDt>\n"
       "    <NtryDtls><TxDtls>\n"
       "     <RltdPties><Cdtr><Nm>B\xC3\xA4"
       "ckerei</Nm></Cdtr></RltdPties>\n"
       "     <RmtInf><Ustrd>Invoice 17</Ustrd></RmtInf>\n"
       "    </TxDtls></NtryDtls>\n"
       "   </Ntry>\n"
       "   <Ntry>\n"
       "    <Amt Ccy=\"EUR\">2500</Amt>\n"
       "    <CdtDbtInd>CRDT</CdtDbtInd>\n"
       "    <BookgDt><DtTm>2026-03-06T10:00:00</DtTm></BookgDt>\n"
       "    <AddtlNtryInf>GEHALT</AddtlNtryInf>\n"
       "   </Ntry>\n"
       "  </Stmt>\n"
       " </BkToCstmrStmt>\n"
       "</Document>\n",
       {MakeEntry("03-06-26", "IM", 25000000, "GEHALT"),
        MakeEntry("03-05-26", "FO", -100000, "Existing"),
        MakeEntry("03-04-26", "IM", -125000,
                  "B\x84"
                  "ckerei Invoice 17")}},
      {"Camt053Namespaced",
       "prefixed.xml",
       "<camt:Document xmlns:camt=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.08\">"
       "<camt:BkToCstmrStmt><camt:Stmt>\n"
       "<camt:Ntry><camt:Amt Ccy=\"EUR\">3.20</camt:Amt><camt:CdtDbtInd>DBIT</camt:CdtDbtInd>"
       "<camt:BookgDt><camt:Dt>2026-03-07</camt:Dt></camt:BookgDt><camt:NtryDtls><camt:TxDtls>"
       "<camt:RltdPties><camt:Cdtr><camt:Pty><camt:Nm>Coffee Bar</camt:Nm></camt:Pty>"
       "</camt:Cdtr></camt:RltdPties></camt:TxDtls></camt:NtryDtls></camt:Ntry>\n"
       "<camt:Ntry><camt:Amt Ccy=\"EUR\">3.20</camt:Amt><camt:CdtDbtInd>CRDT</camt:CdtDbtInd>"
       "<camt:ValDt><camt:Dt>2026-03-08</camt:Dt></camt:ValDt>"
       "<camt:AddtlNtryInf>Refund</camt:AddtlNtryInf></camt:Ntry>\n"
       "</camt:Stmt></camt:BkToCstmrStmt></camt:Document>\n",
       {MakeEntry("03-08-26", "IM", 32000, "Refund"),
        MakeEntry("03-07-26", "IM", -32000, "Coffee Bar"),
        MakeEntry("03-05-26", "FO", -100000, "Existing")}},
  };
  return fixtures;
}

class QifCamtFixtureTest : public QifCamtImportTest,
                           public ::testing::WithParamInterface<Fixture> {};

TEST_P(QifCamtFixtureTest, ImportsItsEntriesOnceAndNothingTheSecondTime) {
  const Fixture& fixture = GetParam();
  ASSERT_EQ(Import(fixture.file, fixture.bytes), 0) << err.str();
  std::string expected;
  for (const EntryRecord& entry : fixture.expected) expected += EncodeEntry(entry);
  EXPECT_EQ(YearBytes(), expected);
  EXPECT_EQ(err.str(), "");
  const std::string added = std::to_string(fixture.expected.size() - 1);

  ASSERT_EQ(Import(fixture.file, fixture.bytes), 0) << err.str();
  EXPECT_EQ(YearBytes(), expected);
  EXPECT_EQ(out.str(), "2026LWK.DAT: 0 added, " + added + " already there, 0 bad rows left out\n");
}

INSTANTIATE_TEST_SUITE_P(Formats, QifCamtFixtureTest, ::testing::ValuesIn(Fixtures()),
                         [](const auto& test) { return std::string(test.param.name); });

struct Damaged {
  const char* name;
  const char* file;
  std::string bytes;
  std::string message;  // the whole error text
};

const std::vector<Damaged>& DamagedFiles() {
  static const std::vector<Damaged> damaged = {
      {"QifCutShort", "cut.qif", "!Type:Bank\nD3/4/26\nT-1\n^\nD3/5/26\nT-2",
       "ledgerwick: cut.qif line 5: the QIF record that begins here has no \"^\" before the "
       "end of the file; the file may be cut short\n"},
      {"QifOfInvestments", "invest.qif", "!Type:Invst\nD3/4/26\nNBuy\nT-1\n^\n",
       "ledgerwick: invest.qif: the QIF file holds no !Type:Bank, !Type:CCard or !Type:Cash "
       "section; only !Type:Invst\n"},
      {"QifRecordWithoutADate", "nodate.qif", "!Type:Bank\nD3/4/26\nT-1\n^\nT-2\nPShop\n^\n",
       "ledgerwick: nodate.qif line 5: no date\n"
       "ledgerwick: bad rows: 1; nothing imported. Correct them, or leave them out with "
       "--skip-bad\n"},
      {"XmlThatDoesNotParse", "broken.xml",
       "<Document>\n<BkToCstmrStmt>\n<Stmt>\n<Ntry><Amt Ccy=\"EUR\">1</Ntry>\n",
       "ledgerwick: broken.xml line 4: the XML does not parse: Start-end tags mismatch\n"},
      {"CamtOfNoStatement", "other.xml",
       "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">\n<GrpHdr/>\n"
       "</Document>\n",
       "ledgerwick: other.xml line 1: not a camt.053 or camt.052 statement: the XML holds no "
       "BkToCstmrStmt or BkToCstmrAcctRpt\n"},
      {"CamtOfTwoCurrencies", "two.xml",
       "<Document><BkToCstmrStmt>\n<Stmt><Bal><Amt Ccy=\"EUR\">1</Amt></Bal></Stmt>\n"
       "<Stmt><Bal><Amt Ccy=\"CHF\">1</Amt></Bal></Stmt>\n</BkToCstmrStmt></Document>\n",
       "ledgerwick: two.xml line 3: an amount in CHF, where line 2 has one in EUR; a book keeps "
       "one currency\n"},
  };
  return damaged;
}

class QifCamtDamagedTest : public QifCamtImportTest,
                           public ::testing::WithParamInterface<Damaged> {};

TEST_P(QifCamtDamagedTest, IsRefusedWithItsLineAndNothingIsWritten) {
  const Damaged& input = GetParam();
  const std::string year = YearBytes();

  EXPECT_EQ(Import(input.file, input.bytes), 1);
  EXPECT_EQ(Errors(), input.message);
  EXPECT_EQ(YearBytes(), year);
  EXPECT_FALSE(files.Exists("2026CATS.DAT"));
  EXPECT_TRUE(ScratchFilesLeft().empty());
  EXPECT_FALSE(files.Exists(kJournalName));
}

INSTANTIATE_TEST_SUITE_P(Files, QifCamtDamagedTest, ::testing::ValuesIn(DamagedFiles()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace lw
