// A statement imported and a cash-flow report made, and a budget set and its table and the
// years side by side made, through the book alone, on a folder of their own: nothing here
// has a console or a screen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "book/book.h"
#include "book/budget_file.h"
#include "book/records.h"
#include "book/settings_file.h"
#include "cli/budget_command.h"
#include "cli/import_command.h"
#include "output/budget_table.h"
#include "output/cashflow_lines.h"
#include "output/report_selection.h"
#include "output/yearly_table.h"
#include "support/temp_directory.h"

namespace lw {
namespace {

// Drives import, budget, report and yearly table with a temporary folder, a FileSystem and a Book.
// Each test stores settings, a category and entries as encoded records, runs a command that
// changes the files, and checks what is then read back. The commands are handed the FileSystem and
// not the Book, so their results reach the checks through the files on disk. Raw amounts count
// ten-thousandths, so 12.50 is 125000.
TEST(BookWithoutScreenTest, ImportsAStatementAndReportsItsCashFlow) {
  TempDirectory dir;
  FileSystem files(dir.Path());
  Book book(files);
  // Set before anything is written, because the names of the category and entry files come from
  // the book's year.
  book.year = YearFiles("2026");
  SettingsRecord settings = CreateSettingsRecord('A');
  settings.userName = FitText("Tess Book", 28);
  settings.currencySymbol = '#';
  settings.lastUseDate = "03-01-2026";
  SaveSettings(book, settings);
  CategoryRecord food;
  food.code = "FO";
  food.name = FitText("Food", 16);
  dir.WriteFile(book.year.Categories(), EncodeCategory(food));
  dir.WriteFile(book.year.Entries(),
                EncodeEntry({"03-05-26", "FO", Money::FromRaw(-100000), FitText("Existing", 40)}));
  dir.WriteFile("march.csv",
                "Date,Description,Amount\n"
                "2026-03-01,Grocery store,-12.50\n"
                "2026-03-09,Salary,2500.00\n"
                "2026-04-02,Coffee,-3.20\n");

  ImportArguments arguments;
  arguments.file = (dir / "march.csv").string();
  // Not the code of the category written above, so the selection further down has to be built from
  // the categories and the entries' own codes together.
  arguments.code = "IM";
  std::ostringstream out;
  std::ostringstream err;
  // Stops the test with the command's error text, since everything below depends on the imported
  // entries.
  ASSERT_EQ(RunImportCommand(arguments, files, {4, 20, 2026}, out, err), 0) << err.str();

  // Brings the stored settings into the book; the heading below takes its user name and currency
  // symbol from there.
  CopyBookSettings(book, LoadSettings(book, "04-20-2026"));
  EXPECT_EQ(book.currencySymbol, '#');
  const std::string records = ReadRecords(book, book.year.Entries(), EntryRecord::kSize);
  const std::string categories = ReadRecords(book, book.year.Categories(), CategoryRecord::kSize);
  const EntryRecords entries(records);
  ASSERT_EQ(entries.size(), 4U);
  // Newest first, the import's entries among the year's own.
  EXPECT_EQ(entries[0].Date(), "04-02-26");
  // The whole order is 04-02, 03-09, 03-05, 03-01, so the entry that was there before the import
  // stands at index 2.
  EXPECT_EQ(entries[3].Date(), "03-01-26");

  const MonthRange march{3, 3};
  const CashflowSelection selection =
      SelectCashflowEntries(entries, WithUncategorisedCodes(ReadSelection(categories), entries),
                            march, book.dateOrder, {});
  // Both totals are optional, so they are tested before being dereferenced.
  ASSERT_TRUE(selection.totalIn && selection.totalOut);
  EXPECT_EQ(selection.totalIn->raw, 25000000);
  // Money out is totalled as a positive figure though the entries are negative: 125000 + 100000 =
  // 225000. The 3.20 of April stays out.
  EXPECT_EQ(selection.totalOut->raw, 225000);  // 12.50 and the year's own 10.00

  CashflowHeading heading;
  heading.userName = book.userName;
  heading.printedDate = "04-20-26";
  heading.yearDigits = std::string(book.year.TwoDigits());
  heading.currencySymbol = book.currencySymbol;
  heading.months = march;
  const std::string text = CashflowText(selection, heading, ReportForm::kFull, "\n", {});
  EXPECT_NE(text.find("Tess Book"), std::string::npos) << text;
  EXPECT_NE(text.find("Grocery store"), std::string::npos) << text;
  EXPECT_NE(text.find("Salary"), std::string::npos) << text;
  EXPECT_EQ(text.find("Coffee"), std::string::npos) << text;  // April is not reported
  EXPECT_NE(text.find("Total Money IN ->  #      2,500.00\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Total Money OUT -> #         22.50\n"), std::string::npos) << text;
}

// What the budget screen and the years side by side will call, on the open year and
// the folder as they are on disk.
TEST(BookWithoutScreenTest, SetsABudgetAndTalliesItAndTheYearsSideBySide) {
  TempDirectory dir;
  FileSystem files(dir.Path());
  Book book(files);
  book.year = YearFiles("2026");
  SaveSettings(book, CreateSettingsRecord('A'));
  CategoryRecord food;
  food.code = "FO";
  food.name = FitText("Food", 16);
  dir.WriteFile(book.year.Categories(), EncodeCategory(food));
  dir.WriteFile(book.year.Entries(),
                EncodeEntry({"03-05-26", "FO", Money::FromRaw(-2500000), FitText("", 40)}) +
                    EncodeEntry({"04-05-26", "FO", Money::FromRaw(-1000000), FitText("", 40)}));
  // An entry file for a second year, which the book never opens; the yearly table has to find it
  // in the folder.
  dir.WriteFile("2025LWK.DAT",
                EncodeEntry({"06-01-25", "FO", Money::FromRaw(-700000), FitText("", 40)}));
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(
      RunSetBudgetCommand({"FO", "-300", std::nullopt, "2026"}, files, {3, 20, 2026}, out, err), 0)
      << err.str();

  const BudgetTable table = BudgetTableOfYear(book, {3, 3});
  ASSERT_EQ(table.budgeted.size(), 1U);
  // March has spent 250.00 of its 300.00, which leaves 50.00, or 500000 raw. April's 100.00 lies
  // outside the range {3, 3}.
  EXPECT_EQ(table.budgeted[0].figures.left, Money::FromRaw(500000));
  // 250 of 300 is 83.3 percent, given as a whole number.
  EXPECT_EQ(table.budgeted[0].figures.used, 83);

  const YearlyTable years = YearlyTableOfFolder(files, 'A');
  EXPECT_EQ(years.years, (std::vector<std::string>{"2025", "2026"}));
  ASSERT_EQ(years.categories.size(), 1U);
  EXPECT_EQ(years.categories[0].name, FitText("Food", 16));
  // The sums stand in the order of the years, so index 0 is 2025 and index 1 is 2026.
  EXPECT_EQ(years.categories[0].sums[0], Money::FromRaw(-700000));
  // All of 2026 counts here, not just March: -2500000 and -1000000 make -3500000.
  EXPECT_EQ(years.net.sums[1], Money::FromRaw(-3500000));
}

}  // namespace
}  // namespace lw
