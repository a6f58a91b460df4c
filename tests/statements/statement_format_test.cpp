// The statement's kind told by the head of the file, whatever its name.
#include "statements/statement_format.h"

#include <gtest/gtest.h>

#include <string>

namespace lw {
namespace {

// Feeds the opening bytes of statement files to DetectStatementFormat, one parameterized test for
// each row of the table. Only the bytes are passed, so a row's name labels the test and has no
// effect on the result. The format that comes back must equal the row's.
struct Head {
  const char* name;
  std::string bytes;
  StatementFormat format;
};

class StatementFormatTest : public ::testing::TestWithParam<Head> {};

TEST_P(StatementFormatTest, IsToldByTheHeadOfTheFile) {
  EXPECT_EQ(DetectStatementFormat(GetParam().bytes), GetParam().format);
}

// The heads are cut short, so XML with unclosed tags must still be told apart. A prefixed root
// such as camt:Document counts as kCamt, while other XML gives kUnknown.
const Head kHeads[] = {
    {"CsvWithHeader", "Date,Description,Amount\n2026-03-01,Coffee,-3.20\n", StatementFormat::kCsv},
    {"CsvWithByteOrderMark",
     "\xEF\xBB\xBF"
     "Datum;Betrag\n",
     StatementFormat::kCsv},
    {"Ofx1AfterBlankLines", "\r\n\r\nOFXHEADER:100\r\nDATA:OFXSGML\r\n<OFX>",
     StatementFormat::kOfx},
    {"Ofx2", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?OFX OFXHEADER=\"200\"?>\n<OFX>",
     StatementFormat::kOfx},
    {"OfxWithoutHeaders", "<OFX>\n<SIGNONMSGSRSV1>", StatementFormat::kOfx},
    {"QifBank", "!Type:Bank\nD3/ 4'26\nT-1.00\n^\n", StatementFormat::kQif},
    {"QifAccountBlock", "!Account\nNChecking\n^\n!Type:Bank\n", StatementFormat::kQif},
    {"QifLowerCase", "!type:ccard\n", StatementFormat::kQif},
    {"Camt053",
     "<?xml version=\"1.0\"?>\n<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:"
     "camt.053.001.02\"><BkToCstmrStmt>",
     StatementFormat::kCamt},
    {"Camt052Prefixed", "<camt:Document xmlns:camt=\"x\"><camt:BkToCstmrAcctRpt>",
     StatementFormat::kCamt},
    {"OtherXml", "<?xml version=\"1.0\"?>\n<html/>", StatementFormat::kUnknown},
};

// The row's name becomes part of the test's name, so googletest needs it unique and without spaces
// or dashes.
INSTANTIATE_TEST_SUITE_P(Heads, StatementFormatTest, ::testing::ValuesIn(kHeads),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace lw
