// The extras menu behind F8: its box, the pointer and the letters that open its lines, and
// Esc and Left that leave it for the main screen.
#include "screens/main/extras_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screens/main/main_screen.h"
#include "support/main_screen_fixture.h"

namespace lw {
namespace {

class ExtrasMenuTest : public MainScreenTest {
 protected:
  ExtrasMenuTest() {
    session.screens.budgetScreen = Opening('B');
    session.screens.yearlyScreen = Opening('Y');
    session.screens.statementImport = Opening('I');
    WriteNumberedEntries(3);
  }
  // A screen that notes its letter among those opened.
  std::function<void(Session&)> Opening(char letter) {
    return [this, letter](Session& s) {
      opened += letter;
      s.console.ClearScreen();
    };
  }
  std::string opened;
};

TEST_F(ExtrasMenuTest, F8OnTheMainScreenShowsTheMenuAndILetsTheImportOpen) {
  console.PushKeys({keys::kF8, 'I'});
  PushQuit();
  RunMainLoop(session);
  EXPECT_EQ(opened, "I");
  EXPECT_EQ(TextBefore(1, 7, 6, 32), "╔════ Ledgerwick Extras ═══════╗");
  EXPECT_EQ(TextBefore(1, 8, 6, 32), "║   ► Budget                   ║");
  EXPECT_EQ(TextBefore(1, 9, 6, 32), "║     Years side by side       ║");
  EXPECT_EQ(TextBefore(1, 10, 6, 32), "║     Import a bank statement  ║");
  EXPECT_EQ(TextBefore(1, 11, 6, 32), "╚══════════════════════════════╝");
  // Back on the main screen, drawn again whole.
  EXPECT_EQ(console.RowBefore(2, 8), console.RowBefore(0, 8));
  EXPECT_EQ(console.RowBefore(2, 24), console.RowBefore(0, 24));
}

TEST_F(ExtrasMenuTest, TheLineOpensByItsLetterOrEnterAndEscOrLeftLeaves) {
  struct Case {
    std::vector<Key> keys;
    std::string opened;
  };
  const std::vector<Case> cases = {
      {{'B'}, "B"},
      {{'y'}, "Y"},
      {{'I'}, "I"},
      {{'i'}, "I"},
      {{keys::kEnter}, "B"},
      {{keys::kDown, keys::kEnter}, "Y"},
      // The pointer goes round the menu's lines.
      {{keys::kUp, keys::kEnter}, "I"},
      {{keys::kDown, keys::kDown, keys::kDown, keys::kEnter}, "B"},
      // Keys of no line leave the menu up.
      {{'x', keys::kF1, 'h', keys::kPgDn, 'i'}, "I"},
      {{keys::kEsc}, ""},
      {{keys::kLeft}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.keys));
    opened.clear();
    for (const Key key : c.keys) console.PushKey(key);
    ExtrasMenu(session);
    EXPECT_EQ(console.PendingKeys(), 0u);
    EXPECT_EQ(opened, c.opened);
  }
}

// The letter of a line stands out in it; the box has the pop-up colours.
TEST_F(ExtrasMenuTest, TheLetterOfALineIsHighlighted) {
  console.PushKeys({keys::kEsc});
  ExtrasMenu(session);
  EXPECT_EQ(console.Fg(8, 12), session.Color(ColorRole::kPrimaryHighlight));
  EXPECT_EQ(console.Fg(8, 13), session.Color(ColorRole::kPopUpFg));
  EXPECT_EQ(console.Bg(8, 12), session.Color(ColorRole::kPopUpBg));
  EXPECT_EQ(console.Fg(8, 10), session.Color(ColorRole::kSecondaryHighlight));
}

// A program without the import screen: the line does nothing and the menu goes.
TEST_F(ExtrasMenuTest, ALineWithoutItsScreenOnlyLeaves) {
  session.screens.statementImport = nullptr;
  console.PushKeys({'i'});
  ExtrasMenu(session);
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_EQ(console.KeysRead(), 1u);
}

}  // namespace
}  // namespace lw
