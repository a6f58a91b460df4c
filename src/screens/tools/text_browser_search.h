// The browser's word search: the term, where the last one was found and the running word
// of the scanner, kept for one browsing call.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "screens/tools/text_browser_pages.h"
#include "ui/session.h"

namespace lw {

struct BrowserSearch {
  std::string previousTerm;
  int lastFoundLine = 0;
  std::string runningWord;
};

// Adds `c` (upper-cased) to the running word, which a blank empties, and tells whether
// the word now stands for `term`: equal to it, or equal after one leading character.
bool RunningWordMatches(std::string& runningWord, char c, const std::string& term);

struct RunningWordFeed {
  std::size_t fed = 0;  // characters added, up to the one at which the word matched
  bool matched = false;
};

// Adds the characters of `chars` (upper-cased) as RunningWordMatches would one by one,
// stopping after the first at which the word stands for `term`.
RunningWordFeed FeedRunningWord(std::string& runningWord, std::string_view chars,
                                std::string_view term);

// The S command: asks for the term and scans from the line after the last hit. On a hit
// the found line becomes `top` and `bottom` = `top` + 21; otherwise they stay.
void SearchText(Session& session, BrowserSearch& search, const BrowserPages& pages, int& top,
                int& bottom);

}  // namespace lw
