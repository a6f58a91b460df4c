// The function bars, their captions and the title line with today's date.
#include "ui/function_bar.h"

#include <gtest/gtest.h>

#include "support/toolkit_fixture.h"
#include "ui/draw.h"

namespace lw {
namespace {

using ShowFunctionBarTest = ToolkitTest;

// Draws each function bar on a console filled by the toolkit fixture and reads the cells back. A
// call paints three rows: keys in row 1, a caption or plain bar in row 24, and the title line in
// row 25. The bar arrives as an argument, while the date order comes from the session's book and
// today's date from the console.
const std::string kBlock = "█";

TEST_F(ShowFunctionBarTest, EveryBarWithItsIndicatorAndCaption) {
  struct Case {
    FunctionBar bar;
    std::string row1;  // followed by bar cells up to column 80
    // Counts screen cells, not bytes, since arrows and rules take several bytes each. The help bar
    // has 25 cells of text and 55 blocks, 80 in all.
    int row1Blocks;
    std::string caption;
    int captionColumn;
  };
  const Case cases[] = {
      {FunctionBar::kMain,
       " <ESC>│←↕→│<F1>HELP│<INS>│<PGUP>│<PGDN>│<F6>FIND│POINT+<ENTER>EDIT│<TAB>OPTIONS", 1, "", 0},
      {FunctionBar::kMainAlternate,
       " <ESC>│←↕→│<F2>NOTES│<F3>MACROS│<F4>REPORTS│<F7>BACKUP│<F9>YEAR│<F10>SETUP│<TAB>", 0, "",
       0},
      {FunctionBar::kNoteSearch, " <ESC>│   │<ENTER>NEXT│<F3>EDIT", 49, "", 0},
      {FunctionBar::kEditEntry, " <ESC>│ ↕ │POINT+<ENTER>CHANGE│<DEL>│<F2>SAVE CHANGES", 27, "", 0},
      {FunctionBar::kCategoryPicker,
       " <ESC>│←↕ │<F1>HELP│<PGUP>│<PGDN>│POINT+<ENTER>SELECT│<INS>│<DEL>│<F3>EDIT", 6, "", 0},
      {FunctionBar::kCategoryRegister, " <ESC>│←↕ │<F1>HELP│<PGUP>│<PGDN>│POINT+<ENTER>EDIT", 29,
       "", 0},
      {FunctionBar::kReportParameters, " <ESC>│   │ Specify report parameters...", 40, "", 0},
      {FunctionBar::kHelp, " <ESC>│   │<M>READ MANUAL", 55,
       "General Help  (PRESS M *NOW* TO READ MANUAL)", 18},
      {FunctionBar::kScreenColors, std::string(32, ' ') + "Main Function Bar ", 30,
       "Screen Color Configuration", 27},
      {FunctionBar::kNewEntry, "", 80, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("bar " + std::to_string(static_cast<int>(c.bar)));
    // The dots show that rows 2 and 23, next to the painted rows, are left alone.
    FillScreen('.');
    ShowFunctionBar(session, c.bar, ColorPair{4, 7});
    EXPECT_EQ(console.Row(1), c.row1 + Repeat(kBlock, c.row1Blocks));
    // The byte length of a caption equals its cells because captions are plain ASCII. For help, 17
    // blocks, 44 letters and 81 - 18 - 44 = 19 blocks make 80.
    const std::string row24 =
        c.caption.empty()
            ? Repeat(kBlock, 80)
            : Repeat(kBlock, c.captionColumn - 1) + c.caption +
                  Repeat(kBlock, 81 - c.captionColumn - static_cast<int>(c.caption.size()));
    EXPECT_EQ(console.Row(24), row24);
    EXPECT_EQ(console.Text(25, 1, 17), " Ledgerwick 1.9 │");
    EXPECT_EQ(console.Text(2, 1, 80), std::string(80, '.'));
    EXPECT_EQ(console.Text(23, 1, 80), std::string(80, '.'));
    // The colours passed in are still the console's current colours after the call.
    EXPECT_EQ(console.Foreground(), 4);
    EXPECT_EQ(console.Background(), 7);
  }
}

TEST_F(ShowFunctionBarTest, BarCellsAreBackgroundOnBackgroundAndTextForegroundOnBackground) {
  ShowFunctionBar(session, FunctionBar::kNoteSearch, ColorPair{0, 7});
  EXPECT_EQ(console.At(1, 80).code, 219);
  EXPECT_EQ(console.Fg(1, 80), 7);
  EXPECT_EQ(console.Bg(1, 80), 7);
  EXPECT_EQ(console.Fg(24, 1), 7);
  EXPECT_EQ(console.Fg(1, 2), 0);
  EXPECT_EQ(console.Bg(1, 2), 7);
  // An arrow key that does not work leaves its place a code 0 cell.
  for (int col = 8; col <= 10; ++col) EXPECT_EQ(console.At(1, col).code, 0);
  // Column 70 is the first cell of the date, after 17 + 42 + 10 cells of title, so the title line
  // also uses the text colour.
  EXPECT_EQ(console.Fg(25, 70), 0);
}

TEST_F(ShowFunctionBarTest, TitleLineShowsTodayInTheChosenOrder) {
  struct Case {
    char order;
    std::string date;
  };
  const Case cases[] = {{'A', "04-03-2000"}, {'E', "03-04-2000"}};
  // Two different numbers that could each be a day or a month, so a swapped order shows in the
  // result.
  console.SetToday({4, 3, 2000});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.order));
    session.book.dateOrder = c.order;
    ShowFunctionBar(session, FunctionBar::kMain, ColorPair{15, 4});
    std::string notice = " Personal cash book for the terminal";
    notice.resize(42, ' ');
    const std::string title = " Ledgerwick 1.9 │" + notice + "Today is: ";
    EXPECT_EQ(console.Row(25), std::string(title).append(c.date).append(kBlock));
  }
}

}  // namespace
}  // namespace lw
