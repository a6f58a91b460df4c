// The year selection: step to another year's pair of files, or start a new year with the
// categories of the year that is open.
#include "screens/entries/select_year.h"

#include <algorithm>
#include <string>

#include "book/number_text.h"
#include "book/records.h"
#include "platform/failure.h"
#include "ui/draw.h"
#include "ui/error_box.h"

namespace lw {
namespace {

// The file names and the two-digit year of new entries come from the open year's four
// digits, so a year must have exactly four digits.
constexpr int kFirstYear = 1000;
constexpr int kLastYear = 9999;

void DrawYearBox(Session& session) {
  DrawBox(session, Box{12, 18, 15, 54}, BoxFrame::kDouble,
          RoleColors(session, ColorPairRole::kInfo), BoxShadow::kNone);
}

// Steps the shown year until Enter; every key but Up, Down and Enter is ignored.
int ChooseYear(Session& session, int year) {
  Console& console = session.console;
  for (;;) {
    console.Print(13, 25, " Look at year -> " + PrintedNumber(std::int64_t{year}));
    console.Print(15, 25, " (use arrows to select) ");
    const Key key = console.ReadKey();
    if (key == keys::kEnter) return year;
    if (key == keys::kUp || key == keys::kDown) {
      const int next = key == keys::kUp ? year + 1 : year - 1;
      if (next < kFirstYear || next > kLastYear) {
        console.Bell();
      } else {
        year = next;
      }
    }
  }
}

bool YearExists(Session& session) {
  const std::string& name = session.book.year.Categories();
  return session.book.files.Exists(name) &&
         session.book.files.Open(name, CategoryRecord::kSize).Length() > 0;
}

enum class NewYearAnswer { kCreated, kClockYear, kSameYear };

NewYearAnswer AskNewYear(Session& session, const std::string& digits,
                         const std::string& previousCategories) {
  Console& console = session.console;
  DrawYearBox(session);
  console.Print(13, 22, "you have no records for " + digits);
  console.Print(14, 22, "create new data files? (y/n)");
  const Key key = console.ReadKey();
  if (IsLetterKey(key, 'Y')) {
    // A year opened without a category file has nothing to hand on: the new one is empty.
    if (session.book.files.Exists(previousCategories)) {
      session.book.files.CopyFile(previousCategories, session.book.year.Categories());
    } else {
      session.book.files.Open(session.book.year.Categories(), CategoryRecord::kSize);
    }
    return NewYearAnswer::kCreated;
  }
  return IsLetterKey(key, 'N') ? NewYearAnswer::kClockYear : NewYearAnswer::kSameYear;
}

}  // namespace

void SelectYear(Session& session) {
  const int clockYear = std::clamp(session.console.Today().year, kFirstYear, kLastYear);
  int year = clockYear;
  DrawYearBox(session);
  for (;;) {
    year = ChooseYear(session, year);
    const std::string digits = std::to_string(year);
    const YearFiles previous = session.book.year;
    session.book.year = YearFiles(digits);
    NewYearAnswer answer = NewYearAnswer::kSameYear;
    try {
      // A year exists when its category file holds anything. A missing one is not created
      // here: a year the user declines must leave no file behind.
      if (YearExists(session)) return;
      answer = AskNewYear(session, digits, previous.Categories());
    } catch (const Failure& failure) {
      ShowErrorBox(session, failure);
    }
    if (answer == NewYearAnswer::kCreated) return;
    if (answer == NewYearAnswer::kClockYear) year = clockYear;
    session.book.year = previous;
    DrawYearBox(session);
  }
}

}  // namespace lw
