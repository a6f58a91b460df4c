// The browser's E and H: the editor command with the file as one quoted argument, an
// editor that cannot start named in a box, the screen lock with its sign-on, then the
// file loaded again from the top.
#include <filesystem>

#include "book/blanks.h"
#include "book/records.h"
#include "screens/main/screen_settings.h"
#include "support/browser_fixture.h"
#include "support/scoped_variable.h"

namespace lw {
namespace {

TEST_F(BrowserTest, EditRunsTheEditorOnTheFileAndShowsItsChanges) {
  dir.WriteFile("editor.sh", "printf 'added by editor\\n' >> \"$1\"\n");
  dir.WriteFile("it's; rm notes.txt", "Notes\nfirst\n");
  session.book.editorCommand = "sh " + (dir / "editor.sh").string();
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

// The shell's own complaint goes by with the terminal: a box names the editor and waits
// for a key, and the file comes back as it was.
TEST_F(BrowserTest, AnEditorThatCannotStartIsNamedAndTheFileIsKept) {
  dir.WriteFile("not-a-program", "exit 0\n");
  const std::string notes = "2026 heading\r\nfirst\r\n";
  struct Case {
    std::string editor;
    bool box;
  };
  const std::vector<Case> cases = {
      {"no-such-editor-anywhere", true},
      {(dir / "not-a-program").string(), true},
      {"  no-such-editor-anywhere --wait", true},
      {"false", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.editor);
    dir.WriteFile("2026_LWK.NTS", notes);
    BrowserConsole run(dir);
    Book runBook(files);
    Session runSession(run, runBook);
    SetDefaultColors(runSession.colors);
    runSession.book.editorCommand = c.editor;
    run.PushKey('E');
    if (c.box) run.PushKey(' ');
    run.PushKey(keys::kEsc);
    std::string fileName = "2026_lwk.nts";
    BrowseTextFile(runSession, fileName, 22);
    EXPECT_EQ(run.PendingKeys(), 0u);
    EXPECT_EQ(dir.ReadFile("2026_LWK.NTS"), notes);
    const std::string& shown = run.screens.back();
    EXPECT_NE(shown.find("first"), std::string::npos) << shown;
    if (!c.box) {
      EXPECT_EQ(run.screens.size(), 2u);
      continue;
    }
    ASSERT_EQ(run.screens.size(), 3u);
    const std::string& box = run.screens[1];
    const std::string message = "Can't start the editor: " + TrimBlanks(c.editor);
    EXPECT_NE(box.find(message.substr(0, 53)), std::string::npos) << box;
    EXPECT_NE(box.find("(press a key to continue)"), std::string::npos) << box;
    EXPECT_EQ(run.workFiles[1], "");
  }
}

// The default EDIT, which no Linux has, starts the first of Debian's editors on the search
// path; with none of them there the box names EDIT.
TEST_F(BrowserTest, TheDefaultEditorIsTheFirstOfDebiansOnThePath) {
  struct Case {
    std::vector<std::string> programs;  // each adds its own name to the file
    std::string started;
    std::string added;
  };
  const std::vector<Case> cases = {
      {{"vi", "editor"}, "editor", "editor\n"},
      {{"vi"}, "vi", "vi\n"},
      {{"nano"}, "EDIT", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.started);
    TempDirectory programs;
    for (const std::string& program : c.programs) {
      programs.WriteFile(program, "#!/bin/sh\necho " + program + " >> \"$1\"\n");
      std::filesystem::permissions(programs / program, std::filesystem::perms::owner_all);
    }
    const ScopedVariable path("PATH", programs.Path().c_str());
    dir.WriteFile("notes.txt", "Notes\nfirst\n");
    BrowserConsole run(dir);
    Book runBook(files);
    Session runSession(run, runBook);
    SetDefaultColors(runSession.colors);
    runSession.book.editorCommand = "EDIT";
    run.PushKey('E');
    const bool box = c.added.empty();
    if (box) run.PushKey(' ');
    run.PushKey(keys::kEsc);
    std::string fileName = "notes.txt";
    BrowseTextFile(runSession, fileName, 22);
    EXPECT_EQ(run.PendingKeys(), 0u);
    ASSERT_EQ(run.pausedRows12.size(), 1u);
    EXPECT_EQ(Cells(run.pausedRows12[0], 20, 40),
              Line("starting external editor " + c.started + " ...").substr(0, 40));
    EXPECT_EQ(dir.ReadFile("notes.txt"), "Notes\nfirst\n" + c.added);
    if (box) {
      EXPECT_NE(run.screens[1].find("Can't start the editor: EDIT"), std::string::npos)
          << run.screens[1];
    }
  }
}

TEST_F(BrowserTest, NoteFileRemovedByTheEditorIsMadeAgain) {
  dir.WriteFile("2026_LWK.NTS", "old heading\nold line\n");
  session.book.editorCommand = "rm";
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
  EXPECT_EQ(session.book.userName, FitText("Signed In", 28));
  EXPECT_EQ(RowBefore(3, 2), Line("line 1"));
  EXPECT_EQ(console.workFiles[3].size(), 40u * 80);
}

}  // namespace
}  // namespace lw
