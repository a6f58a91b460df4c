// The browser's word search: the term, where the last one was found and the running word
// of the scanner, kept for one browsing call.
#pragma once

#include <string>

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

// The S command: asks for the term and scans from the line after the last hit. On a hit
// the found line becomes `top` and `bottom` = `top` + 21; otherwise they stay.
void SearchText(Session& session, BrowserSearch& search, const BrowserPages& pages, int& top,
                int& bottom);

}  // namespace lw
