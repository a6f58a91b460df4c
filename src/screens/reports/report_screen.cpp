// The shaded screen of a report run and its activity.
#include "screens/reports/report_screen.h"

#include "ui/draw.h"
#include "ui/progress.h"

namespace lw {

// Paints the backdrop of a report run and supplies the callbacks through which the run shows how
// far it is. A caller paints first, as the shading covers rows 1 to 23 and the steps go on row 25.
void ShowCreatingReport(Session& session) {
  constexpr int kLightShade = 176;
  session.console.SetColor(session.Color(ColorRole::kMainFg), session.Color(ColorRole::kMainBg));
  for (int row = 1; row <= 23; ++row) {
    session.console.PrintRepeated(row, 1, kLightShade, kScreenColumns);
  }
  DrawBox(session, Box{11, 15, 13, 65}, BoxFrame::kSingle,
          RoleColors(session, ColorPairRole::kMain), BoxShadow::kDrop);
  std::string caption = "creating report...";
  CenterText(session, 12, caption);
}

// Both callbacks hold a reference to the session, so the activity must not outlive it.
ReportActivity ScreenActivity(Session& session) {
  return {[&session](const std::string& caption, int current, int count) {
            ShowProgress(session, count, current, caption);
          },
          [&session](std::size_t steps) { ShowWorkingSteps(session, 25, 2, steps); }};
}

// The test compares file names, not the records in them.
UnlistedCodes UnlistedCodesOf(const Session& session, const std::string& selectionFileName) {
  return selectionFileName == session.book.year.Categories() ? UnlistedCodes::kOnce
                                                             : UnlistedCodes::kLeftOut;
}

}  // namespace lw
