// The macro menu: the three choices, the name of the macro to play and the external
// editor for writing macros.
#include "screens/entries/macro_menu.h"

#include <string>

#include "book/blanks.h"
#include "platform/failure.h"
#include "screens/entries/macro_play.h"
#include "ui/draw.h"
#include "ui/edit_field.h"
#include "ui/external_editor.h"
#include "ui/pointer_select.h"

namespace lw {
namespace {

constexpr int kPlay = 8;
constexpr int kEdit = 9;
constexpr int kMakeNew = 10;

void ShowMenu(Session& session) {
  DrawBox(session, Box{7, 4, 11, 35}, BoxFrame::kDouble, ColorPair{14, 1}, BoxShadow::kDrop);
  Console& console = session.console;
  console.Print(7, 9, " Ledgerwick Macro Menu ");
  console.Print(8, 10, "Play a Macro");
  console.Print(9, 10, "Edit a Macro");
  console.Print(10, 10, "Make New Macro");
}

// A macro is a file of the working folder: a name with a folder in it is none.
bool CanRead(Session& session, const std::string& fileName) {
  if (fileName.find('/') != std::string::npos) return false;
  try {
    session.book.files.ReadWhole(fileName);
    return true;
  } catch (const Failure&) {
    return false;
  }
}

// Returns true when the menu is done: Esc in the name field, or a macro played.
bool ChooseAndPlay(Session& session) {
  DrawBox(session, Box{13, 4, 15, 35}, BoxFrame::kDouble, RoleColors(session, ColorPairRole::kInfo),
          BoxShadow::kDrop);
  session.console.Print(14, 7, "Macro Name?         .mcr");
  std::string name = "standard";
  int exitCode = exit_codes::kEnter;
  EditField(session, FieldMode::kText, name, 14, 19, 8, exitCode);
  if (exitCode == exit_codes::kEsc) return true;
  const std::string fileName = TrimBlanks(name) + ".mcr";
  if (!CanRead(session, fileName)) {
    session.console.SetColor(session.Color(ColorRole::kSecondaryHighlight),
                             session.Color(ColorRole::kInfoBg));
    session.console.Print(14, 19, " File not found ");
    session.console.Pause(2);
    return false;
  }
  PlayMacro(session, fileName);
  return true;
}

// The editor is the user's own command line; a file goes to it as one quoted word.
void RunEditor(Session& session, const std::string& fileArgument, bool remindExtension) {
  Console& console = session.console;
  console.ClearScreen();
  if (remindExtension) console.Print(10, 16, "remember, macro files must have extension .MCR");
  if (RunExternalEditor(session, fileArgument)) console.Pause(2);
}

}  // namespace

void MacroMenu(Session& session) {
  DrawBox(session, Box{3, 3, 22, 4}, BoxFrame::kNone, RoleColors(session, ColorPairRole::kMain),
          BoxShadow::kNone);
  for (;;) {
    ShowMenu(session);
    switch (PointerSelect(session, 8, 8, 10, 15, 1)) {
      case kPlay:
        if (ChooseAndPlay(session)) return;
        break;
      case kEdit:
        RunEditor(session, "", true);
        return;
      case kMakeNew:
        RunEditor(session, session.book.files.Resolve("template.mcr").string(), false);
        return;
      case select_codes::kLeftOrEsc:
        return;
      default:
        break;
    }
  }
}

}  // namespace lw
