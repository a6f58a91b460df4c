// The statement import from the command line: statements of three banks' shapes against
// the year file they leave, a second import, the dry run, the rules, the size limit, the
// folder's lock and the inputs that are refused.
#include "cli/import_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "book/data_folder.h"
#include "platform/failure.h"
#include "platform/folder_lock.h"
#include "platform/joint_replacement.h"
#include "support/category_fixture.h"

namespace lw {
namespace {

class StatementImportTest : public CategoryTest {
 protected:
  // The date order also settles how entries hold their dates: the fifth of March is 03-05-26 with
  // 'A' and 05-03-26 with 'E'.
  void WriteSettings(char dateOrder) {
    SettingsRecord settings;
    settings.dateOrder = dateOrder;
    settings.currencySymbol = '$';
    WriteBytes(dir / "PERSONAL.DAT", EncodeSettings(settings));
  }

  // The file goes into the data folder itself. The full path comes back, which is also the name
  // that the notes on err repeat.
  std::string Place(const std::string& name, const std::string& bytes) {
    WriteBytes(dir / name, bytes);
    return (dir / name).string();
  }

  static ImportArguments ArgumentsFor(const std::string& file) {
    ImportArguments arguments;
    arguments.file = file;
    return arguments;
  }

  // Emptying both streams first lets a test read the output of the last run alone. The fixed day
  // in December 2026 makes 2026 the year imported into when no year is given.
  int Import(const ImportArguments& arguments) {
    out.str("");
    err.str("");
    return RunImportCommand(arguments, files, {12, 22, 2026}, out, err);
  }

  // Neither a scratch file nor the journal of a joint change is left.
  bool LeftNothingBehind() const {
    return ScratchFilesLeft().empty() && !files.Exists(kJournalName);
  }

