// The sort of the year file on the screen: its progress, Esc to stop it, and the end.
#include "screens/entries/sort_entries.h"

#include <algorithm>
#include <optional>
#include <string>

#include "book/sort_year.h"
#include "platform/failure.h"
#include "ui/error_box.h"
#include "ui/progress.h"

namespace lw {
namespace {

const std::string kCaption = "sorting file... <ESC> to quit.";

// Takes one waiting key, if any; only Esc counts, any other key is thrown away.
bool EscapeRequested(Session& session) {
  const std::optional<Key> key = session.console.PollKey();
  return key && *key == keys::kEsc;
}

void ShowPhase(Session& session, int n, int phase) {
  ShowProgress(session, n, std::max(1, n * phase / 3), kCaption);
  ShowWorking(session, 25, 2);
}

SortActivity ScreenSortActivity(Session& session) {
  return {[&session](int n, int phase) { ShowPhase(session, n, phase); },
          [&session] { return EscapeRequested(session); }};
}

}  // namespace

void SortEntries(Session& session) {
  try {
    if (!SortYearFile(session.book, ScreenSortActivity(session))) return;
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
    return;
  }
  session.console.Print(20, 37, " DONE! ");
  session.console.Bell();
  session.console.Pause(2);
}

}  // namespace lw
