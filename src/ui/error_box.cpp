// The shared error box.
#include "ui/error_box.h"

#include "ui/draw.h"

namespace lw {

void ShowMessageBox(Session& session, std::string message) {
  // Single-framed, like the delimited export's error box.
  DrawBox(session, Box{11, 12, 14, 68}, BoxFrame::kSingle,
          RoleColors(session, ColorPairRole::kWarning), BoxShadow::kDrop);
  CenterText(session, 12, message);
  std::string prompt = "(press a key to continue)";
  CenterText(session, 13, prompt);
  session.console.ReadKey();
}

// The number stands with the blank of its sign position, as numbers print on their own.
void ShowErrorBox(Session& session, const Failure& failure) {
  ShowMessageBox(session,
                 "Error  " + std::to_string(failure.Number()) + " " + std::string(failure.Text()));
}

}  // namespace lw
