// The shared error box: its frame, shadow and colours, the centred lines, and the key.
#include "ui/error_box.h"

#include <gtest/gtest.h>

#include "support/toolkit_fixture.h"
#include "ui/draw.h"

namespace lw {
namespace {

class ErrorBoxTest : public ToolkitTest {
 protected:
  ErrorBoxTest() { SetDefaultColors(session.colors); }

  // Rows 10 to 16 from column 11 to 70: the box (columns 12-68), its shadow and a margin.
  std::vector<std::string> Around() const {
    std::vector<std::string> rows;
    for (int row = 10; row <= 16; ++row) rows.push_back(console.Text(row, 11, 60));
    return rows;
  }

  // A box line between its frame characters, `text` at column `column`.
  static std::string Inside(const std::string& text, int column) {
    return std::string(static_cast<std::size_t>(column - 13), ' ') + text +
           std::string(static_cast<std::size_t>(68 - column - static_cast<int>(text.size())), ' ');
  }
};

TEST_F(ErrorBoxTest, FailureTextInASingleFramedWarningBoxWaitsForOneKey) {
  struct Case {
    int failure;
    std::string line;  // as centred on row 12
    int column;
  };
  const Case cases[] = {
      {failures::kDiskFull, "Error  61 Disk full", 30},
      {failures::kPathFileAccessError, "Error  75 Path/File access error", 24},
      {failures::kOverflow, "Error  6 Overflow", 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    FillScreen('.');
    console.PushKeys({'x', 'y'});
    ShowErrorBox(session, Failure(c.failure));
    const std::vector<std::string> expected = {
        std::string(60, '.'),
        ".┌" + Repeat("─", 55) + "┐..",
        ".│" + Inside(c.line, c.column) + "│░.",
        ".│" + Inside("(press a key to continue)", 28) + "│░.",
        ".└" + Repeat("─", 55) + "┘░.",
        ".." + Repeat("░", 57) + ".",
        std::string(60, '.'),
    };
    EXPECT_EQ(Around(), expected) << console.Dump();
    EXPECT_EQ(console.PendingKeys(), 1u);
    console.ReadKey();
    for (int row : {11, 12, 14}) {
      EXPECT_EQ(console.Fg(row, 12), 15);
      EXPECT_EQ(console.Bg(row, 40), 4);
    }
    EXPECT_EQ(console.Bg(15, 40), 0);
  }
}

TEST_F(ErrorBoxTest, MessageOfItsOwnTakesTheFailureLine) {
  FillScreen('.');
  console.PushKey(keys::kEsc);
  ShowMessageBox(session, "  The year file is full: it holds 32,767 entries  ");
  EXPECT_EQ(console.Text(12, 12, 57),
            "│" + Inside("The year file is full: it holds 32,767 entries", 17) + "│");
  EXPECT_EQ(console.Text(13, 12, 57), "│" + Inside("(press a key to continue)", 28) + "│");
  EXPECT_EQ(console.PendingKeys(), 0u);
}

}  // namespace
}  // namespace lw
