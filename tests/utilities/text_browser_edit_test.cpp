// The browser's E: the editor command with the file as one quoted argument, then the file
// loaded again with what the editor wrote.
#include <filesystem>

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
  EXPECT_EQ(console.Pauses(), 1);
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

}  // namespace
}  // namespace lw
