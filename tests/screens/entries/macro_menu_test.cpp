// The macro menu: the name of the macro to play, a missing macro, Esc, and the external
// editor started on no file or on the template as one quoted argument, or named in a box
// when it cannot start.
#include "screens/entries/macro_menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "book/blanks.h"
#include "support/case_session.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

class MacroMenuTest : public EntriesTest {
 protected:
  void Run(std::initializer_list<Key> keys) {
    console.PushKeys(keys);
    MacroMenu(session);
    EXPECT_EQ(console.PendingKeys(), 0u);
  }
};

TEST_F(MacroMenuTest, PlaysTheStandardMacroByDefaultWhateverTheCaseOfItsName) {
  WriteEntries({});
  WriteBytes(dir / "STANDARD.MCR", "RE\r\n-450\r\nrent\r\n");
  // Play a Macro, the name as offered, today's date, the go-ahead.
  Run({keys::kEnter, keys::kEnter, keys::kEnter, keys::kEnter});
  EXPECT_EQ(Notes(), std::vector<std::string>{"rent"});
  EXPECT_EQ(Cells(console.RowBefore(0, 7), 4, 32), "╔════ Ledgerwick Macro Menu ═══╗");
  EXPECT_EQ(Cells(console.RowBefore(1, 14), 5, 30), "  Macro Name? standard.mcr    ");
}

TEST_F(MacroMenuTest, AMissingMacroSaysFileNotFoundAndShowsTheMenuAgain) {
  WriteEntries({});
  const std::string before = YearBytes();
  // Play "standard", which is missing, then a typed name over the offered one, then Esc.
  console.PushKeys({keys::kEnter, keys::kEnter});
  console.PushKeys({keys::kEnter});
  console.Type("rentrent");
  console.PushKeys({keys::kEnter, keys::kEsc});
  MacroMenu(session);
  EXPECT_EQ(console.PendingKeys(), 0u);
  // The message stands over the field until the menu comes back.
  EXPECT_EQ(Cells(console.RowBefore(2, 14), 19, 16), " File not found ");
  EXPECT_EQ(console.Fg(14, 19), session.Color(ColorRole::kSecondaryHighlight));
  EXPECT_EQ(Cells(console.RowBefore(2, 8), 8, 14), "\u25ba Play a Macro");
  EXPECT_EQ(console.PauseSeconds(), (std::vector<int>{2, 2}));
  EXPECT_EQ(YearBytes(), before);
}

TEST_F(MacroMenuTest, EscInTheNameFieldLeavesTheMenu) {
  WriteBytes(dir / "standard.mcr", "RE\r\n-450\r\nrent\r\n");
  Run({keys::kEnter, keys::kEsc});
  EXPECT_FALSE(files.Exists("2026LWK.DAT"));
}

// The editor gets exactly one argument however its path is spelled.
TEST_F(MacroMenuTest, TheEditorStartsOnNoFileOrOnTheTemplateAsOneArgument) {
  const fs::path folder = dir / "it's a folder";
  fs::create_directory(folder);
  FileSystem folderFiles(folder);
  const fs::path out = dir / "arguments.txt";
  struct Case {
    std::string what;
    Key down;  // how many rows below "Play a Macro"
    std::string arguments;
  };
  const std::vector<Case> cases = {
      {"Edit a Macro", 1, "0|"},
      {"Make New Macro", 2, "1|" + (folder / "template.mcr").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CaseSession run(folderFiles);
    run.session.book.editorCommand =
        "sh -c 'printf \"%s|%s\" \"$#\" \"$1\" > \"" + out.string() + "\"' editor";
    for (int i = 0; i < c.down; ++i) run.console.PushKey(keys::kDown);
    run.console.PushKey(keys::kEnter);
    MacroMenu(run.session);
    EXPECT_EQ(run.console.PendingKeys(), 0u);
    ASSERT_EQ(run.console.Commands().size(), 1u);
    std::ifstream in(out);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.arguments);
    EXPECT_EQ(run.console.PauseSeconds(), (std::vector<int>{2, 2}));
  }
}

// An editor the shell cannot find or cannot run gets a box that names it and waits for a
// key; the template it was to open stays as it was. One that ran and failed gets none.
TEST_F(MacroMenuTest, AnEditorThatCannotStartIsNamedInABox) {
  WriteBytes(dir / "not-a-program", "exit 0\n");
  WriteBytes(dir / "template.mcr", "RE\r\n-450\r\nrent\r\n");
  struct Case {
    std::string editor;
    Key down;  // Edit a Macro, or Make New Macro
    bool box;
  };
  const std::vector<Case> cases = {
      {"no-such-editor-anywhere", 1, true},
      {"no-such-editor-anywhere", 2, true},
      {(dir / "not-a-program").string(), 2, true},
      {"sh -c 'exit 1'", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.editor);
    CaseSession run(files);
    run.session.book.editorCommand = c.editor;
    for (int i = 0; i < c.down; ++i) run.console.PushKey(keys::kDown);
    run.console.PushKey(keys::kEnter);
    if (c.box) run.console.PushKey(' ');
    MacroMenu(run.session);
    EXPECT_EQ(run.console.PendingKeys(), 0u);
    EXPECT_EQ(files.ReadWhole("template.mcr"), "RE\r\n-450\r\nrent\r\n");
    if (!c.box) {
      EXPECT_EQ(run.console.KeysRead(), static_cast<std::size_t>(c.down) + 1);
      EXPECT_EQ(run.console.PauseSeconds(), (std::vector<int>{2, 2}));
      continue;
    }
    const std::size_t box = run.console.KeysRead() - 1;
    const std::string message = "Can't start the editor: " + c.editor;
    EXPECT_EQ(TrimBlanks(Cells(run.console.RowBefore(box, 12), 13, 55)), message.substr(0, 53));
    EXPECT_EQ(TrimBlanks(Cells(run.console.RowBefore(box, 13), 13, 55)),
              "(press a key to continue)");
    EXPECT_EQ(run.console.Fg(12, 20), run.session.Color(ColorRole::kWarningFg));
    // No second pause once the box has had its key.
    EXPECT_EQ(run.console.PauseSeconds(), std::vector<int>{2});
  }
}

}  // namespace
}  // namespace lw
