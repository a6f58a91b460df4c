// The browser's E and H: the editor command with the file as one quoted argument, the
// screen lock with its sign-on, then the file loaded again from the top.
#include <filesystem>

#include "core/records.h"
#include "core/settings_file.h"
#include "utilities/browser_fixture.h"

namespace lw {
namespace {

TEST_F(BrowserTest, EditRunsTheEditorOnTheFileAndShowsItsChanges) {
  dir.WriteFile("editor.sh", "printf 'added by editor\\n' >> \"$1\"\n");
  dir.WriteFile("it's; rm notes.txt", "Notes\nfirst\n");
  session.editorCommand = "sh " + (dir / "editor.sh").string();
  console.PushKey('e');
  Browse("it's; rm notes.txt");

  ASSERT_EQ(console.Commands().size(), 1u);
  EXPECT_EQ(console.Commands()[0], "sh " + (dir / "editor.sh").string() + " '" +
                                       dir.Path().string() + "/it'\\''s; rm notes.txt'");
  EXPECT_EQ(dir.ReadFile("it's; rm notes.txt"), "Notes\nfirst\nadded by editor\n");
  EXPECT_EQ(RowBefore(1, 2), Line("first"));
  EXPECT_EQ(RowBefore(1, 3), Line("added by editor"));
  // The message at row 12, column 20, cut at the screen's edge.
  std::string message =
      std::string(19, ' ') + "starting external editor sh " + (dir / "editor.sh").string() + " ...";
  message.resize(80, ' ');
  EXPECT_EQ(console.pausedRows12, std::vector<std::string>{message});
  EXPECT_EQ(dir.Listing(), "editor.sh it's; rm notes.txt");
}

TEST_F(BrowserTest, NoteFileRemovedByTheEditorIsMadeAgain) {
  dir.WriteFile("2026_LWK.NTS", "old heading\nold line\n");
  session.editorCommand = "rm";
  console.PushKey('E');
  Browse("2026_LWK.NTS");
  EXPECT_EQ(dir.ReadFile("2026_LWK.NTS"),
            "2026 Ledgerwick note file for: Ann Lee" + std::string(21, ' ') + "\r\n");
  EXPECT_EQ(RowBefore(1, 2), Blank());
}

TEST_F(BrowserTest, HideLocksWithoutTheWorkFileSignsOnAndLoadsFromTheTop) {
  SettingsRecord settings = CreateSettingsRecord('A');
  settings.reminderMode = 1;  // no reminders after the sign-on
  settings.userName = FitText("Signed In", 28);
  dir.WriteFile("PERSONAL.DAT", EncodeSettings(settings));
  dir.WriteFile("notes.txt", NumberedText(40));
  console.PushKeys({keys::kPgDn, 'H', ' '});
  Browse("notes.txt");

  EXPECT_EQ(RowBefore(1, 2), Line("line 19"));
  // The lock's "any key..." screen, with the work file gone.
  EXPECT_EQ(RowBefore(2, 12), std::string(34, ' ') + "any key..." + std::string(36, ' '));
  EXPECT_EQ(console.workFiles[2], "");
  // Signed on again: the settings were read and the file loaded from its first page.
  EXPECT_EQ(session.userName, FitText("Signed In", 28));
  EXPECT_EQ(RowBefore(3, 2), Line("line 1"));
  EXPECT_EQ(console.workFiles[3].size(), 40u * 80);
}

}  // namespace
}  // namespace lw
