// OFX and QFX statements through the import command: one file of each form, imported and
// imported again, against the year they leave.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/import_command.h"
#include "support/category_fixture.h"

namespace lw {
namespace {

std::string FixturePath(const std::string& name) {
  return std::string(LEDGERWICK_SOURCE_DIR) + "/tests/statements/fixtures/" + name;
}

struct OfxFile {
  const char* name;
  const char* fixture;
  std::vector<EntryRecord> expected;  // the whole year after the import, in file order
};

const std::vector<OfxFile>& OfxFiles() {
  static const std::vector<OfxFile> files = {
      // Windows-1252, a named and a numbered entity, a time zone that would move the day, a
      // decimal comma, a memo the name holds, an empty memo.
      {"BankStatementOfx1",
       "bank_1252.ofx",
       {MakeEntry("03-10-26", "IM", -800000,
                  "Ren\x82"
                  "e Dupont"),
        MakeEntry("03-05-26", "IM", 25000000, "ACME PAYROLL"),
        MakeEntry("03-04-26", "IM", -125000, "CAFE ROMA & BAR Card 4411 Caf\x82")}},
      // XML, UTF-8, a memo equal to the name, the payee's name for a transaction without one.
      {"CreditCardStatementOfx2",
       "creditcard.ofx",
       {MakeEntry("03-25-26", "IM", -610000, "Stadtwerke"),
        MakeEntry("03-18-26", "IM", 199900, "Refund <online> Order 5531"),
        MakeEntry("03-02-26", "IM", -48000,
                  "B\x84"
                  "ckerei & S\x94hne")}},
      // A bank's own tags, end tags after values, a comment, two accounts' statements.
      {"TwoStatementsQfx",
       "bank.qfx",
       {MakeEntry("03-31-26", "IM", 4200, "INTEREST PAID March"),
        MakeEntry("03-31-26", "IM", 12000000, "ACME CORP"),
        MakeEntry("03-15-26", "IM", -231700, "AMAZON MKTPLACE")}},
  };
  return files;
}

class OfxImportTest : public CategoryTest, public ::testing::WithParamInterface<OfxFile> {
 protected:
  int Import(const ImportArguments& arguments) {
    out.str("");
    err.str("");
    return RunImportCommand(arguments, files, {12, 22, 2026}, out, err);
  }

  std::ostringstream out;
  std::ostringstream err;
};

TEST_P(OfxImportTest, ImportsTheTransactionsOnceAndNothingTheSecondTime) {
  const OfxFile& file = GetParam();
  SettingsRecord settings;
  settings.dateOrder = 'A';
  settings.currencySymbol = '$';
  WriteBytes(dir / "PERSONAL.DAT", EncodeSettings(settings));
  WriteEntries({});
  ImportArguments arguments;
  arguments.file = FixturePath(file.fixture);
  arguments.code = "IM";

  const std::string rows = std::to_string(file.expected.size());
  ASSERT_EQ(Import(arguments), 0) << err.str();
  EXPECT_EQ(out.str(), "added category IM Imported\n2026LWK.DAT: " + rows +
                           " added, 0 already there, 0 bad rows left out\n");
  std::string expected;
  for (const EntryRecord& entry : file.expected) expected += EncodeEntry(entry);
  EXPECT_EQ(YearBytes(), expected);

  ASSERT_EQ(Import(arguments), 0) << err.str();
  EXPECT_EQ(out.str(), "2026LWK.DAT: 0 added, " + rows + " already there, 0 bad rows left out\n");
  EXPECT_EQ(YearBytes(), expected);
  EXPECT_EQ(err.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Ofx, OfxImportTest, ::testing::ValuesIn(OfxFiles()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace lw
