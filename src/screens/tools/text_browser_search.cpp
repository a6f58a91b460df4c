// The browser's word search.
#include "screens/tools/text_browser_search.h"

#include <algorithm>

#include "book/blanks.h"
#include "ui/counted_line.h"
#include "ui/edit_field.h"
#include "ui/progress.h"

namespace lw {

namespace {

// A found line starts a page of 22 lines, whatever the page length.
constexpr int kFoundPageExtra = 21;
constexpr int kStatusRow = 24;
constexpr int kWorkingRow = 25;
// Lines read from the work file in one go: the search goes through them in order.
constexpr int kBlockLines = 1024;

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
  console.PrintRepeated(kStatusRow, 1, ' ', kScreenColumns);
  console.PrintRepeated(kWorkingRow, 1, ' ', kScreenColumns);
  console.Print(kStatusRow, 2, "Find what?: ");
  std::string term = previousTerm;
  int exitCode = 0;
  EditField(session, FieldMode::kText, term, kStatusRow, 14, 20, exitCode);
  return UpperCase(TrimBlanks(term));
}

// Whether the word stands for the term: equal to it, or equal after one leading character.
// The first characters turn most words down before the whole comparison.
bool StandsFor(std::string_view word, std::string_view term) {
  if (word.size() == term.size()) return (term.empty() || word[0] == term[0]) && word == term;
  if (word.size() != term.size() + 1 || word.size() < 2) return false;
  return word[1] == term[0] && word.substr(1) == term;
}

// The stored lines in order, a block at a time.
class LineReader {
 public:
  explicit LineReader(const BrowserPages& pages) : pages_(pages) {}

  // Line `line` (from 1 to the last) upper-cased, without the blanks around it.
  std::string_view Line(int line) {
    if (line < first_ || line >= first_ + count_) {
      first_ = line;
      count_ = std::min(kBlockLines, pages_.LastLine() - line + 1);
      pages_.FetchRange(first_, count_, block_);
      for (char& c : block_) c = Upper(c);
    }
    const auto at = static_cast<std::size_t>(line - first_) * kBrowserLineWidth;
    // A work file cut short since it was written reads as Fetch reads it.
    if (at + kBrowserLineWidth > block_.size()) {
      single_ = UpperCase(pages_.Fetch(line));
      return Trimmed(single_);
    }
    return Trimmed(std::string_view(block_).substr(at, kBrowserLineWidth));
  }

 private:
  static std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
  }

  const BrowserPages& pages_;
  std::string block_;
  std::string single_;
  int first_ = 0;
  int count_ = 0;
};

}  // namespace

RunningWordFeed FeedRunningWord(std::string& runningWord, std::string_view chars,
                                std::string_view term) {
  std::size_t pos = 0;
  for (;;) {
    const std::size_t blank = std::min(chars.find(' ', pos), chars.size());
    // The word grows by the characters up to the blank, and stands for the term only as
    // it reaches the term's length or one more.
    for (const std::size_t length : {term.size(), term.size() + 1}) {
      const std::size_t before = runningWord.size();
      if (length <= before || length - before > blank - pos) continue;
      const std::size_t upTo = pos + (length - before);
      runningWord.append(chars.substr(pos, upTo - pos));
      pos = upTo;
      if (StandsFor(runningWord, term)) return {pos, true};
    }
    runningWord.append(chars.substr(pos, blank - pos));
    if (blank == chars.size()) return {chars.size(), false};
    runningWord.clear();
    pos = blank + 1;
    if (StandsFor(runningWord, term)) return {pos, true};
  }
}

bool RunningWordMatches(std::string& runningWord, char c, const std::string& term) {
  return FeedRunningWord(runningWord, std::string_view(&c, 1), term).matched;
}

void SearchText(Session& session, BrowserSearch& search, const BrowserPages& pages, int& top,
                int& bottom) {
  const std::string term = AskTerm(session, search.previousTerm);
  if (term != search.previousTerm) search.lastFoundLine = 0;
  search.previousTerm = term;

  Console& console = session.console;
  const int lastLine = pages.LastLine();
  CountedLine status(kStatusRow, 2, "searching line ", " of" + Spaced(lastLine) + " for " + term);
  LineReader lines(pages);
  for (int i = search.lastFoundLine + 1; i <= lastLine; ++i) {
    if (const auto key = console.PollKey(); key && *key == keys::kEsc) {
      search.lastFoundLine = 1;
      return;
    }
    status.Show(console, i);
    const RunningWordFeed feed = FeedRunningWord(search.runningWord, lines.Line(i), term);
    ShowWorkingSteps(session, kWorkingRow, 2, feed.fed);
    if (feed.matched) {
      top = i;
      bottom = i + kFoundPageExtra;
      search.lastFoundLine = i;
      return;
    }
  }
  search.lastFoundLine = 1;
}

}  // namespace lw
