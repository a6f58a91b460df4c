// The percentage bar of long work and the working face.
#include "ui/progress.h"

#include <algorithm>

#include "book/half_even.h"

namespace lw {

namespace {
constexpr int kBarCells = 46;
constexpr int kBarColumn = 29;
}  // namespace

void ShowProgress(Session& session, int total, int current, const std::string& message) {
  Console& console = session.console;
  console.SetColor(session.Color(ColorRole::kInfoFg), session.Color(ColorRole::kInfoBg));
  if (current == 1) {
    console.PrintRepeated(kScreenRows - 1, 1, 0, kScreenColumns);
    console.Print(kScreenRows - 1, 2, message);
    std::string frame = " Working                 0% ";
    frame.append(kBarCells, static_cast<char>(176));
    frame += " 100% ";
    console.Print(kScreenRows, 1, frame);
    console.Print(kScreenRows, 51, "50");
  }
  // No caller passes an empty total or a count past it; keep the bar inside its frame.
  if (total < 1) return;
  const int done = std::clamp(current, 0, total);
  // 32,767 x 46 still fits a 32-bit int.
  const int cells = DivideHalfEven(done * kBarCells, total);
  console.PrintRepeated(kScreenRows, kBarColumn, 219, cells);
}

void ShowWorking(Session& session, int row, int column) {
  // The face steps between the two cells after "Working " at every call. Fixed texts:
  // long work calls this once per record.
  static constexpr std::string_view kPictures[] = {std::string_view("Working \0\1", 10),
                                                   std::string_view("Working \2\0", 10)};
  session.console.Print(row, column, kPictures[session.workingPhase == 0 ? 0 : 1]);
  session.workingPhase = 1 - session.workingPhase;
}

void ShowWorkingSteps(Session& session, int row, int column, std::size_t steps) {
  if (steps == 0) return;
  // The flips before the last call leave the phase as it was when they are even.
  if ((steps - 1) % 2 == 1) session.workingPhase = 1 - session.workingPhase;
  ShowWorking(session, row, column);
}

}  // namespace lw
