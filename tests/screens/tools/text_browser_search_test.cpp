// The browser's word search: the running word, the line it starts from and the page it
// leaves.
#include "screens/tools/text_browser_search.h"

#include "support/browser_fixture.h"

namespace lw {
namespace {

// Lines after the title, each on a page of its own once found (page top = found line).
class BrowserSearchTest : public BrowserTest {
 protected:
  // Browses `lines` with one search for `term` per entry of `terms`; returns the first
  // line of the page after each search (row 2 of the screen before the next key).
  std::vector<std::string> FirstRowsAfterSearches(const std::string& lines,
                                                  const std::vector<std::string>& terms) {
    dir.WriteFile("find.txt", "TITLE\n" + lines);
    for (const std::string& term : terms) {
      console.PushKey('s');
      // The field starts with the previous term: clear it first.
      for (int i = 0; i < 20; ++i) console.PushKey(keys::kDel);
      console.Type(term);
      console.PushKey(keys::kEnter);
    }
    console.screens.clear();
    Browse("find.txt");
    std::vector<std::string> rows;
    for (std::size_t k = 1; k <= terms.size(); ++k) {
      // Key reads: 1 for the browser, then the field's keys of each search.
      std::size_t read = 0;
      for (std::size_t j = 0; j < k; ++j) read += 1 + 20 + terms[j].size() + 1;
      rows.push_back(TrimRow(RowBefore(read, 2)));
    }
    return rows;
  }

  // Browses `text` with one search for `term`.
  void BrowseWithSearch(const std::string& text, const std::string& term) {
    dir.WriteFile("find.txt", text);
    console.PushKey('s');
    console.Type(term);
    console.PushKey(keys::kEnter);
    Browse("find.txt");
  }

  static std::string TrimRow(std::string row) {
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
  }
};

TEST(RunningWord, MatchesAtAWordStartOrAfterOneLeadingCharacter) {
  const struct {
    const char* text;
    bool found;
  } cases[] = {
      {"ELECTRIC", true}, {"(ELECTRIC", true}, {"SELECTED", true}, {"RESELECT", false},
      {"EL EC", false},   {"X ELEC", true},    {"XYELEC", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string runningWord;
    bool found = false;
    for (const char* p = c.text; *p != '\0' && !found; ++p)
      found = RunningWordMatches(runningWord, *p, "ELEC");
    EXPECT_EQ(found, c.found);
  }
}

TEST_F(BrowserSearchTest, FindsTheTermAtWordStartsInTurnThenStaysAndStartsAgainAtLineTwo) {
  const std::string lines =
      "reselect\n"            // 1: not a word start
      "pay Electric\n"        // 2
      "nothing\n"             // 3
      "see (ELECTRIC\n"       // 4
      "all SELECTED items\n"  // 5
      "end\n";                // 6: joined to the "SELEC" where the last hit stopped
  const std::vector<std::string> rows =
      FirstRowsAfterSearches(lines, {"elec", "elec", "elec", "elec", "elec", "elec"});
  EXPECT_EQ(rows,
            (std::vector<std::string>{"pay Electric", "see (ELECTRIC", "all SELECTED items",
                                      "all SELECTED items", "pay Electric", "see (ELECTRIC"}));
}

// Another word than the last one is looked for from the top, not from the last hit.
TEST_F(BrowserSearchTest, ANewTermStartsFromTheTop) {
  const std::string lines =
      "one\n"             // 1
      "see beta early\n"  // 2
      "two\n"             // 3
      "pay alpha\n"       // 4
      "buy beta late\n";  // 5
  const std::vector<std::string> rows =
      FirstRowsAfterSearches(lines, {"alpha", "beta", "beta", "alpha"});
  EXPECT_EQ(rows, (std::vector<std::string>{"pay alpha", "see beta early", "buy beta late",
                                            "pay alpha"}));
}

TEST_F(BrowserSearchTest, TheRunningWordJoinsALineToTheEndOfTheLineBefore) {
  // "re" ends line 1, so line 2's "select" is read as "reselect" and not found there.
  const std::vector<std::string> rows =
      FirstRowsAfterSearches("first re\nselect\nfiller\nto select\n", {"elec"});
  EXPECT_EQ(rows, (std::vector<std::string>{"to select"}));
}

TEST_F(BrowserSearchTest, BlankInsideNeverMatchesAndAnEmptyTermFindsABlank) {
  const std::vector<std::string> rows =
      FirstRowsAfterSearches("one\ntwo words\nthree\nfour more\n", {"two words", "", ""});
  // The first search finds nothing and keeps the first page.
  EXPECT_EQ(rows, (std::vector<std::string>{"one", "two words", "four more"}));
}

TEST_F(BrowserSearchTest, EscWhileSearchingKeepsThePageAndTheNextSearchStartsAtLineTwo) {
  dir.WriteFile("find.txt", "TITLE\nrent one\nrent two\n");
  console.PushPolledKey(keys::kEsc);
  console.PushKey('S');
  console.Type("rent");
  console.PushKey(keys::kEnter);
  console.PushKeys({'S', keys::kEnter});
  Browse("find.txt");
  EXPECT_EQ(RowBefore(6, 2), Line("rent one"));
  EXPECT_EQ(RowBefore(8, 2), Line("rent two"));
  EXPECT_EQ(RowBefore(8, 24),
            std::string(26, ' ') + "Fernwoodplace FILE BROWSER" + std::string(28, ' '));
}

TEST_F(BrowserSearchTest, TheStatusLineCountsTheLinesSearched) {
  BrowseWithSearch(NumberedText(120), "rent");
  // Each poll comes before its line is searched, so poll 5 shows line 5's status.
  ASSERT_EQ(console.polledRows24.size(), 120u);
  EXPECT_EQ(console.polledRows24[0], Line(" Find what?: rent"));
  EXPECT_EQ(console.polledRows24[5], Line(" searching line  5  of 120  for RENT"));
  EXPECT_EQ(console.polledRows24[119], Line(" searching line  119  of 120  for RENT"));
}

TEST_F(BrowserSearchTest, AFoundLineStartsAPageOfTwentyTwoLines) {
  BrowseWithSearch(NumberedText(40), "3");
  // "line 3" holds "3" at the start of a word.
  EXPECT_EQ(RowBefore(3, 2), Line("line 3"));
  EXPECT_EQ(RowBefore(3, 23), Line("line 24"));
}

}  // namespace
}  // namespace lw
