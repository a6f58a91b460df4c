// A scratch path with blanks and letters beyond ASCII, from the settings file and at the
// field's 30 characters: the register's copy of the entries is made there under the
// name the file system knows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "screens/main/main_screen.h"
#include "screens/main/screen_settings.h"
#include "screens/main/screen_table.h"
#include "support/main_screen_fixture.h"

namespace lw {
namespace {

class ScratchPathNamesTest : public MainScreenTest {};

TEST_F(ScratchPathNamesTest, TheRegisterCopiesTheEntriesIntoTheFolderOfTheStoredPath) {
  InstallScreens(session);
  WriteCategories({MakeCategory("AA", "Food")});
  WriteNumberedEntries(3);
  const std::string yearBefore = YearBytes();
  // Code page 437 in the record: 0x82 is "é"; 30 characters, the whole field.
  const std::string stored = "scratch \x82 with a few blanks x/";
  ASSERT_EQ(stored.size(), 30u);
  SettingsRecord record = CreateSettingsRecord('A');
  record.scratchPath = stored;
  CopySettingsValues(session, record);
  EXPECT_EQ(session.book.scratchPath, "scratch é with a few blanks x/");
  std::filesystem::create_directory(dir / "scratch é with a few blanks x");

  console.PushKeys({keys::kRight, keys::kEnter, keys::kEsc});
  PushQuit();
  RunMainLoop(session);
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_EQ(Cells(console.RowBefore(2, 24), 1, 40), "  3  2026 records for category -> Food  ");
  EXPECT_TRUE(std::filesystem::is_empty(dir / "scratch é with a few blanks x"));
  EXPECT_EQ(YearBytes(), yearBefore);
}

}  // namespace
}  // namespace lw