  std::ostringstream out;
  std::ostringstream err;
};

// One statement and what it must leave. The date order goes into the settings, the statement and
// the rules into files and the code into --code; the last two members are compared after the
// import.
struct Shape {
  const char* name;
  char dateOrder;
  std::string statement;
  std::string rules;  // none when empty
  std::optional<std::string> code;
  // The newest day comes first. Within a day an added row stands above what was there, and a later
  // row of the statement above an earlier one.
  std::vector<EntryRecord> expected;  // the whole year after the import, in file order
  std::vector<std::string> categories;
};

// Every year starts with one entry of its own and the category FO.
const std::vector<Shape>& Shapes() {
  // Amounts are in ten-thousandths: -12.50 is -125000, and 1.234,56 with a decimal comma is
  // 12345600. A debit comes out below zero and a credit above. Texts are stored in code page 437,
  // so the Latin-1 byte E4 becomes 84, and the rule for that word matches although its file is
  // UTF-8. A line break inside a quoted field becomes a blank, and the long payee is cut to 40
  // characters. A category added by a rule is named after its pattern, one added by --code is
  // named Imported.
  static const std::vector<Shape> shapes = {
      {"IsoDatesSignedAmounts",
       'A',
       "Date,Description,Amount\n"
       "2026-03-01,Grocery store,-12.50\n"
       "2026-03-09,\"Salary, March\",2500.00\n"
       "2026-03-05,Coffee,-3.20\n"
       "2026-03-01,\"Book \"\"CSV\"\" store\",-7\n",
       "",
       "IM",
       {MakeEntry("03-09-26", "IM", 25000000, "Salary, March"),
        MakeEntry("03-05-26", "IM", -32000, "Coffee"),
        MakeEntry("03-05-26", "FO", -100000, "Existing"),
        MakeEntry("03-01-26", "IM", -70000, "Book \"CSV\" store"),
        MakeEntry("03-01-26", "IM", -125000, "Grocery store")},
       {"FO Food", "IM Imported"}},
      // Latin-1, CR LF, an empty line, a quoted description over two lines.
      {"DayFirstDecimalCommaSemicolons",
       'E',
       "Buchungstag;Verwendungszweck;Betrag (EUR)\r\n"
       "02.03.2026;\"B\xE4"
       "ckerei Schmidt\r\nFiliale 3\";-4,80\r\n"
       "\r\n"
       "28.02.2026;GEHALT FEBRUAR;1.234,56\r\n"
       "15.03.2026;\"Miete; M\xE4rz\";-850,00\r\n",
       "# rules\nB\xC3\xA4"
       "ckerei BA\ngehalt ge\n",
       "MI",
       {MakeEntry("15-03-26", "MI", -8500000, "Miete; M\x84rz"),
        MakeEntry("05-03-26", "FO", -100000, "Existing"),
        MakeEntry("02-03-26", "BA", -48000,
                  "B\x84"
                  "ckerei Schmidt Filiale 3"),
        MakeEntry("28-02-26", "GE", 12345600, "GEHALT FEBRUAR")},
       {"BA B\x84"
        "ckerei",
        "FO Food", "GE gehalt", "MI Imported"}},
      // A byte order mark, month-first dates, a quoted thousands separator, a last line
      // without its end.
      {"DebitAndCreditColumns",
       'A',
       "\xEF\xBB\xBFPosted Date,Payee,Debit,Credit\n"
       "03/14/2026,Hardware Store,\"1,234.56\",\n"
       "03/02/2026,Refund,,19.99\n"
       "03/14/2026,A very long payee name that goes past forty characters,7.00,",
       "",
       "HH",
       {MakeEntry("03-14-26", "HH", -70000, "A very long payee name that goes past fo"),
        MakeEntry("03-14-26", "HH", -12345600, "Hardware Store"),
        MakeEntry("03-05-26", "FO", -100000, "Existing"),
        MakeEntry("03-02-26", "HH", 199900, "Refund")},
       {"FO Food", "HH Imported"}},
  };
  return shapes;
}

class StatementShapeTest : public StatementImportTest,
                           public ::testing::WithParamInterface<Shape> {};

TEST_P(StatementShapeTest, LeavesTheYearOfTheExpectedRecords) {
  const Shape& shape = GetParam();
  WriteSettings(shape.dateOrder);
  // The year's own entry is of the same day, 5 March, in either order, so its place among the
  // imported rows can be checked.
  WriteEntries(
      {MakeEntry(shape.dateOrder == 'E' ? "05-03-26" : "03-05-26", "FO", -100000, "Existing")});
  WriteCategories({MakeCategory("FO", "Food")});
  ImportArguments arguments = ArgumentsFor(Place("statement.csv", shape.statement));
  if (!shape.rules.empty()) arguments.rules = Place("rules.txt", shape.rules);
  arguments.code = shape.code;

  ASSERT_EQ(Import(arguments), 0) << err.str();
  std::string expected;
  for (const EntryRecord& entry : shape.expected) expected += EncodeEntry(entry);
  // Comparing the bytes also covers the order of the records and the padding of their texts.
  EXPECT_EQ(YearBytes(), expected);
  EXPECT_EQ(CategoriesOnDisk(), shape.categories);
  EXPECT_TRUE(LeftNothingBehind());
  EXPECT_EQ(err.str(), "");
}

// The names become part of the test names, where gtest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Statements, StatementShapeTest, ::testing::ValuesIn(Shapes()),
                         [](const auto& test) { return std::string(test.param.name); });

// The first two rows are alike in date, text and amount, so an import that kept only distinct rows
// would lose one.
constexpr const char* kTwoCoffees =
    "Date,Description,Amount\n"
    "2026-03-02,Coffee,-3.20\n"
    "2026-03-02,Coffee,-3.20\n"
    "2026-03-03,Tea,-2.00\n";

// Each entry of the year stands for one equal row: of two equal rows, one already in the
// year, the other is added, and a second import of the statement adds nothing.
TEST_F(StatementImportTest, ImportingTheSameStatementTwiceAddsNothingTheSecondTime) {
  WriteSettings('A');
  // Tea stands here under XX while the import would give it CO. The row still counts as already
  // there, so the code plays no part in the comparison. One Coffee of the two is there as well,
  // which leaves 1 to add and 2 found.
  WriteEntries(
      {MakeEntry("03-03-26", "XX", -20000, "Tea"), MakeEntry("03-02-26", "CO", -32000, "Coffee")});
  ImportArguments arguments = ArgumentsFor(Place("statement.csv", kTwoCoffees));
  // Small letters are taken and stored as CO.
  arguments.code = "co";

  ASSERT_EQ(Import(arguments), 0) << err.str();
  EXPECT_EQ(out.str(),
            "added category CO Imported\n"
            "2026LWK.DAT: 1 added, 2 already there, 0 bad rows left out\n");
  EXPECT_EQ(Notes(), (std::vector<std::string>{"Tea", "Coffee", "Coffee"}));
  const std::string once = YearBytes();

  // Now all three rows have an entry of their own, and the year must not change by a byte.
  ASSERT_EQ(Import(arguments), 0) << err.str();
  EXPECT_EQ(out.str(), "2026LWK.DAT: 0 added, 3 already there, 0 bad rows left out\n");
  EXPECT_EQ(YearBytes(), once);
}

// A statement across two years gives each year its rows, the others and the pending rows
// only counted; the same file imported again for the other year takes those.
TEST_F(StatementImportTest, RowsOfAnotherYearAreLeftForThatYearAndPendingRowsCounted) {
  WriteSettings('A');
  WriteEntries({});
  // The second import needs the year 2025 to exist; an empty year file is enough.
  WriteBytes(dir / "2025LWK.DAT", "");
  // The three booked rows fall in two years. Of the pending ones, Rent has the word in place of
  // its date, and Bus has no date and the word in the status column. Both are counted as pending
  // and neither as a bad row.
  ImportArguments arguments = ArgumentsFor(Place("statement.csv",
                                                 "Date,Description,Amount,Status\n"
                                                 "2025-12-30,Coffee,-3.20,Booked\n"
                                                 "2025-12-31,Tea,-2.00,Booked\n"
                                                 "2026-01-02,Cake,-4.00,Booked\n"
                                                 "Pending,Rent,-800.00,\n"
                                                 ",Bus,-2.50,Pending\n"));
  arguments.code = "IM";

  ASSERT_EQ(Import(arguments), 0) << err.str();
  EXPECT_EQ(out.str(),
            "added category IM Imported\n"
            "2026LWK.DAT: 1 added, 0 already there, 0 bad rows left out\n");
  EXPECT_EQ(err.str(), "ledgerwick: " + arguments.file + ": 2 pending rows left out\n" +
                           "ledgerwick: " + arguments.file +
                           ": 2 rows of 2025 left for --year 2025\n");
  EXPECT_EQ(Notes(), (std::vector<std::string>{"Cake"}));

  // The roles turn round: the two rows of 2025 go in and Cake is now the one left, with "row" in
  // the singular. IM is added again because each year has its own category file.
  arguments.year = "2025";
  ASSERT_EQ(Import(arguments), 0) << err.str();
  EXPECT_EQ(out.str(),
            "added category IM Imported\n"
            "2025LWK.DAT: 2 added, 0 already there, 0 bad rows left out\n");
  EXPECT_NE(err.str().find(": 1 row of 2026 left for --year 2026\n"), std::string::npos)
      << err.str();
  ASSERT_EQ(Import(arguments), 0) << err.str();
  EXPECT_EQ(out.str(), "2025LWK.DAT: 0 added, 2 already there, 0 bad rows left out\n");
  // These are the notes of 2026, which the two imports for 2025 must not touch.
  EXPECT_EQ(Notes(), (std::vector<std::string>{"Cake"}));
}

TEST_F(StatementImportTest, ADryRunListsWhatWouldBeAddedAndSkippedAndWritesNothing) {
  WriteSettings('A');
  WriteEntries({MakeEntry("03-03-26", "XX", -20000, "Tea")});
  ImportArguments arguments = ArgumentsFor(Place("statement.csv", kTwoCoffees));
  arguments.code = "CO";
  arguments.dryRun = true;
  const std::string year = YearBytes();

  ASSERT_EQ(Import(arguments), 0) << err.str();
  EXPECT_EQ(out.str(),
            "add line 2: 03-02-26 CO -3.20 Coffee\n"
            "add line 3: 03-02-26 CO -3.20 Coffee\n"
            "skip line 4: 03-03-26 CO -2.00 Tea\n"
            "new category CO Imported\n"
            "dry run, 2026LWK.DAT: 2 to add, 1 already there, 0 bad rows left out; nothing "
            "written\n");
  EXPECT_EQ(YearBytes(), year);
  // The new category is only announced, so no category file appears.
  EXPECT_FALSE(files.Exists("2026CATS.DAT"));
  EXPECT_TRUE(LeftNothingBehind());
}

// A card's statement whose charges are above zero; what stands before the header and
// after the rows is passed over, each with a note that names its lines.
TEST_F(StatementImportTest, NegateTurnsTheSignsAndWhatIsPassedOverIsNoted) {
  WriteSettings('A');
  WriteEntries({});
  const std::string file = Place("card.csv",
                                 "Card ending 1234\n"
                                 "Period 2026-03-01 to 2026-03-31\n"
                                 "Date,Description,Amount\n"
                                 "2026-03-01,Bookshop,23.99\n"
                                 "2026-03-02,Payment,-50.00\n"
                                 "Total,,-26.01\n"
                                 "Closing balance,,0.00\n");
  ImportArguments arguments = ArgumentsFor(file);
  arguments.code = "CC";
  // Turns the charge of 23.99 into -23.99 and the payment of -50.00 into 50.00.
  arguments.negate = true;
  arguments.dryRun = true;

  ASSERT_EQ(Import(arguments), 0) << err.str();
  EXPECT_EQ(out.str(),
            "add line 4: 03-01-26 CC -23.99 Bookshop\n"
            "add line 5: 03-02-26 CC 50.00 Payment\n"
            "new category CC Imported\n"
            "dry run, 2026LWK.DAT: 2 to add, 0 already there, 0 bad rows left out; nothing "
            "written\n");
  EXPECT_EQ(err.str(), "ledgerwick: " + file + ": lines 1 to 2, before the header, passed over\n" +
                           "ledgerwick: " + file +
                           ": 2 lines of totals, balances or titles passed over: lines 6, 7\n");
}

// The first rule that matches wins, capitals or not, wherever in the description each
// one stands; a code the file has keeps its name; --code takes the rows no rule matches.
TEST_F(StatementImportTest, TheFirstMatchingRuleGivesTheCategory) {
  WriteSettings('A');
  WriteEntries({});
  WriteCategories({MakeCategory("GR", "Groceries")});
  // The first and the last row each hold both words, and both go to GR, as the supermarket rule
  // stands first in the rules. In the last row coffee comes earlier in the text, which does not
  // count.
  ImportArguments arguments = ArgumentsFor(Place("statement.csv",
                                                 "Date,Memo,Amount\n"
                                                 "2026-04-01,SUPERMARKET COFFEE BAR,-5.00\n"
                                                 "2026-04-02,Corner coffee,-2.50\n"
                                                 "2026-04-03,\xC3\x96lwechsel Garage,-80.00\n"
                                                 "2026-04-04,Cinema,-9.00\n"
                                                 "2026-04-05,Coffee at the Supermarket,-4.00\n"));
  // Patterns match without regard to case, accented letters included, and a category that a rule
  // adds takes the pattern's own spelling as its name. Several blanks may stand before the code,
  // and a small co is taken as CO.
  arguments.rules = Place("rules.txt",
                          "supermarket GR\n"
                          "Coffee co\n"
                          "\xC3\xB6lwechsel   CA\n");
  arguments.code = "MI";

  ASSERT_EQ(Import(arguments), 0) << err.str();
  // The year is newest first, so this list runs from 5 April back to the 1st.
  EXPECT_EQ(EntryCodes(), (std::vector<std::string>{"GR", "MI", "CA", "CO", "GR"}));
  EXPECT_EQ(CategoriesOnDisk(), (std::vector<std::string>{"CA \x94lwechsel", "CO Coffee",
                                                          "GR Groceries", "MI Imported"}));
}

TEST_F(StatementImportTest, ARowNoRuleMatchesWithoutACodeIsABadRow) {
  WriteSettings('A');
  WriteEntries({});
  ImportArguments arguments = ArgumentsFor(Place("statement.csv",
                                                 "Date,Memo,Amount\n"
                                                 "2026-04-01,Coffee,-5.00\n"
                                                 "2026-04-02,Cinema,-9.00\n"));
  // With rules but no --code, Cinema has no category to go to.
  arguments.rules = Place("rules.txt", "coffee CO\n");

  EXPECT_EQ(Import(arguments), 1);
  EXPECT_NE(err.str().find("line 3: no rule matches \"Cinema\" (or give --code)"),
            std::string::npos)
      << err.str();
  // One bad row holds back the whole statement: Coffee, which has a rule, is not written either.
  EXPECT_EQ(YearBytes(), "");

  // With bad rows skipped, Coffee goes in alone and the status is 0.
  arguments.skipBad = true;
  ASSERT_EQ(Import(arguments), 0) << err.str();
  EXPECT_EQ(EntryCodes(), std::vector<std::string>{"CO"});
}

// A statement in a charset named by --encoding is read in it; what code page 437 lacks is
// a '?' in the note, an accent written apart after its letter left out. A name iconv does
// not know is a bad argument.
TEST_F(StatementImportTest, TheEncodingOptionNamesTheCharsetAndANoteMarksWhatItCannotHold) {
  WriteSettings('A');
  WriteEntries({});
  // In ISO-8859-2 the bytes A3, F3, BC and E9 are L with a stroke, o, z and e with acute accents.
  // Code page 437 has the second and the fourth, as A2 and 82, and the other two come out as
  // question marks.
  ImportArguments arguments = ArgumentsFor(Place("statement.csv",
                                                 "Date,Description,Amount\n"
                                                 "2026-04-01,\xA3\xF3"
                                                 "d\xBC caf\xE9,-5.00\n"));
  arguments.code = "IM";
  arguments.encoding = "NO-SUCH-CHARSET";
  EXPECT_EQ(Import(arguments), 2);
  EXPECT_NE(err.str().find("--encoding takes a charset"), std::string::npos) << err.str();

  arguments.encoding = "ISO-8859-2";
  ASSERT_EQ(Import(arguments), 0) << err.str();
  EXPECT_EQ(Notes(), (std::vector<std::string>{"?\xA2"
                                               "d? caf\x82"}));

  // Starts the year afresh, so the note read back below is the second statement's alone.
  WriteEntries({});
  arguments.encoding.reset();
  // CC 81 is an acute accent of its own after the e and is dropped, which leaves "Cafe". The euro
  // sign (E2 82 AC) and the long dash (E2 80 94) each become one question mark, not one for each
  // byte.
  arguments.file = Place("statement.csv",
                         "Date,Description,Amount\n"
                         "2026-04-02,Cafe\xCC\x81 \xE2\x82\xAC"
                         "5 \xE2\x80\x94 ok,-5.00\n");
  ASSERT_EQ(Import(arguments), 0) << err.str();
  EXPECT_EQ(Notes(), (std::vector<std::string>{"Cafe ?5 ? ok"}));
}

// --code takes what a rules file takes: two letters or digits, of either case.
TEST_F(StatementImportTest, TheCodeOptionTakesTwoLettersOrDigits) {
  // The second of each pair is the code as stored, or null when the option is refused. C3 A9 is
  // one accented letter in two bytes, so a check of the length alone would let it through.
  const std::pair<const char*, const char*> cases[] = {
      {"7x", "7X"},     {"GR", "GR"},    {"\xC3\xA9", nullptr}, {"A", nullptr},
      {"ABC", nullptr}, {"A ", nullptr}, {" A", nullptr},       {"A-", nullptr},
      {"$1", nullptr},  {"", nullptr},   {"\t1", nullptr},
  };
  for (const auto& [code, taken] : cases) {
    SCOPED_TRACE(code);
    WriteSettings('A');
    WriteEntries({});
    // A category file left by an earlier case would spoil the check that a refused code makes
    // none.
    std::filesystem::remove(dir / "2026CATS.DAT");
    ImportArguments arguments = ArgumentsFor(Place("statement.csv", kTwoCoffees));
    arguments.code = code;
    if (taken == nullptr) {
      EXPECT_EQ(Import(arguments), 2);
      EXPECT_EQ(err.str(),
                "ledgerwick: --code takes a category code of two letters or digits, "
                "not \"" +
                    std::string(code) + "\"\n");
      EXPECT_EQ(YearBytes(), "");
      EXPECT_FALSE(files.Exists("2026CATS.DAT"));
    } else {
      ASSERT_EQ(Import(arguments), 0) << err.str();
      EXPECT_EQ(EntryCodes(), std::vector<std::string>(3, taken));
      EXPECT_EQ(CategoriesOnDisk(), std::vector<std::string>{std::string(taken) + " Imported"});
    }
  }
}

TEST_F(StatementImportTest, AStatementThatWouldPassTheLimitIsRefusedBeforeAnythingIsWritten) {
  WriteSettings('A');
  std::string bytes;
  const std::string record = EncodeEntry(MakeEntry("01-01-26", "FO", -1, "old"));
  // Fills the year to two short of the limit. Three rows more would make 32768, one past
  // kMaxRecords, so the import is refused whole and not cut to the two that fit.
  for (int i = 0; i < kMaxRecords - 2; ++i) bytes += record;
  WriteBytes(YearPath(), bytes);
  ImportArguments arguments =
      ArgumentsFor(Place("statement.csv",
                         "Date,Memo,Amount\n"
                         "2026-04-01,One,-1\n2026-04-02,Two,-2\n2026-04-03,Three,-3\n"));
  arguments.code = "IM";

  EXPECT_EQ(Import(arguments), 1);
  EXPECT_NE(err.str().find("would hold 32768 entries"), std::string::npos) << err.str();
  EXPECT_EQ(YearBytes(), bytes);
  EXPECT_FALSE(files.Exists("2026CATS.DAT"));
  EXPECT_TRUE(LeftNothingBehind());

  // Two more still fit.
  arguments.file =
      Place("statement.csv", "Date,Memo,Amount\n2026-04-01,One,-1\n2026-04-02,Two,-2\n");
  ASSERT_EQ(Import(arguments), 0) << err.str();
  // The limit itself can be reached: the year ends at exactly kMaxRecords entries.
  EXPECT_EQ(YearBytes().size(), static_cast<std::size_t>(kMaxRecords) * EntryRecord::kSize);
}

TEST_F(StatementImportTest, AnotherProgramHoldingTheFolderRefusesTheImport) {
  WriteSettings('A');
  WriteEntries({});
  // Held until the test ends, so the import meets the lock at whatever point it asks for it.
  const std::optional<FolderLock> other = FolderLock::TryTake(dir);
  ASSERT_TRUE(other);
  ImportArguments arguments = ArgumentsFor(Place("statement.csv", kTwoCoffees));
  arguments.code = "CO";

  EXPECT_EQ(Import(arguments), 1);
  EXPECT_NE(err.str().find("another Ledgerwick is using the data folder"), std::string::npos);
  EXPECT_EQ(YearBytes(), "");
}

// A failure at any file step of an import that adds a code leaves the year and its
// categories both as they were or, once the next start has finished the change, both new.
TEST_F(StatementImportTest, AFailureAtAnyStepLeavesTheYearAndItsCategoriesAgreeing) {
  WriteSettings('A');
  const std::vector<EntryRecord> old = {MakeEntry("03-03-26", "FO", -20000, "Tea")};
  WriteEntries(old);
  WriteCategories({MakeCategory("FO", "Food")});
  const std::string oldYear = YearBytes();
  const std::string oldCategories = CategoryBytes();
  ImportArguments arguments = ArgumentsFor(Place("statement.csv", kTwoCoffees));
  arguments.code = "CO";
  // An import without a fault gives the new bytes that each broken one is compared with.
  ASSERT_EQ(Import(arguments), 0) << err.str();
  const std::string newYear = YearBytes();
  const std::string newCategories = CategoryBytes();
  // If the categories came out the same, a mix of old and new files could not be told apart.
  ASSERT_NE(newCategories, oldCategories);

  // Each round fails one file step further on than the last, with no need to know how many steps
  // an import takes.
  for (int failAt = 0;; ++failAt) {
    SCOPED_TRACE(failAt);
    WriteEntries(old);
    WriteCategories({MakeCategory("FO", "Food")});
    int step = 0;
    // Counts every file operation and throws only at the one numbered failAt, so whatever the
    // import does to tidy up afterwards goes through. 61 is the number of the disk full failure.
    files.SetFaultHook([&](FileOp, const std::filesystem::path&) {
      if (step++ == failAt) throw Failure(61);
    });
    const int status = Import(arguments);
    files.SetFaultHook(nullptr);
    // Plays the next start of the program, with the hook already gone, and settles a change that
    // the failure left half done.
    ASSERT_TRUE(TakeDataFolder(files));
    const bool allOld = YearBytes() == oldYear && CategoryBytes() == oldCategories;
    const bool allNew = YearBytes() == newYear && CategoryBytes() == newCategories;
    // A mix is what must not come out: new entries beside the old categories would use a code CO
    // that no category names.
    EXPECT_TRUE(allOld || allNew);
    EXPECT_TRUE(LeftNothingBehind());
    // The first import that reports success ends the loop, which happens at the latest when failAt
    // lies past its last file step.
    if (status == 0) break;
    EXPECT_NE(err.str().find("61"), std::string::npos) << err.str();
  }
}

struct BadInput {
  const char* name;
  std::string statement;
  std::string message;  // found in the error text
  // Has a default so that inputs without a rules file may leave it out.
  std::string rules{};
};

// Ten megabytes of good rows and a last one whose amount does not read.
BadInput TenMegabytes() {
  std::string text = "Date,Description,Amount\n";
  int line = 1;
  while (text.size() < (10u << 20)) {
    text += "2026-03-01,Row number " + std::to_string(++line) + ",-1.00\n";
  }
  return {"TenMegabytes", text + "2026-03-02,The last,1.0.0\n",
          "line " + std::to_string(line + 1) + ": the amount \"1.0.0\" does not read"};
}

const std::vector<BadInput>& BadInputs() {
  using std::string_literals::operator""s;
  static const std::vector<BadInput> inputs = {
      {"NoHeader", "2026-03-01,Coffee,-3.20\n",
       "line 1: the header names no date column; the headers found: \"2026-03-01\", \"Coffee\", "
       "\"-3.20\""},
      {"NoAmountHeader", "Date;Text;Sum\n2026-03-01;Coffee;-3.20\n",
       "headers found: \"Date\", \"Text\", \"Sum\""},
      // Never imported with empty notes.
      {"NoDescriptionHeader", "Account 1234\nDate,Amount,Balance\n2026-03-01,-1.00,5.00\n",
       "line 2: the header names no description column; the headers found: \"Date\", "
       "\"Amount\", \"Balance\""},
      {"NoHeaderAfterAPreamble", "Account,1234\nPeriod,March\n2026-03-01,Coffee,-3.20\n",
       "line 3: the header names no date column; the headers found: \"2026-03-01\""},
      {"MarkNeitherDebitNorCredit",
       "Datum;Omschrijving;Af Bij;Bedrag\n15-03-2026;Coffee;Af;1,00\n16-03-2026;Tea;X;1,00\n",
       "line 3: the mark \"X\" is neither debit nor credit"},
      {"Empty", "", "the statement holds no rows"},
      {"BinaryData", "Date,Description,Amount\n2026-03-01,Coffee,-3.20\nPK\x03\x04\x00\xFF"s,
       "line 3: binary data"},
      {"BinaryDataAfterCrLineEnds", "Date,Description,Amount\r2026-03-01,Coffee,-3.20\rPK\x03\x04"s,
       "line 3: binary data"},
      {"Utf16",
       std::string("\xFF\xFE"
                   "D\0a\0t\0e\0",
                   10),
       "line 1: UTF-16 text"},
      {"QuoteNeverEnds",
       "Date,Description,Amount\n2026-03-01,Coffee,-3.20\n2026-03-02,\"Open,-1.00\nmore\n",
       "line 3: a quoted field that never ends"},
      {"DatesReadBothWays", "Date,Description,Amount\n03/04/2026,A,-1\n05/06/2026,B,-2\n",
       "line 2: the dates read both month-first and day-first (\"03/04/2026\"); say which with "
       "--date-order ymd|mdy|dmy"},
      {"AmountAfterATwoLineField",
       "Date,Description,Amount\n2026-03-01,\"two\nlines\",-1.00\n2026-03-02,Coffee,abc\n",
       "line 4: the amount \"abc\" does not read"},
      {"TwoAmountColumns", "Date,Description,Amount,Amount\n2026-03-01,Coffee,-1.00,-1.00\n",
       "line 1: the header names the amount twice: \"Amount\" (column 3) and \"Amount\" "
       "(column 4)\n  Name the columns by number with --columns date,description,amount"},
      {"TwoDateColumnsOfOneName",
       "Datum;Betrag;Text;DATUM (Valuta)\n01.03.2026;-1,00;Coffee;02.03.2026\n",
       "line 1: the header names the date twice: \"Datum\" (column 1) and \"DATUM (Valuta)\" "
       "(column 4)"},
      {"TwoCreditColumns", "Date,Memo,Debit,Credit,credit\n2026-03-01,Coffee,1.00,,\n",
       "the header names the credit twice: \"Credit\" (column 4) and \"credit\" (column 5)"},
      {"NoDate", "Date,Description,Amount\n,Coffee,-1.00\n", "line 2: no date"},
      {"DateThatDoesNotRead", "Date,Description,Amount\n2026-02-30,Coffee,-1.00\n",
       "line 2: the date \"2026-02-30\" does not read"},
      {"NoAmount", "Date,Description,Debit,Credit\n2026-03-01,Coffee,,\n", "line 2: no amount"},
      {"RulesLineWithoutCode", "Date,Description,Amount\n2026-03-01,Coffee,-1.00\n",
       "rules.txt line 3: a rule is a pattern, a blank and a two-character code, not \"Tea\"",
       "coffee CO\n\nTea\n"},
      {"RulesCodeTooLong", "Date,Description,Amount\n2026-03-01,Coffee,-1.00\n",
       "rules.txt line 1: the code of a rule is two letters or digits, not \"COF\"",
       "coffee COF\n"},
      {"RulesCodeOfPunctuation", "Date,Description,Amount\n2026-03-01,Coffee,-1.00\n",
       "rules.txt line 2: the code of a rule is two letters or digits, not \"C$\"",
       "tea TE\ncoffee C$\n"},
      {"XmlOfAnotherKind", "<?xml version=\"1.0\"?>\n<html><body/></html>\n",
       "not a statement of a kind Ledgerwick reads (OFX, QFX, QIF, camt.053, CSV)"},
      {"TextOfNoKind", "Dear customer,\nyour statement is attached.\n",
       "line 1: the header names no date column; the headers found: \"Dear customer\", \"\"\n"
       "  Name the columns by number with --columns date,description,amount\n"
       "  It was read as CSV, as it is none of the other kinds (OFX, QFX, QIF, camt.053, CSV)"},
      {"TwoCurrencies",
       "Date,Description,Amount,Currency\n2026-03-01,Coffee,-3.20,EUR\n2026-03-02,Tea,-2,eur\n"
       "2026-03-03,Hotel,-90.00,USD\n",
       "line 4: the currency \"USD\" is not the \"EUR\" of line 2; a cash book keeps one "
       "currency"},
      TenMegabytes(),
  };
  return inputs;
}

class BadStatementTest : public StatementImportTest,
                         public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadStatementTest, IsRefusedWithItsLineAndNothingIsWritten) {
  const BadInput& input = GetParam();
  WriteSettings('A');
  // The entry gives the year bytes that could be lost. No category file is written here, so one
  // found afterwards would come from the import.
  WriteEntries({MakeEntry("03-05-26", "FO", -100000, "Existing")});
  ImportArguments arguments = ArgumentsFor(Place("statement.csv", input.statement));
  // With a code given, no row is refused for want of a category, and the fault of the input is the
  // one reported.
  arguments.code = "IM";
  if (!input.rules.empty()) arguments.rules = Place("rules.txt", input.rules);
  const std::string year = YearBytes();

  EXPECT_EQ(Import(arguments), 1);
  EXPECT_NE(err.str().find(input.message), std::string::npos) << err.str();
  EXPECT_EQ(YearBytes(), year);
  EXPECT_FALSE(files.Exists("2026CATS.DAT"));
  EXPECT_TRUE(LeftNothingBehind());
}

INSTANTIATE_TEST_SUITE_P(Inputs, BadStatementTest, ::testing::ValuesIn(BadInputs()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace lw
