// The field editor: every key, both modes, the character filters and the exit codes.
#include "ui/edit_field.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/toolkit_fixture.h"

namespace lw {
namespace {

using EditFieldTest = ToolkitTest;

constexpr FieldMode kText = FieldMode::kText;
constexpr FieldMode kNumber = FieldMode::kNumber;

struct Case {
  std::string name;
  FieldMode mode;
  std::string text;
  int width;
  // A list that does not end in Enter, Esc, Up or Down gets a Tab added by the loop below.
  std::vector<Key> keys;
  std::string expected;  // the text handed back
  std::string screen;    // the field's cells at the end
  int exitCode;          // the caller presets 1
};

TEST_F(EditFieldTest, KeysEditTheFieldAndEndIt) {
  using namespace keys;
  // Trailing blanks are dropped from the text handed back but stay on the screen. The position
  // never leaves the field: in width 3, "abc" leaves it on place 3, so d and e each replace c and
  // give "abe". For the same reason a backspace after "abc" blanks place 2, giving "a c".
  // Backspace blanks in overwrite mode and closes the gap in insert mode: from place 3 of "ABCD"
  // it gives "A CD" or "ACD".
  const Case cases[] = {
      {"enter keeps the text", kText, "AB", 10, {kEnter}, "AB", "AB        ", 13},
      {"overwrite", kText, "ABC", 5, {'x', 'y'}, "xyC", "xyC  ", 1},
      {"insert shifts right",
       kText,
       "ABCD",
       10,
       {kRight, kIns, 'x', 'y', kEnter},
       "AxyBCD",
       "AxyBCD    ",
       13},
      {"insert on a full field drops the last",
       kText,
       "ABCDE",
       5,
       {kIns, 'x', 'y', kEnter},
       "xyABC",
       "xyABC",
       13},
      {"typing past the end overwrites the last place",
       kText,
       "",
       3,
       {'a', 'b', 'c', 'd', 'e', kEnter},
       "abe",
       "abe",
       13},
      {"end after the last letter", kText, "AB", 10, {kEnd, 'x', kEnter}, "ABx", "ABx       ", 13},
      {"end on a full field",
       kText,
       "ABCDEFGHIJ",
       10,
       {kEnd, 'x', kEnter},
       "ABCDEFGHIx",
       "ABCDEFGHIx",
       13},
      {"end on blanks", kText, "", 10, {kRight, kRight, kEnd, 'x', kEnter}, "x", "x         ", 13},
      {"end with an inner blank", kText, "A C", 6, {kEnd, 'x', kEnter}, "A Cx", "A Cx  ", 13},
      {"home", kText, "ABC", 5, {kEnd, kHome, 'x', kEnter}, "xBC", "xBC  ", 13},
      {"left stops at the first place",
       kText,
       "AB",
       5,
       {kLeft, kLeft, 'x', kEnter},
       "xB",
       "xB   ",
       13},
      {"right stops at the last place",
       kText,
       "",
       3,
       {kRight, kRight, kRight, kRight, 'x', kEnter},
       "  x",
       "  x",
       13},
      {"backspace overwrite blanks",
       kText,
       "ABCD",
       6,
       {kRight, kRight, kBackspace, kEnter},
       "A CD",
       "A CD  ",
       13},
      {"backspace insert shifts left",
       kText,
       "ABCD",
       6,
       {kIns, kRight, kRight, kBackspace, kEnter},
       "ACD",
       "ACD   ",
       13},
      {"backspace at the first place", kText, "AB", 4, {kBackspace, kEnter}, "AB", "AB  ", 13},
      {"backspace after typing at the end",
       kText,
       "",
       3,
       {'a', 'b', 'c', kBackspace, kEnter},
       "a c",
       "a c",
       13},
      {"del shifts left", kText, "ABCD", 6, {kRight, kDel, kEnter}, "ACD", "ACD   ", 13},
      {"del on the last place", kText, "ABC", 3, {kEnd, kDel, kEnter}, "AB", "AB ", 13},
      {"del on a full field blanks the last", kText, "ABC", 3, {kDel, kEnter}, "BC", "BC ", 13},
      {"ins twice is overwrite again", kText, "AB", 4, {kIns, kIns, 'x', kEnter}, "xB", "xB  ", 13},
      {"leading blanks stay, trailing go", kText, "  AB  ", 8, {kEnter}, "  AB", "  AB    ", 13},
      {"long text is cut even on esc", kText, "ABCDEFGH", 5, {kEsc}, "ABCDE", "ABCDE", 27},
      {"esc keeps the edits", kText, "AB", 4, {'x', kEsc}, "xB", "xB  ", 27},
      {"up", kText, "AB", 4, {'x', kUp}, "xB", "xB  ", 10},
      {"down", kText, "AB", 4, {kDown}, "AB", "AB  ", 11},
      {"text takes 32 to 254", kText, "", 4, {' ', 'z', 254, '~', kEnter}, " z\xFE~", " z■~", 13},
      {"numeric takes digits point and minus",
       kNumber,
       "",
       8,
       {'1', 'a', ' ', '.', '-', 'Z', '2', '+', kEnter},
       "1.-2",
       "1.-2    ",
       13},
      {"numeric ignores a blank typed over text",
       kNumber,
       "12",
       4,
       {' ', '7', kEnter},
       "72",
       "72  ",
       13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Key key : c.keys) console.PushKey(key);
    // The editor reads until a key ends it, so each list needs such a key. Tab ends the edit
    // without writing the exit code, which is why those cases expect the preset 1.
    if (c.keys.back() != kEnter && c.keys.back() != kEsc && c.keys.back() != kUp &&
        c.keys.back() != kDown) {
      console.PushKey(kTab);
    }
    std::string text = c.text;
    int exitCode = 1;
    EditField(session, c.mode, text, 5, 20, c.width, exitCode);
    EXPECT_EQ(text, c.expected);
    EXPECT_EQ(console.Text(5, 20, c.width), c.screen);
    EXPECT_EQ(exitCode, c.exitCode);
    // An empty queue shows that the edit ended on the last key and not on an earlier one.
    EXPECT_EQ(console.PendingKeys(), 0u);
  }
}

TEST_F(EditFieldTest, OtherKeysEndTheEditAndKeepThePresetExitCode) {
  // Codes outside 32 to 254 that are not editing keys end the edit like Tab does. 31 and 255 sit
  // just outside the two limits.
  const Key enders[] = {keys::kTab, keys::kPgUp, keys::kPgDn, keys::kF1, keys::kF10, 255, 1, 31, 0};
  // Two presets are needed: with one alone, an editor that always wrote that same number would
  // pass.
  for (int preset : {0, 1}) {
    for (Key key : enders) {
      SCOPED_TRACE("key " + std::to_string(key) + " preset " + std::to_string(preset));
      // The q typed first shows that edits made before such a key are still handed back.
      console.PushKeys({'q', key});
      std::string text = "AB";
      int exitCode = preset;
      EditField(session, kText, text, 3, 1, 4, exitCode);
      EXPECT_EQ(exitCode, preset);
      EXPECT_EQ(text, "qB");
      EXPECT_EQ(console.PendingKeys(), 0u);
    }
  }
}

struct OverflowCase {
  std::string name;
  FieldMode mode;
  std::string text;
  int width;
  std::vector<Key> keys;
  std::string expected;
  // Tells whether a typed or pushed-out character was lost, not whether the field is full.
  bool overflowed;
};

// The field's behaviour stays as above; the caller learns whether it lost a character.
TEST_F(EditFieldTest, TellsWhetherACharacterWasLostOffTheEnd) {
  using namespace keys;
  // Typing on the last place counts as a loss only when the character there was itself just typed.
  // In width 3, a b c d loses c, while a b c Left Right d is a correction. A character the numeric
  // field ignores does not break the run, so 1 2 3 a 4 still loses the 3. In insert mode the loss
  // is a letter pushed off the end; a pushed-out blank does not count. Text cut on entry does not
  // count either, and once set the flag stays set.
  const OverflowCase cases[] = {
      {"filling the field exactly", kText, "", 3, {'a', 'b', 'c', kEnter}, "abc", false},
      {"one more than fits", kText, "", 3, {'a', 'b', 'c', 'd', kEnter}, "abd", true},
      {"the last place corrected after a move", kText, "abc", 3, {kEnd, 'x', kEnter}, "abx", false},
      {"the last place typed twice", kText, "abc", 3, {kEnd, 'x', 'y', kEnter}, "aby", true},
      {"a move between filling and typing",
       kText,
       "",
       3,
       {'a', 'b', 'c', kLeft, kRight, 'd', kEnter},
       "abd",
       false},
      {"backspace after filling",
       kText,
       "",
       3,
       {'a', 'b', 'c', kBackspace, 'd', kEnter},
       "adc",
       false},
      {"a lost character stays lost when mended",
       kText,
       "",
       3,
       {'a', 'b', 'c', 'd', kBackspace, kEnter},
       "a d",
       true},
      {"insert on a full field", kText, "ABCDE", 5, {kIns, 'x', kEnter}, "xABCD", true},
      {"insert into a trailing blank", kText, "ABCD", 5, {kIns, 'x', kEnter}, "xABCD", false},
      {"a long text cut on entry", kText, "ABCDEFGH", 5, {kEnter}, "ABCDE", false},
      {"a character the numeric field ignores",
       kNumber,
       "",
       3,
       {'1', '2', '3', 'a', kEnter},
       "123",
       false},
      {"a digit after the numeric field is full",
       kNumber,
       "",
       3,
       {'1', '2', '3', 'a', '4', kEnter},
       "124",
       true},
      {"another key ending the edit", kText, "", 2, {'a', 'b', 'c', kTab}, "ac", true},
  };
  for (const OverflowCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (Key key : c.keys) console.PushKey(key);
    std::string text = c.text;
    int exitCode = 1;
    // Starts as the opposite of the expected value, so an editor that never writes the flag fails
    // every case.
    bool overflowed = !c.overflowed;
    EditField(session, c.mode, text, 5, 20, c.width, exitCode, overflowed);
    EXPECT_EQ(text, c.expected);
    EXPECT_EQ(overflowed, c.overflowed);
    EXPECT_EQ(console.PendingKeys(), 0u);
  }
}

TEST_F(EditFieldTest, DrawsInTheCallersColoursWithoutTouchingTheRestOfTheRow) {
  FillScreen('.');
  console.SetColor(14, 1);
  console.PushKeys({'x', keys::kEnter});
  std::string text = "AB";
  int exitCode = 1;
  EditField(session, kText, text, 9, 11, 4, exitCode);
  // The field covers columns 11-14: two letters and two padding blanks, with the dots on both
  // sides kept.
  EXPECT_EQ(console.Text(9, 1, 20), "..........xB  ......");
  EXPECT_EQ(console.Fg(9, 11), 14);
  // Column 14 is padding, so the blanks take the caller's colours as well.
  EXPECT_EQ(console.Bg(9, 14), 1);
}

TEST_F(EditFieldTest, CursorFollowsThePositionAndChangesShapeWithInsert) {
  console.PushKeys({'a', keys::kIns, 'b', keys::kIns, keys::kEnd, keys::kEnter});
  std::string text;
  int exitCode = 1;
  EditField(session, kText, text, 7, 30, 6, exitCode);
  struct Expected {
    int column;
    CursorShape shape;
  };
  // One entry for each key, taken as the key is read, so it shows the effect of the keys before
  // it. The a moves the cursor from 30 to 31, Ins makes it tall, b moves it to 32 and the second
  // Ins makes it thin again. End finds it already after the last letter, so 32 stays.
  const Expected expected[] = {{30, CursorShape::kThin}, {31, CursorShape::kThin},
                               {31, CursorShape::kTall}, {32, CursorShape::kTall},
                               {32, CursorShape::kThin}, {32, CursorShape::kThin}};
  const auto& moments = console.Moments();
  // The sizes must agree before the loop, which indexes expected by the number of moments.
  ASSERT_EQ(moments.size(), std::size(expected));
  for (std::size_t i = 0; i < moments.size(); ++i) {
    SCOPED_TRACE("key " + std::to_string(i + 1));
    EXPECT_EQ(moments[i].row, 7);
    EXPECT_EQ(moments[i].column, expected[i].column);
    EXPECT_EQ(moments[i].shape, expected[i].shape);
    EXPECT_TRUE(moments[i].visible);
  }
  EXPECT_EQ(text, "ab");
  // On return the cursor is hidden, though it was visible at each key.
  EXPECT_FALSE(console.CursorVisible());
  EXPECT_EQ(console.CursorShapeNow(), CursorShape::kThin);
}

TEST_F(EditFieldTest, InsertModeEndsWithTheThinCursorEvenOnEsc) {
  // Insert mode is still on when Esc arrives, unlike in the test above, so the thin shape at the
  // end must come from the editor's own clean-up.
  console.PushKeys({keys::kIns, keys::kEsc});
  std::string text = "A";
  int exitCode = 1;
  EditField(session, kText, text, 7, 30, 6, exitCode);
  EXPECT_EQ(exitCode, 27);
  EXPECT_FALSE(console.CursorVisible());
  EXPECT_EQ(console.CursorShapeNow(), CursorShape::kThin);
}

}  // namespace
}  // namespace lw
