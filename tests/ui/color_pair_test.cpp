// Each colour pair takes its foreground and background from the roles of its name.
#include "ui/color_pair.h"

#include <gtest/gtest.h>

#include "support/toolkit_fixture.h"

namespace lw {
namespace {

using ColorPairTest = ToolkitTest;

TEST_F(ColorPairTest, EachPairReadsItsOwnTwoRoles) {
  // Every role a colour of its own, so a pair reading a neighbour's role shows.
  for (std::size_t role = 0; role < session.colors.values.size(); ++role) {
    session.colors.values[role] = static_cast<int>(role);
  }
  struct Case {
    ColorPairRole pair;
    ColorRole fg;
    ColorRole bg;
  };
  const Case cases[] = {
      {ColorPairRole::kMainBar, ColorRole::kMainBarFg, ColorRole::kMainBarBg},
      {ColorPairRole::kAltBar, ColorRole::kAltBarFg, ColorRole::kAltBarBg},
      {ColorPairRole::kMain, ColorRole::kMainFg, ColorRole::kMainBg},
      {ColorPairRole::kPopUp, ColorRole::kPopUpFg, ColorRole::kPopUpBg},
      {ColorPairRole::kInfo, ColorRole::kInfoFg, ColorRole::kInfoBg},
      {ColorPairRole::kWarning, ColorRole::kWarningFg, ColorRole::kWarningBg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pair " + std::to_string(static_cast<int>(c.pair)));
    const ColorPair colors = RoleColors(session, c.pair);
    EXPECT_EQ(colors.fg, session.Color(c.fg));
    EXPECT_EQ(colors.bg, session.Color(c.bg));
  }
}

}  // namespace
}  // namespace lw
