// The counted line: the row as a whole write would leave it at every number, steps that
// carry and grow, and the cells a step leaves alone.
#include "ui/counted_line.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/virtual_console.h"

namespace lw {
namespace {

constexpr int kRow = 7;
constexpr int kColumn = 3;
const std::string kBefore = "record:";
const std::string kAfter = " of 1000 ";

std::string Whole(int number) {
  return kBefore + " " + std::to_string(number) + " " + kAfter;
}

TEST(CountedLineTest, TheRowReadsAsTheWholeLineAtEveryNumber) {
  // Steps within a width, carries, growth by a digit, and jumps either way.
  const int numbers[] = {1, 2, 8, 9, 10, 11, 19, 20, 98, 99, 100, 101, 999, 1000, 1001, 40, 41};
  VirtualConsole console;
  CountedLine line(kRow, kColumn, kBefore, kAfter);
  for (const int number : numbers) {
    SCOPED_TRACE(number);
    line.Show(console, number);
    const std::string expected = Whole(number);
    EXPECT_EQ(console.Text(kRow, kColumn, static_cast<int>(expected.size())), expected);
  }
  EXPECT_EQ(console.Text(kRow, 1, kColumn - 1), "  ");
}

TEST(CountedLineTest, AStepWritesOnlyTheDigitsThatChange) {
  const struct {
    int from;
    bool whole;     // the step to from + 1 writes the line whole
    int cellsKept;  // cells of the line from its start that the step leaves as they were
  } cases[] = {
      {1, false, 8},    // "record: 1" -> "record: 2": only the last digit
      {41, false, 9},   // "record: 41" -> "record: 42"
      {19, false, 8},   // "record: 19" -> "record: 20": the carry writes both
      {199, false, 8},  // "record: 199" -> "record: 200"
      {9, true, 0},     // grows a digit
      {999, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    VirtualConsole console;
    CountedLine line(kRow, kColumn, kBefore, kAfter);
    line.Show(console, c.from);
    EXPECT_EQ(line.WritesWhole(c.from + 1), c.whole);
    // Marks over the line show which cells the step writes.
    console.PrintRepeated(kRow, kColumn, '#', 25);
    line.Show(console, c.from + 1);
    const std::string row = console.Text(kRow, kColumn, 25);
    if (c.whole) {
      // The text before the number stays on the row.
      const std::string shown =
          std::string(kBefore.size(), '#') + Whole(c.from + 1).substr(kBefore.size());
      EXPECT_EQ(row.substr(0, shown.size()), shown);
    } else {
      EXPECT_EQ(row.substr(0, static_cast<std::size_t>(c.cellsKept)),
                std::string(static_cast<std::size_t>(c.cellsKept), '#'));
      const std::string number = std::to_string(c.from + 1);
      const std::size_t changed =
          kBefore.size() + 1 + number.size() - static_cast<std::size_t>(c.cellsKept);
      EXPECT_EQ(row.substr(static_cast<std::size_t>(c.cellsKept), changed),
                Whole(c.from + 1).substr(static_cast<std::size_t>(c.cellsKept), changed));
      EXPECT_EQ(row[static_cast<std::size_t>(c.cellsKept) + changed], '#');
    }
  }
}

TEST(CountedLineTest, AfterForgetAndAfterAJumpTheLineIsWrittenWhole) {
  VirtualConsole console;
  CountedLine line(kRow, kColumn, kBefore, kAfter);
  EXPECT_TRUE(line.WritesWhole(1));
  line.Show(console, 5);
  EXPECT_FALSE(line.WritesWhole(6));
  EXPECT_TRUE(line.WritesWhole(7));
  EXPECT_TRUE(line.WritesWhole(5));
  line.Forget();
  EXPECT_TRUE(line.WritesWhole(6));
  console.PrintRepeated(kRow, 1, ' ', 80);
  line.Show(console, 6);
  EXPECT_EQ(console.Text(kRow, kColumn, static_cast<int>(Whole(6).size())), Whole(6));
}

}  // namespace
}  // namespace lw
