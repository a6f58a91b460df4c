// The colour screen: the stepping limits of foregrounds and backgrounds, a stored number
// past its limit listed as the default, the defaults kept for the run or saved, the live
// samples, and the screen opened from Setup.
#include "screens/tools/screen_colors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/tools/setup.h"
#include "support/settings_screen_fixture.h"

namespace lw {
namespace {

constexpr int kFirstRow = 4;
constexpr int kPopUpFgRow = 10;
constexpr int kPopUpBgRow = 11;
constexpr int kSaveRow = 21;
constexpr int kDefaultsRow = 22;

// A row of the list that crosses only the empty parts of the two sample screens.
std::string ListRow(const std::string& text, bool pointed = false) {
  std::string list = text;
  list.resize(26, ' ');
  return std::string("║ ") + (pointed ? "►" : " ") + list + "║║" + std::string(27, ' ') + "║│" +
         std::string(19, ' ') + "│";
}

const std::vector<int> kDefaults = {4, 7, 0, 7, 15, 1, 11, 1, 15, 5, 15, 4, 15, 12, 7, 14};

class ScreenColorsTest : public SettingsScreenTest {
 public:
  void Choose(int row) { SettingsScreenTest::Choose(row, kFirstRow); }

 protected:
  // The colour screen on the record as the file holds it, as Setup calls it.
  void Run() {
    SettingsRecord record = FileRecord();
    ConfigureColors(session, record);
    EXPECT_EQ(console.PendingKeys(), 0u);
    EXPECT_FALSE(ScratchLeft());
  }
  int PopUpFg() const { return session.Color(ColorRole::kPopUpFg); }
  int PopUpBg() const { return session.Color(ColorRole::kPopUpBg); }
};

// Enter on a role steps it by one; past 7 for a background, 15 for anything else, it
// wraps to 0. Each change draws the list again with the pointer on its first row.
TEST_F(ScreenColorsTest, RolesWrapAtEightAndSixteen) {
  struct Case {
    int row;
    std::string label;
    int steps;
    int start;
    int limit;
  };
  const std::vector<Case> cases = {
      {kPopUpBgRow, " Pop-Up Screen BG     ", 8, 1, 7},
      {kPopUpFgRow, " Pop-Up Screen FG     ", 16, 11, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::size_t first = console.KeysRead();
    const std::size_t keysPerStep = static_cast<std::size_t>(c.row - kFirstRow + 1);
    for (int i = 0; i < c.steps; ++i) Choose(c.row);
    console.PushKey(keys::kEsc);
    Run();
    for (int i = 0; i <= c.steps; ++i) {
      const std::size_t read = first + keysPerStep * static_cast<std::size_t>(i);
      const int shown = (c.start + i) % (c.limit + 1);
      EXPECT_EQ(console.RowBefore(read, c.row), ListRow(c.label + " " + std::to_string(shown)))
          << i;
      EXPECT_EQ(console.RowBefore(read, kFirstRow).substr(0, 7), "║ ►") << i;
    }
    EXPECT_EQ(PopUpFg(), 11);
    EXPECT_EQ(PopUpBg(), 1);
  }
  EXPECT_EQ(SettingsBytes(), EncodeSettings(stored));
}

// A number past its role's limit reaches the run as the role's default; the list shows
// that, inside its frame however wide the stored number, and Enter steps on from it.
// Once the run has another colour for the role, the list shows that one.
TEST_F(ScreenColorsTest, StoredNumberPastTheLimitIsListedAsTheDefault) {
  struct Case {
    int row;
    std::size_t role;
    std::int16_t storedNumber;
    int runColor;  // what sign-on made of it
    std::string shown;
    int afterEnter;
  };
  const std::vector<Case> cases = {
      {kPopUpBgRow, 7, 9, 1, " Pop-Up Screen BG      1", 2},
      {kPopUpFgRow, 6, 20, 11, " Pop-Up Screen FG      11", 12},
      {kPopUpBgRow, 7, -1, 1, " Pop-Up Screen BG      1", 2},
      {kPopUpBgRow, 7, 7, 7, " Pop-Up Screen BG      7", 0},
      {kPopUpFgRow, 6, 9, 9, " Pop-Up Screen FG      9", 10},
      {kPopUpFgRow, 6, 32767, 11, " Pop-Up Screen FG      11", 12},
      {kPopUpBgRow, 7, -32768, 1, " Pop-Up Screen BG      1", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    SettingsRecord record = stored;
    record.colors[c.role] = c.storedNumber;
    WriteSettings(record);
    CopySettingsValues(session, record);
    ASSERT_EQ(session.colors.values[c.role], c.runColor);
    const std::size_t first = console.KeysRead();
    Choose(c.row);
    console.PushKey(keys::kEsc);
    Run();
    EXPECT_EQ(console.RowBefore(first, c.row), ListRow(c.shown));
    EXPECT_EQ(session.colors.values[c.role], c.afterEnter);
  }
  // The run changed the colour since: the list shows the run's.
  SettingsRecord record = stored;
  record.colors[7] = 9;
  WriteSettings(record);
  session.colors.values[7] = 3;
  const std::size_t first = console.KeysRead();
  console.PushKey(keys::kEsc);
  Run();
  EXPECT_EQ(console.RowBefore(first, kPopUpBgRow), ListRow(" Pop-Up Screen BG      3"));
}

TEST_F(ScreenColorsTest, DefaultsThenEscKeepThemForTheRunOnly) {
  stored.colors.fill(3);
  WriteSettings(stored);
  CopySettingsValues(session, stored);
  Choose(kDefaultsRow);
  console.PushKey(keys::kEsc);
  Run();
  EXPECT_EQ(std::vector<int>(session.colors.values.begin(), session.colors.values.end()),
            kDefaults);
  EXPECT_EQ(SettingsBytes(), EncodeSettings(stored));
  EXPECT_EQ(console.RowBefore(console.KeysRead() - 1, kPopUpBgRow),
            ListRow(" Pop-Up Screen BG      1"));
}

TEST_F(ScreenColorsTest, DefaultsThenSaveStoreThem) {
  stored.colors.fill(3);
  stored.userName = FitText("Ann Smith", 28);
  WriteSettings(stored);
  CopySettingsValues(session, stored);
  Choose(kPopUpBgRow);  // 3 -> 4, then undone by the defaults
  Choose(kDefaultsRow);
  Choose(kSaveRow);
  Run();
  SettingsRecord expected = stored;
  for (std::size_t role = 0; role < 16; ++role) {
    expected.colors[role] = static_cast<std::int16_t>(kDefaults[role]);
  }
  EXPECT_EQ(SettingsBytes(), EncodeSettings(expected));
  EXPECT_EQ(std::vector<int>(session.colors.values.begin(), session.colors.values.end()),
            kDefaults);
}

// The samples are drawn in the colours they stand for, the list always in 7 on 0.
TEST_F(ScreenColorsTest, SamplesShowEachChangeAtOnce) {
  session.book.currencySymbol = '#';
  Choose(16);  // Positive Amounts: 15 -> 0
  Choose(9);   // Main Screen BG: 1 -> 2
  console.PushKey(keys::kEsc);
  Run();
  const std::size_t last = console.KeysRead() - 1;
  EXPECT_EQ(console.RowBefore(last, 4),
            "║ ► Main Function Bar FG  4  ║║  # 100.00 (+)             ║│  # 100.00 (+)     │");
  EXPECT_EQ(console.RowBefore(last, 1),
            std::string(32, ' ') + "Main Function Bar " + Repeat("█", 9) + " Alt. Function Bar   ");
  struct Sample {
    int row;
    int column;
    int fg;
    int bg;
  };
  const std::vector<Sample> samples = {
      {4, 34, 15, 2},   // the currency in Main Screen FG
      {4, 36, 0, 2},    // " 100.00 (+)" in Positive Amounts
      {5, 36, 12, 2},   // " 100.00 (-)" in Negative Amounts
      {7, 35, 7, 2},    // " Highlight 1 "
      {8, 35, 14, 2},   // " Highlight 2 "
      {4, 65, 0, 1},    // the pop-up sample on its own background
      {4, 63, 11, 1},   //
      {1, 61, 0, 7},    // " Alt. Function Bar   "
      {1, 40, 4, 7},    // the main bar
      {13, 47, 15, 5},  // "Information Box"
      {18, 47, 15, 4},  // "Warning Box"
      {4, 4, 7, 0},     // the list
      {9, 27, 7, 0},    //
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(std::to_string(s.row) + "," + std::to_string(s.column));
    EXPECT_EQ(console.Fg(s.row, s.column), s.fg);
    EXPECT_EQ(console.Bg(s.row, s.column), s.bg);
  }
  EXPECT_EQ(console.Row(24), Repeat("█", 26) + "Screen Color Configuration" + Repeat("█", 28));
}

// Setup opens the colour screen on its line; a save there is in the file, and Setup goes
// on from the record read again.
TEST_F(ScreenColorsTest, SetupOpensTheScreenAndReadsTheSavedColours) {
  for (int i = 0; i < 4; ++i) console.PushKey(keys::kDown);
  console.PushKey(keys::kEnter);  // "Change Screen Colors?"
  Choose(kPopUpBgRow);
  Choose(kSaveRow);
  const std::size_t back = console.KeysRead() + 5 + 8 + 18;
  console.PushKey(keys::kEsc);
  RunSetup(session);
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_EQ(FileRecord().colors[7], 2);
  EXPECT_EQ(PopUpBg(), 2);
  EXPECT_EQ(console.RowBefore(back, 7), SetupRow("Change Screen Colors?"));
}

}  // namespace
}  // namespace lw
