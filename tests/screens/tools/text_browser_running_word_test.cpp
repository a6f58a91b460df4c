// The running word fed a line at a time, and the search through more lines than one read
// of the work file brings.
#include <gtest/gtest.h>

#include <string>

#include "screens/tools/text_browser_search.h"
#include "support/browser_fixture.h"

namespace lw {
namespace {

TEST(RunningWordFeedTest, StopsAtTheCharacterWhereTheWordFirstStandsForTheTerm) {
  const struct {
    const char* word;  // the running word before
    const char* chars;
    const char* term;
    std::size_t fed;
    bool matched;
    const char* wordAfter;
  } cases[] = {
      {"", "PAY ELECTRIC", "ELEC", 8, true, "ELEC"},
      {"", "(ELECTRIC", "ELEC", 5, true, "(ELEC"},
      {"", "SELECTED", "ELEC", 5, true, "SELEC"},
      {"RE", "SELECT", "ELEC", 6, false, "RESELECT"},  // joined to the line before
      {"E", "LEC", "ELEC", 3, true, "ELEC"},
      {"XE", "LEC", "ELEC", 3, true, "XELEC"},
      {"XXE", "LEC", "ELEC", 3, false, "XXELEC"},
      {"", "RESELECT ELEC", "ELEC", 13, true, "ELEC"},
      {"ABC", " ELEC", "ELEC", 5, true, "ELEC"},
      {"XY", "", "ELEC", 0, false, "XY"},
      {"AB", "CD EF", "", 3, true, ""},  // the empty term stands for the word a blank empties
      {"AB", "CDE", "", 3, false, "ABCDE"},
      {"", "TWO WORDS", "TWO WORDS", 9, false, "WORDS"},
      {"", "A  B", "B", 4, true, "B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.word) + "|" + c.chars + "|" + c.term);
    std::string word = c.word;
    const RunningWordFeed feed = FeedRunningWord(word, c.chars, c.term);
    EXPECT_EQ(feed.fed, c.fed);
    EXPECT_EQ(feed.matched, c.matched);
    EXPECT_EQ(word, c.wordAfter);
  }
}

TEST_F(BrowserTest, ASearchGoesOnThroughEveryBlockOfLines) {
  dir.WriteFile("find.txt", NumberedText(3000));
  console.PushKey('s');
  console.Type("2999");
  console.PushKey(keys::kEnter);
  Browse("find.txt");
  const std::size_t afterSearch = 1 + 4 + 1;
  EXPECT_EQ(RowBefore(afterSearch, 2), Line("line 2999"));
  EXPECT_EQ(RowBefore(afterSearch, 3), Line("line 3000"));
  ASSERT_EQ(console.polledRows24.size(), 2999u);
  EXPECT_EQ(console.polledRows24[1024], Line(" searching line  1024  of 3000  for 2999"));
  EXPECT_EQ(console.polledRows24[2998], Line(" searching line  2998  of 3000  for 2999"));
  // The working face stepped once a character read, up to the hit.
  std::size_t characters = 0;
  for (int k = 1; k <= 2999; ++k) characters += ("line " + std::to_string(k)).size();
  EXPECT_EQ(session.workingPhase, static_cast<int>(characters % 2));
}

}  // namespace
}  // namespace lw
