// The macro menu: the name of the macro to play, a missing macro, Esc, and the external
// editor started on no file or on the template as one quoted argument.
#include "entries/macro_menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "entries/case_session.h"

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
    run.session.editorCommand =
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

TEST_F(MacroMenuTest, AnEditorThatCannotBeFoundIsNamed) {
  session.editorCommand = "no-such-editor-anywhere";
  console.PushKeys({keys::kDown, keys::kEnter});
  MacroMenu(session);
  EXPECT_EQ(console.Text(12, 20, 55), "the editor no-such-editor-anywhere could not be started");
}

}  // namespace
}  // namespace lw
