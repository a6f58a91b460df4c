// A year on a fresh working directory for the main screen: numbered entries, colours
// that tell every role apart, and the list rows as the main screen frames them.
#pragma once

#include <string>
#include <vector>

#include "support/category_fixture.h"

namespace lw {

// Entry k (from 1): an expense of k.25 in category AA, note "Entry k".
inline EntryRecord NumberedEntry(int k) {
  return MakeEntry("12-20-26", "AA", -(k * 10000 + 2500), "Entry " + std::to_string(k));
}

class MainScreenTest : public CategoryTest {
 protected:
  MainScreenTest() {
    // Distinct foregrounds, so each piece of a line shows whose colour it has.
    session.colors[ColorRole::kPositive] = 10;
    session.colors[ColorRole::kNegative] = 12;
    session.colors[ColorRole::kPrimaryHighlight] = 13;
    session.colors[ColorRole::kSecondaryHighlight] = 14;
    session.colors[ColorRole::kMainFg] = 15;
    session.colors[ColorRole::kMainBg] = 1;
  }

  void WriteNumberedEntries(int n) {
    std::vector<EntryRecord> entries;
    for (int k = 1; k <= n; ++k) entries.push_back(NumberedEntry(k));
    WriteEntries(entries);
  }

  // The note shown on a list row (24 cells from column 35) before key read `read`.
  std::string NoteBefore(std::size_t read, int row) const { return TextBefore(read, row, 35, 24); }

  // Quits at the end of the script.
  void PushQuit() { console.PushKeys({keys::kEsc, 'Y'}); }
};

// The 54 cells of an entry line framed as a main screen row without the pointer: the
// list box, the line from column 5 and an empty panel row.
inline std::string ListRow(const std::string& line) {
  return "║   " + line + " ║│                  │";
}

}  // namespace lw
