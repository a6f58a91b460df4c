// Boxes with their frames, fills and shadows, centred text and the factory colours.
#include "ui/draw.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/toolkit_fixture.h"

namespace lw {
namespace {

using DrawBoxTest = ToolkitTest;

TEST_F(DrawBoxTest, FramesOfTheThreeStyles) {
  struct Case {
    BoxFrame frame;
    int fill;
    std::vector<std::string> rows;  // columns 2-8 of rows 3-6
  };
  const Case cases[] = {
      {BoxFrame::kNone, 'x', {"xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx"}},
      {BoxFrame::kSingle, kBlankFill, {"┌─────┐", "│     │", "│     │", "└─────┘"}},
      {BoxFrame::kDouble, kShadeFill, {"╔═════╗", "║░░░░░║", "║░░░░░║", "╚═════╝"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(static_cast<int>(c.frame)));
    // Dots cover the screen first. Each row is then read from column 1 to 9, one wider than the
    // box on either side, so a cell drawn outside columns 2-8 replaces a dot and fails.
    FillScreen('.');
    DrawBox(session, Box{3, 2, 6, 8}, c.frame, ColorPair{14, 3}, BoxShadow::kNone, c.fill);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(console.Text(3 + i, 1, 9), "." + c.rows[i] + ".") << console.Dump();
    }
    EXPECT_EQ(console.Text(2, 1, 9), ".........");
    EXPECT_EQ(console.Text(7, 1, 9), ".........");
    EXPECT_EQ(console.Fg(4, 5), 14);
    EXPECT_EQ(console.Bg(4, 5), 3);
    EXPECT_EQ(console.Fg(3, 2), 14);
    // The pen stays in the box's pair after the call, so text printed next lands in the box's
    // colours.
    EXPECT_EQ(console.Foreground(), 14);
    EXPECT_EQ(console.Background(), 3);
  }
}

TEST_F(DrawBoxTest, NoFrameWithTheBlankFillClearsToBlanksInTheColours) {
  FillScreen('x');
  // The fill argument is left out, so this call also pins its default.
  DrawBox(session, Box{3, 3, 22, 4}, BoxFrame::kNone, ColorPair{15, 1}, BoxShadow::kNone);
  for (int row = 3; row <= 22; ++row) {
    EXPECT_EQ(console.Text(row, 2, 4), "x  x");
    // Text reads a cleared cell as a space, so the code is checked as well: the blank fill stores
    // 0, not 32.
    EXPECT_EQ(console.At(row, 3).code, 0);
    EXPECT_EQ(console.Bg(row, 4), 1);
  }
  EXPECT_EQ(console.Text(23, 3, 2), "xx");
}

TEST_F(DrawBoxTest, NarrowBoxes) {
  struct Case {
    std::string name;
    Box box;
    int fill;
    BoxFrame frame;
    std::vector<std::string> rows;  // from row top - 1 and column left - 1
  };
  // With a single row, top and bottom edge fall together and the bottom edge wins. With two
  // columns there is no inside, so the shade fill asked for must not show at all.
  const Case cases[] = {
      {"one row ends in the bottom corners",
       {5, 10, 5, 14},
       kBlankFill,
       BoxFrame::kSingle,
       {".......", ".└───┘.", "......."}},
      {"one row without a frame is the fill",
       {5, 10, 5, 14},
       kShadeFill,
       BoxFrame::kNone,
       {".......", ".░░░░░.", "......."}},
      {"two columns have corners and verticals only",
       {2, 40, 5, 41},
       kShadeFill,
       BoxFrame::kDouble,
       {"....", ".╔╗.", ".║║.", ".║║.", ".╚╝.", "...."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillScreen('.');
    DrawBox(session, c.box, c.frame, ColorPair{15, 5}, BoxShadow::kNone, c.fill);
    // The box's width plus one margin column on each side: columns 10-14 give 14 - 10 + 3 = 7
    // characters, columns 40-41 give 4. The first and last strings of a case are the margin rows.
    const int width = c.box.right - c.box.left + 3;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(console.Text(c.box.top - 1 + static_cast<int>(i), c.box.left - 1, width),
                c.rows[i]);
    }
  }
}

TEST_F(DrawBoxTest, ShadowLiesOneBelowAndOneRightInGreyOnBlack) {
  FillScreen('.');
  // Bottom 24 and right 79 are the last values that leave room for a shadow on 25 rows and 80
  // columns. The shadow is the box moved by one row and one column, so only row 25 and column 80
  // show it.
  DrawBox(session, Box{10, 20, 24, 79}, BoxFrame::kDouble, ColorPair{15, 5}, BoxShadow::kDrop);
  // Row 25: column 20 untouched, columns 21-80 shadow.
  EXPECT_EQ(console.Row(25), std::string(20, '.') + Repeat("░", 60));
  for (int row = 1; row <= 24; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const bool shaded = row >= 11;
    EXPECT_EQ(console.Text(row, 80, 1), shaded ? "░" : ".");
  }
  EXPECT_EQ(console.Fg(25, 80), 7);
  EXPECT_EQ(console.Bg(25, 80), 0);
  EXPECT_EQ(console.Fg(11, 80), 7);
  EXPECT_EQ(console.Bg(11, 80), 0);
  // The shadow is drawn in 7 on 0, but the pen must end in the box's own pair.
  EXPECT_EQ(console.Foreground(), 15);
  EXPECT_EQ(console.Background(), 5);
}

TEST_F(DrawBoxTest, NoShadowWhenTheBoxTouchesTheEdgeOrNoneIsAsked) {
  struct Case {
    int bottom;
    int right;
    BoxShadow shadow;
  };
  // Touching one edge is enough to drop the whole shadow: with bottom 25 and right 60, column 61
  // is free and still stays untouched.
  const Case cases[] = {{25, 60, BoxShadow::kDrop},
                        {20, 80, BoxShadow::kDrop},
                        {25, 80, BoxShadow::kDrop},
                        {20, 60, BoxShadow::kNone}};
  for (const Case& c : cases) {
    SCOPED_TRACE("bottom " + std::to_string(c.bottom) + " right " + std::to_string(c.right) +
                 " shadow " + std::to_string(static_cast<int>(c.shadow)));
    FillScreen('.');
    DrawBox(session, Box{10, 20, c.bottom, c.right}, BoxFrame::kSingle, ColorPair{15, 5}, c.shadow);
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int col = 1; col <= kScreenColumns; ++col) {
        const bool inBox = row >= 10 && row <= c.bottom && col >= 20 && col <= c.right;
        if (!inBox) {
          // ASSERT ends the test at the first stray cell instead of reporting one failure for each
          // cell of a misplaced shadow.
          ASSERT_EQ(console.At(row, col).code, '.') << row << "," << col;
        }
      }
    }
    // Without this corner, a call that drew nothing would pass the loop above.
    EXPECT_EQ(console.Text(c.bottom, c.right, 1), "┘");
  }
}

using CenterTextTest = ToolkitTest;

TEST_F(CenterTextTest, ColumnIsFortyLessHalfTheLengthRoundedToEven) {
  struct Case {
    int length;
    int column;
  };
  // Halves round to the even number: length 3 gives 40 - 2 = 38 (1.5 goes up), length 5 also 38
  // (2.5 goes down). Length 79 gives 40 - 40 = 0, which is raised to column 1.
  const Case cases[] = {{1, 40},  {2, 39},  {3, 38}, {5, 38}, {7, 36},
                        {44, 18}, {26, 27}, {78, 1}, {79, 1}, {80, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("length " + std::to_string(c.length));
    FillScreen('.');
    std::string text(static_cast<std::size_t>(c.length), 'a');
    // A last letter of its own shows that the end of the text was printed too.
    text.back() = 'z';
    CenterText(session, 12, text);
    // The three parts add up to 80 cells: length 44 at column 18 is 17 dots, 44 letters and 19
    // dots.
    const std::string expected =
        std::string(static_cast<std::size_t>(c.column - 1), '.') + text +
        std::string(static_cast<std::size_t>(81 - c.column - c.length), '.');
    EXPECT_EQ(console.Row(12), expected);
  }
}

TEST_F(CenterTextTest, TooLongTextStartsAtColumnOneAndIsCut) {
  std::string text(90, 'a');
  // Index 79 is the 80th character, the last that fits when printing starts at column 1. The ten
  // after it must be dropped.
  text[79] = 'z';
  CenterText(session, 3, text);
  EXPECT_EQ(console.Row(3), std::string(79, 'a') + "z");
}

TEST_F(CenterTextTest, TrimsTheCallersTextAndLeavesTheRestOfTheRow) {
  FillScreen('.');
  console.SetColor(14, 4);
  std::string text = "   Hello   ";
  CenterText(session, 7, text);
  EXPECT_EQ(text, "Hello");
  EXPECT_EQ(console.Row(7), std::string(37, '.') + "Hello" + std::string(38, '.'));
  EXPECT_EQ(console.Fg(7, 38), 14);
  EXPECT_EQ(console.Bg(7, 42), 4);
  // The text ends in column 42, so the cell after it keeps its old background.
  EXPECT_EQ(console.Bg(7, 43), 0);
}

TEST_F(CenterTextTest, BlankTextPrintsNothing) {
  FillScreen('.');
  std::string text = "    ";
  CenterText(session, 7, text);
  EXPECT_EQ(text, "");
  EXPECT_EQ(console.Row(7), std::string(80, '.'));
}

TEST(SetDefaultColors, LoadsTheFactoryColoursInRoleOrder) {
  ColorTable colors;
  // 9 is not among the factory colours, so a role left unset shows up.
  colors.values.fill(9);
  SetDefaultColors(colors);
  // These lookups tie values to role names. The array comparison below covers the remaining roles,
  // but by position only.
  EXPECT_EQ(colors[ColorRole::kMainBarFg], 4);
  EXPECT_EQ(colors[ColorRole::kAltBarFg], 0);
  EXPECT_EQ(colors[ColorRole::kMainBg], 1);
  EXPECT_EQ(colors[ColorRole::kPopUpFg], 11);
  EXPECT_EQ(colors[ColorRole::kInfoBg], 5);
  EXPECT_EQ(colors[ColorRole::kWarningBg], 4);
  EXPECT_EQ(colors[ColorRole::kNegative], 12);
  EXPECT_EQ(colors[ColorRole::kSecondaryHighlight], 14);
  EXPECT_EQ(colors.values,
            (std::array<int, 16>{4, 7, 0, 7, 15, 1, 11, 1, 15, 5, 15, 4, 15, 12, 7, 14}));
}

}  // namespace
}  // namespace lw
