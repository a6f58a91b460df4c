// A statement imported and a cash-flow report made through the book alone, on a folder of
// their own: nothing here has a console or a screen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "book/book.h"
#include "book/records.h"
#include "book/settings_file.h"
#include "cli/import_command.h"
#include "output/cashflow_lines.h"
#include "output/report_selection.h"
#include "support/temp_directory.h"

namespace lw {
namespace {

TEST(BookWithoutScreenTest, ImportsAStatementAndReportsItsCashFlow) {
  TempDirectory dir;
  FileSystem files(dir.Path());
  Book book(files);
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
  arguments.code = "IM";
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunImportCommand(arguments, files, {4, 20, 2026}, out, err), 0) << err.str();

  CopyBookSettings(book, LoadSettings(book, "04-20-2026"));
  EXPECT_EQ(book.currencySymbol, '#');
  const std::string records = ReadRecords(book, book.year.Entries(), EntryRecord::kSize);
  const std::string categories = ReadRecords(book, book.year.Categories(), CategoryRecord::kSize);
  const std::vector<EntryView> entries = ViewEntries(records);
  ASSERT_EQ(entries.size(), 4U);
  // Newest first, the import's entries among the year's own.
  EXPECT_EQ(entries.front().Date(), "04-02-26");
  EXPECT_EQ(entries.back().Date(), "03-01-26");

  const MonthRange march{3, 3};
  const CashflowSelection selection =
      SelectCashflowEntries(entries, WithUncategorisedCodes(ReadSelection(categories), entries),
                            march, book.dateOrder, {});
  ASSERT_TRUE(selection.totalIn && selection.totalOut);
  EXPECT_EQ(selection.totalIn->raw, 25000000);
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

}  // namespace
}  // namespace lw
