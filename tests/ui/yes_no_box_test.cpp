// The yes/no question box: what it draws before the key and what each key answers.
#include "ui/yes_no_box.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "support/toolkit_fixture.h"

namespace lw {
namespace {

using AskYesNoTest = ToolkitTest;

// Asks a question in a framed box and turns one key into yes or no. This helper builds the same
// box for both tests, with the caller choosing the default answer. The box is drawn first, then a
// single key is read, and the letter opposed to the default, in either case, is what changes the
// answer.
YesNoQuestion DeleteQuestion(YesNoDefault whenOtherKey) {
  return {Box{15, 20, 17, 38}, BoxFrame::kSingle, ColorPair{15, 4}, BoxShadow::kDrop, 16, 22,
          "DELETE? (N/y)",     whenOtherKey};
}

TEST_F(AskYesNoTest, DrawsTheBoxAndTheQuestionBeforeReadingOneKey) {
  FillScreen('.');
  console.Watch(16, 20, 20);
  // The second key must stay queued, which proves that the box takes just one.
  console.PushKeys({'y', 'y'});
  AskYesNo(session, DeleteQuestion(YesNoDefault::kNo));
  ASSERT_EQ(console.Moments().size(), 1u);
  EXPECT_EQ(console.Moments()[0].watched, "│ DELETE? (N/y)   │░");
  EXPECT_EQ(console.PendingKeys(), 1u);
  EXPECT_EQ(console.Text(14, 19, 22), std::string(22, '.'));
  EXPECT_EQ(console.Text(15, 19, 22), ".┌─────────────────┐..");
  EXPECT_EQ(console.Text(17, 19, 22), ".└─────────────────┘░.");
  // The shadow lies one row down and one column right of the box: the box spans columns 20 to 38,
  // the shadow 21 to 39. Row 15 therefore has none.
  EXPECT_EQ(console.Text(18, 19, 22), ".." + Repeat("░", 19) + ".");
  EXPECT_EQ(console.Fg(16, 22), 15);
  EXPECT_EQ(console.Bg(16, 22), 4);
  EXPECT_EQ(console.Bg(16, 37), 4);
  // The shadow is 7 on 0 whatever colours the question has.
  EXPECT_EQ(console.Fg(18, 30), 7);
  EXPECT_EQ(console.Bg(18, 30), 0);
}

TEST_F(AskYesNoTest, OnlyTheOtherLetterOverturnsTheDefault) {
  struct Case {
    YesNoDefault whenOtherKey;
    Key key;
    bool yes;
  };
  // Esc is no refusal here: it gives the default like Enter or 'x', so with kYes it answers yes.
  const Case cases[] = {
      {YesNoDefault::kYes, 'N', false},       {YesNoDefault::kYes, 'n', false},
      {YesNoDefault::kYes, 'Y', true},        {YesNoDefault::kYes, keys::kEnter, true},
      {YesNoDefault::kYes, keys::kEsc, true}, {YesNoDefault::kYes, 'x', true},
      {YesNoDefault::kNo, 'Y', true},         {YesNoDefault::kNo, 'y', true},
      {YesNoDefault::kNo, 'N', false},        {YesNoDefault::kNo, keys::kEnter, false},
      {YesNoDefault::kNo, keys::kEsc, false}, {YesNoDefault::kNo, 'x', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("default " + std::to_string(static_cast<int>(c.whenOtherKey)) + " key " +
                 std::to_string(c.key));
    console.PushKey(c.key);
    EXPECT_EQ(AskYesNo(session, DeleteQuestion(c.whenOtherKey)), c.yes);
    EXPECT_EQ(console.PendingKeys(), 0u);
  }
}

}  // namespace
}  // namespace lw
