// The percentage bar of long work and the working face.
#include "ui/progress.h"

#include <gtest/gtest.h>

#include "support/toolkit_fixture.h"
#include "ui/draw.h"

namespace lw {
namespace {

// Checks the two signs of long work: a percentage bar in rows 24 and 25, and a small face that
// moves as steps are told. The bar is worked out from the total and current values of each call,
// and a call with current 1 also sets the caption. The face instead depends on the session's
// workingPhase, which each step flips, so its picture follows from the calls before it.
class ProgressTest : public ToolkitTest {
 protected:
  ProgressTest() { SetDefaultColors(session.colors); }

  // Row 25 with `cells` of the bar filled.
  static std::string BarRow(int cells) {
    std::string bar = Repeat("█", cells) + Repeat("░", 46 - cells);
    // The bar has 46 cells with "50" in cells 23 and 24. Filling covers the digits one at a time:
    // 22 cells leave both, 23 leave the "0", and 24 leave none.
    if (cells < 23) bar = Repeat("█", cells) + Repeat("░", 22 - cells) + "50" + Repeat("░", 22);
    if (cells == 23) bar = Repeat("█", 23) + "0" + Repeat("░", 22);
    return " Working                 0% " + bar + " 100% ";
  }
};

TEST_F(ProgressTest, CellsAreTheShareOfFortySixRoundedToEven) {
  struct Case {
    int total;
    int current;
    int cells;
  };
  // Cells are 46 * current / total, with halves going to the even number: 1 of 92 is 0.5 and gives
  // 0, 3 of 92 is 1.5 and gives 2, 5 of 92 is 2.5 and gives 2, and 3 of 4 is 34.5 and gives 34.
  const Case cases[] = {
      {46, 1, 1}, {92, 1, 0},         {100, 1, 0},        {46, 46, 46},  {100, 100, 46},
      {4, 1, 12}, {4, 3, 34},         {100, 50, 23},      {200, 99, 23}, {200, 101, 23},
      {1, 1, 46}, {32767, 32767, 46}, {32767, 16384, 23}, {92, 3, 2},    {92, 5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.total));
    // Starts the display as a caller would, so a full bar from the case before does not linger.
    ShowProgress(session, c.total, 1, "Sorting");
    ShowProgress(session, c.total, c.current, "Sorting");
    EXPECT_EQ(console.Row(25), BarRow(c.cells));
  }
}

TEST_F(ProgressTest, FirstCallDrawsTheCaptionAndFrameInInformationBoxColours) {
  FillScreen('.');
  ShowProgress(session, 10, 1, "Sorting entries");
  EXPECT_EQ(console.Row(24), " Sorting entries" + std::string(64, ' '));
  EXPECT_EQ(console.At(24, 1).code, 0);
  EXPECT_EQ(console.At(24, 80).code, 0);
  // 1 of 10 is 4.6 cells, rounded to 5.
  EXPECT_EQ(console.Row(25), BarRow(5));
  EXPECT_EQ(console.Text(23, 1, 3), "...");
  for (int col : {1, 40, 80}) {
    EXPECT_EQ(console.Fg(24, col), 15);
    EXPECT_EQ(console.Bg(24, col), 5);
    EXPECT_EQ(console.Fg(25, col), 15);
    EXPECT_EQ(console.Bg(25, col), 5);
  }
}

TEST_F(ProgressTest, OnlyTheFirstCallReplacesTheCaption) {
  ShowProgress(session, 10, 1, "Sorting");
  ShowProgress(session, 10, 4, "Searching");
  EXPECT_EQ(console.Text(24, 1, 12), " Sorting    ");
  // Current 1 begins a new operation: the caption changes and the bar falls back from 18 cells to
  // 5.
  ShowProgress(session, 10, 1, "Searching");
  EXPECT_EQ(console.Text(24, 1, 12), " Searching  ");
  EXPECT_EQ(console.Row(25), BarRow(5));
}

TEST_F(ProgressTest, ValuesNoCallerPassesStayInsideTheBar) {
  ShowProgress(session, 0, 1, "Nothing");
  EXPECT_EQ(console.Row(25), BarRow(0));
  // 25 of 10 would be 115 cells and is held at 46, while a total of 0 above gives an empty bar.
  ShowProgress(session, 10, 25, "Past");
  EXPECT_EQ(console.Row(25), BarRow(46));
}

TEST_F(ProgressTest, WorkingFaceStepsBackAndForthAcrossCalls) {
  // The face is drawn in the console's current colours, not in those of the information box.
  console.SetColor(14, 3);
  const std::string faces[] = {"Working  ☺", "Working ☻ ", "Working  ☺", "Working ☻ "};
  for (const std::string& face : faces) {
    SCOPED_TRACE(face);
    ShowWorking(session, 25, 2);
    EXPECT_EQ(console.Text(25, 2, 10), face);
  }
  EXPECT_EQ(session.workingPhase, 0);
  EXPECT_EQ(console.At(25, 11).code, 0);
  EXPECT_EQ(console.Fg(25, 11), 14);
  EXPECT_EQ(console.Bg(25, 2), 3);
}

TEST_F(ProgressTest, AnOperationStartingInPhaseOneBeginsWithTheDarkFace) {
  session.workingPhase = 1;
  ShowWorking(session, 25, 2);
  EXPECT_EQ(console.Text(25, 1, 12), " Working ☻  ");
  EXPECT_EQ(console.At(25, 11).code, 0);
  EXPECT_EQ(session.workingPhase, 0);
}

// Many steps told at once leave the face and the phase as as many single calls do.
TEST_F(ProgressTest, StepsToldAtOnceLeaveTheFaceOfAsManyCalls) {
  for (const int phase : {0, 1}) {
    // An even count returns to the starting phase and an odd one flips it. From phase 0, 1024
    // steps end on the dark face and 1025 on the light one.
    for (const std::size_t steps : {1U, 2U, 3U, 1024U, 1025U}) {
      SCOPED_TRACE(testing::Message() << "phase " << phase << ", " << steps << " steps");
      session.workingPhase = phase;
      for (std::size_t k = 0; k < steps; ++k) ShowWorking(session, 25, 2);
      const std::string face = console.Text(25, 2, 10);
      const int phaseAfter = session.workingPhase;
      // Blanks the row so that the face left by the single calls cannot satisfy the check below.
      console.PrintRepeated(25, 1, ' ', 80);
      session.workingPhase = phase;
      ShowWorkingSteps(session, 25, 2, steps);
      EXPECT_EQ(console.Text(25, 2, 10), face);
      EXPECT_EQ(session.workingPhase, phaseAfter);
    }
  }
}

}  // namespace
}  // namespace lw
