// The note search's walk over a year: a hit wherever in its note the text stands, and
// notes whose bytes only look like the text's first letter passed over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/reports/note_search.h"
#include "support/case_session.h"
#include "support/entries_fixture.h"

namespace lw {
namespace {

class NoteSearchWalkTest : public EntriesTest {};

TEST_F(NoteSearchWalkTest, EveryPlaceInANoteIsLookedAt) {
  const struct {
    std::string note;
    bool hit;
  } cases[] = {
      {"gas", true},
      {std::string(7, ' ') + "gas", true},  // across the first two blocks
      {std::string(15, ' ') + "(gas", true},
      {std::string(24, ' ') + "Gas", true},
      {std::string(31, ' ') + "gas", true},  // the fifth block
      {std::string(37, ' ') + "gas", true},  // the last place it fits
      {std::string(38, ' ') + "ga", false},
      {std::string(32, ' ') + "\x07GgAS", false},  // at a word's third character
      {"sugar GATE", false},
      {"", false},
  };
  std::vector<EntryRecord> year;
  int hits = 0;
  for (const auto& c : cases) {
    year.push_back(MakeEntry("03-01-26", "FO", -100, c.note));
    hits += c.hit ? 1 : 0;
  }
  WriteEntries(year);
  CaseSession run(files);
  run.console.Type("gas");
  run.console.PushKey(keys::kEnter);
  for (int k = 0; k < hits; ++k) run.console.PushKey(keys::kEnter);
  NoteSearch(run.session, run.session.book.year.Entries());
  EXPECT_EQ(run.console.PendingKeys(), 0u);
  EXPECT_EQ(run.console.Bells(), hits);
}

}  // namespace
}  // namespace lw
