// The extras menu behind F8: its box, the pointer and the letters that open its lines, and
// Esc and Left that leave it for the main screen.
#include "screens/main/extras_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/main/main_screen.h"
#include "support/main_screen_fixture.h"

namespace lw {
namespace {

class ExtrasMenuTest : public MainScreenTest {
 protected:
  ExtrasMenuTest() {
    session.screens.statementImport = [this](Session& s) {
      ++imports;
      s.console.ClearScreen();
    };
    WriteNumberedEntries(3);
  }
  int imports = 0;
};

TEST_F(ExtrasMenuTest, F8OnTheMainScreenShowsTheMenuAndILetsTheImportOpen) {
  console.PushKeys({keys::kF8, 'I'});
  PushQuit();
  RunMainLoop(session);
  EXPECT_EQ(imports, 1);
  EXPECT_EQ(TextBefore(1, 7, 6, 32), "╔════ Ledgerwick Extras ═══════╗");
  EXPECT_EQ(TextBefore(1, 8, 6, 32), "║   ► Import a bank statement  ║");
  EXPECT_EQ(TextBefore(1, 9, 6, 32), "╚══════════════════════════════╝");
  // Back on the main screen, drawn again whole.
  EXPECT_EQ(console.RowBefore(2, 8), console.RowBefore(0, 8));
  EXPECT_EQ(console.RowBefore(2, 24), console.RowBefore(0, 24));
}

TEST_F(ExtrasMenuTest, TheLineOpensByItsLetterOrEnterAndEscOrLeftLeaves) {
  struct Case {
    std::vector<Key> keys;
    int imports;
  };
  const std::vector<Case> cases = {
      {{'I'}, 1},
      {{'i'}, 1},
      {{keys::kEnter}, 1},
      // The pointer goes round the menu's lines.
      {{keys::kDown, keys::kUp, keys::kEnter}, 1},
      // Keys of no line leave the menu up.
      {{'x', keys::kF1, 'h', keys::kPgDn, 'i'}, 1},
      {{keys::kEsc}, 0},
      {{keys::kLeft}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.keys));
    imports = 0;
    for (const Key key : c.keys) console.PushKey(key);
    ExtrasMenu(session);
    EXPECT_EQ(console.PendingKeys(), 0u);
    EXPECT_EQ(imports, c.imports);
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
