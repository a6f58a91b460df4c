// The pointer list: command codes, wrapping, and how the pointer is drawn and erased.
#include "ui/pointer_select.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/toolkit_fixture.h"

namespace lw {
namespace {

using PointerSelectTest = ToolkitTest;

// Feeds queued keys to the pointer list and checks what it returns and leaves on the screen. The
// arguments after the session are the top row, column, bottom row, foreground and background. Up
// and Down move the pointer within the rows, Enter returns its row, and a command key ends the
// call with a code. The codes tested start at 100, beyond the 25 screen rows, so a caller can tell
// them from a row.
TEST_F(PointerSelectTest, CommandKeysReturnTheirCodes) {
  struct Case {
    Key key;
    int code;
  };
  // Left and Esc share 900, and H gives the same code in either case. The function keys listed
  // return 600 plus their number.
  const Case cases[] = {
      {keys::kPgDn, 100}, {keys::kPgUp, 200}, {keys::kRight, 300}, {keys::kIns, 302},
      {keys::kDel, 303},  {keys::kEnd, 500},  {keys::kF1, 601},    {keys::kF2, 602},
      {keys::kF5, 605},   {keys::kF9, 609},   {keys::kF10, 610},   {keys::kHome, 800},
      {keys::kLeft, 900}, {keys::kEsc, 900},  {keys::kTab, 999},   {' ', 1000},
      {'H', 10000},       {'h', 10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.key));
    // Down first moves the pointer off the top row, so the code is shown not to depend on where it
    // stands.
    console.PushKeys({keys::kDown, c.key});
    EXPECT_EQ(PointerSelect(session, 3, 2, 22, 15, 1), c.code);
    EXPECT_EQ(console.PendingKeys(), 0u);
  }
}

TEST_F(PointerSelectTest, EnterReturnsTheRowAfterMovesThatWrap) {
  struct Case {
    std::string name;
    int top;
    int bottom;
    std::vector<Key> moves;
    int row;
  };
  using keys::kDown;
  using keys::kUp;
  // In rows 5 to 8, Up from 5 goes to 8 and Down from 8 to 5. In the last case six keys are read
  // without effect, then Down gives 6.
  const Case cases[] = {
      {"no move returns the top", 5, 8, {}, 5},
      {"down twice", 5, 8, {kDown, kDown}, 7},
      {"up from the top wraps to the bottom", 5, 8, {kUp}, 8},
      {"down from the bottom wraps to the top", 5, 8, {kUp, kDown}, 5},
      {"a full round", 5, 8, {kDown, kDown, kDown, kDown}, 5},
      {"one row stays put", 12, 12, {kUp, kDown, kDown}, 12},
      {"other keys are ignored", 5, 8, {'a', 'Q', '7', keys::kBackspace, 255, 0, kDown}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Key key : c.moves) console.PushKey(key);
    console.PushKey(keys::kEnter);
    EXPECT_EQ(PointerSelect(session, c.top, 2, c.bottom, 15, 1), c.row);
    EXPECT_EQ(console.PendingKeys(), 0u);
  }
}

TEST_F(PointerSelectTest, PointerIsDrawnAndErasedInItsColours) {
  FillScreen('.');
  console.Watch(5, 3, 1);
  // Up wraps from 5 to 7 and Down wraps back to 5, so row 6 is never visited and must keep its
  // dot.
  console.PushKeys({keys::kUp, keys::kDown, keys::kEnter});
  EXPECT_EQ(PointerSelect(session, 5, 3, 7, 14, 2), 5);
  // Before the first key the pointer stands on the top row.
  EXPECT_EQ(console.Moments()[0].watched, "►");
  for (int row = 4; row <= 8; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const bool visited = row == 5 || row == 7;
    // Code 16 is the pointer glyph. Leaving a row writes code 0 in the pointer's colours and does
    // not bring back the dot that was there.
    const std::uint8_t code = row == 5 ? 16 : (row == 7 ? 0 : '.');
    EXPECT_EQ(console.At(row, 3).code, code);
    if (visited) {
      EXPECT_EQ(console.Fg(row, 3), 14);
      EXPECT_EQ(console.Bg(row, 3), 2);
    }
    EXPECT_EQ(console.At(row, 2).code, '.');
    EXPECT_EQ(console.At(row, 4).code, '.');
  }
}

TEST_F(PointerSelectTest, StartsOnTheTopRowEveryCall) {
  console.PushKeys({keys::kDown, keys::kDown, keys::kPgDn, keys::kEnter});
  EXPECT_EQ(PointerSelect(session, 3, 2, 22, 15, 1), 100);
  EXPECT_EQ(PointerSelect(session, 3, 2, 22, 15, 1), 3);
}

}  // namespace
}  // namespace lw
