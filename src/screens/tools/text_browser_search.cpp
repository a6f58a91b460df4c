// The browser's word search.
#include "screens/tools/text_browser_search.h"

#include "book/blanks.h"
#include "ui/edit_field.h"
#include "ui/progress.h"

namespace lw {

namespace {

// A found line starts a page of 22 lines, whatever the page length.
constexpr int kFoundPageExtra = 21;

char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperCase(std::string text) {
  for (char& c : text) c = Upper(c);
  return text;
}

// A number written with one blank before and one after it.
std::string Spaced(int number) {
  return " " + std::to_string(number) + " ";
}

std::string AskTerm(Session& session, const std::string& previousTerm) {
  Console& console = session.console;
  console.SetColor(session.Color(ColorRole::kInfoFg), session.Color(ColorRole::kInfoBg));
  console.PrintRepeated(24, 1, ' ', kScreenColumns);
  console.PrintRepeated(25, 1, ' ', kScreenColumns);
  console.Print(24, 2, "Find what?: ");
  std::string term = previousTerm;
  int exitCode = 0;
  EditField(session, FieldMode::kText, term, 24, 14, 20, exitCode);
  return UpperCase(TrimBlanks(term));
}

}  // namespace

bool RunningWordMatches(std::string& runningWord, char c, const std::string& term) {
  runningWord += c;
  if (c == ' ') runningWord.clear();
  if (runningWord == term) return true;
  return runningWord.size() > 1 && std::string_view(runningWord).substr(1) == term;
}

void SearchText(Session& session, BrowserSearch& search, const BrowserPages& pages, int& top,
                int& bottom) {
  const std::string term = AskTerm(session, search.previousTerm);
  if (term != search.previousTerm) search.lastFoundLine = 0;
  search.previousTerm = term;

  Console& console = session.console;
  const int lastLine = pages.LastLine();
  for (int i = search.lastFoundLine + 1; i <= lastLine; ++i) {
    if (const auto key = console.PollKey(); key && *key == keys::kEsc) {
      search.lastFoundLine = 1;
      return;
    }
    console.Print(24, 2, "searching line " + Spaced(i) + " of" + Spaced(lastLine) + " for " + term);
    const std::string line = UpperCase(TrimBlanks(pages.Fetch(i)));
    for (char c : line) {
      ShowWorking(session, 25, 2);
      if (RunningWordMatches(search.runningWord, c, term)) {
        top = i;
        bottom = i + kFoundPageExtra;
        search.lastFoundLine = i;
        return;
      }
    }
  }
  search.lastFoundLine = 1;
}

}  // namespace lw
