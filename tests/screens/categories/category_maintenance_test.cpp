// Adding, editing and removing categories: what is stored, the entries recoded or
// removed with them, the lists' paging, and the refusals that leave the files alone.
#include "screens/categories/category_maintenance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/joint_replacement.h"
#include "screens/categories/category_picker.h"
#include "support/category_fixture.h"

namespace lw {
namespace {

// Queues keys in the in-memory console, runs a category screen on the fixture's session, then
// checks the files on disk and what the screen showed at a given key read. The keys must be queued
// before the call, because the screen takes them from the script as it runs. Reads are numbered
// from 0 over the console's whole life, so loops that need a read number derive it from
// KeysRead(). kTop is the screen row of a list's first category. The failure tests use read-only
// files and a fault hook that throws, and check what is left on disk.
constexpr int kTop = 4;

class CategoryMaintenanceTest : public CategoryTest {
 protected:
  // Apples, Food and Hotel, with Food entries around the others.
  void WriteFoodYear() {
    // From row 4 down, a list shows Apples, Food, Hotel and Unused. Row 5 therefore picks a code
    // with three entries and row 7 one that no entry has.
    WriteCategories({MakeCategory("AA", "Apples"), MakeCategory("FD", "Food"),
                     MakeCategory("HH", "Hotel"), MakeCategory("XX", "Unused")});
    WriteEntries({MakeEntry("12-20-26", "FD", -10000, "lunch"),
                  MakeEntry("12-19-26", "AA", -20000, "apples"),
                  MakeEntry("12-18-26", "FD", -30000, "dinner"),
                  MakeEntry("12-17-26", "FD", -40000, "breakfast"),
                  MakeEntry("12-16-26", "HH", -50000, "hotel")});
  }

  // Queues the keys that fill one field and leave it; nothing is read until a screen runs.
  void TypeField(const std::string& text) {
    console.Type(text);
    console.PushKey(keys::kEnter);
  }

  // The text a message left at (row, 62).
  std::string Message(int row, int width) const { return console.Text(row, 62, width); }

  // Takes away the write permission and leaves the file readable, so a screen can load the year
  // and fails when it comes to change it.
  void MakeYearReadOnly() {
    std::filesystem::permissions(YearPath(), std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::group_read |
                                                 std::filesystem::perms::others_read);
  }

  // Row 12 carries the text of the message box. It is taken as it stood before a key read, because
  // the key that answers the box may also clear it.
  std::string BoxLineBefore(std::size_t read) const { return console.RowBefore(read, 12); }
};

TEST_F(CategoryMaintenanceTest, AddStoresWhatWasTypedAndSortsByCode) {
  struct Case {
    const char* label;
    std::string name;
    std::string code;
    // Ends both the name and the code field, so each case tries its key twice.
    Key ending;
    // The whole file in order, each record as code, blank, name.
    std::vector<std::string> stored;
  };
  // A record with nothing typed shows as three blanks: two for the code and one before the empty
  // name. Blanks sort ahead of letters, which puts it and " R" first.
  const Case cases[] = {
      {"lower-case code", "Food", "fd", keys::kEnter, {"AA Apples", "FD Food", "GR Groceries"}},
      {"Esc ends a field too", "Zoo", "zz", keys::kEsc, {"AA Apples", "GR Groceries", "ZZ Zoo"}},
      {"nothing typed", "", "", keys::kEnter, {"   ", "AA Apples", "GR Groceries"}},
      {"leading blanks kept",
       "  Rent",
       " r",
       keys::kDown,
       {" R   Rent", "AA Apples", "GR Groceries"}},
      {"a code in use is stored again after it",
       "Second",
       "aa",
       keys::kUp,
       {"AA Apples", "AA Second", "GR Groceries"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Written out of order on purpose: the add has to sort the records already there as well as
    // place the new one.
    WriteCategories({MakeCategory("GR", "Groceries"), MakeCategory("AA", "Apples")});
    console.Type(c.name);
    console.PushKey(c.ending);
    console.Type(c.code);
    console.PushKey(c.ending);
    AddCategory(session);
    // A key left over would be read by the next case and shift its whole script.
    EXPECT_EQ(console.PendingKeys(), 0u);
    EXPECT_EQ(CategoriesOnDisk(), c.stored);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

TEST_F(CategoryMaintenanceTest, AddAsksForTheNameThenTheCode) {
  TypeField("Food");
  TypeField("fd");
  AddCategory(session);
  // The name takes reads 0 to 4, four letters and Enter, so the code field begins at read 5.
  // Before read 4 the second question must not be up yet.
  EXPECT_EQ(TextBefore(0, 19, 63, 15), " Category Name?");
  EXPECT_EQ(TextBefore(4, 21, 63, 17), std::string(17, ' '));
  EXPECT_EQ(TextBefore(5, 21, 63, 17), " Two-Letter code?");
  EXPECT_EQ(TextBefore(5, 20, 63, 16), "Food            ");
  EXPECT_EQ(console.Text(20, 63, 12), " Hold on... ");
  EXPECT_EQ(console.Text(18, 61, 1), "┌");
  EXPECT_EQ(console.Fg(20, 63), session.Color(ColorRole::kWarningFg));
  EXPECT_EQ(console.Bg(20, 63), session.Color(ColorRole::kWarningBg));
}

TEST_F(CategoryMaintenanceTest, AddToAFullCategoryFileIsRefusedAndWritesNothing) {
  // The box comes before the name is asked for, so the single space queued below is read 0 and
  // answers it.
  std::vector<CategoryRecord> full(32767, MakeCategory("AA", "Apples"));
  WriteCategories(full);
  const std::string before = CategoryBytes();
  console.PushKey(' ');
  AddCategory(session);
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_NE(BoxLineBefore(0).find("32,767"), std::string::npos) << console.LastScreen();
  EXPECT_EQ(CategoryBytes(), before);
}

TEST_F(CategoryMaintenanceTest, AddToAReadOnlyCategoryFileShowsTheErrorBox) {
  WriteCategories({MakeCategory("GR", "Groceries")});
  std::filesystem::permissions(dir / "2026CATS.DAT", std::filesystem::perms::owner_read);
  const std::string before = CategoryBytes();
  TypeField("Food");
  TypeField("fd");
  // Answers the error box. It is the last key read, so the box is found on the screen before read
  // KeysRead() - 1.
  console.PushKey(' ');
  AddCategory(session);
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_NE(BoxLineBefore(console.KeysRead() - 1).find("Error  75 Path/File access error"),
            std::string::npos)
      << console.LastScreen();
  EXPECT_EQ(CategoryBytes(), before);
}

TEST_F(CategoryMaintenanceTest, EditRecodesTheEntriesAndSortsTheCategories) {
  struct Case {
    std::string typedCode;
    std::vector<std::string> categories;
    std::vector<std::string> entryCodes;
  };
  // A leading blank is moved behind the letter here, so " q" is stored as "Q ", while adding a
  // category keeps it in front. With "hh" two categories share a code, Food stays ahead of Hotel,
  // and afterwards their entries can no longer be told apart.
  const Case cases[] = {
      {"gr", {"AA Apples", "GR Food", "HH Hotel", "XX Unused"}, {"GR", "AA", "GR", "GR", "HH"}},
      {"zz", {"AA Apples", "HH Hotel", "XX Unused", "ZZ Food"}, {"ZZ", "AA", "ZZ", "ZZ", "HH"}},
      {" q", {"AA Apples", "HH Hotel", "Q  Food", "XX Unused"}, {"Q ", "AA", "Q ", "Q ", "HH"}},
      {"hh", {"AA Apples", "HH Food", "HH Hotel", "XX Unused"}, {"HH", "AA", "HH", "HH", "HH"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typedCode);
    WriteFoodYear();
    // Wipes the messages of the case before, which would otherwise satisfy the checks below even
    // if this edit showed none.
    console.ClearScreen();
    // Bells and pauses add up over the cases, so each case compares against its own start.
    const int bellsBefore = console.Bells();
    const int pausesBefore = console.Pauses();
    PushEnterOnRow(kTop, 5);
    // Leaves the name field as it was filled in, so the name stays Food and the code alone
    // changes.
    console.PushKey(keys::kEnter);
    TypeField(c.typedCode);
    EditCategory(session);
    EXPECT_EQ(console.PendingKeys(), 0u);
    EXPECT_EQ(CategoriesOnDisk(), c.categories);
    EXPECT_EQ(EntryCodes(), c.entryCodes);
    // The notes in their first order show that the recode changed entries in place, without moving
    // or dropping one.
    EXPECT_EQ(Notes(),
              (std::vector<std::string>{"lunch", "apples", "dinner", "breakfast", "hotel"}));
    EXPECT_EQ(Message(13, 3), " 3 ");
    EXPECT_EQ(Message(14, 16), "entries found...");
    EXPECT_EQ(Message(16, 14), "Please wait...");
    EXPECT_EQ(Message(18, 5), "Done!");
    // The messages stand on the double-framed panel in the main screen's colours.
    EXPECT_EQ(console.Text(23, 61, 1), "╚");
    EXPECT_EQ(console.Bg(18, 62), session.Color(ColorRole::kMainBg));
    EXPECT_EQ(console.Fg(18, 62), session.Color(ColorRole::kMainFg));
    EXPECT_EQ(console.Bells() - bellsBefore, 1);
    EXPECT_EQ(console.Pauses() - pausesBefore, 1);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

TEST_F(CategoryMaintenanceTest, EditShowsTheCurrentNameAndCodeForEditing) {
  WriteFoodYear();
  // Down and Enter are reads 0 and 1. The nine letters of the new name and its Enter take reads 2
  // to 11, so the code field is first seen before read 12.
  PushEnterOnRow(kTop, 5);
  // The first letter typed replaces the name on show; if it were added to it, the file would hold
  // more than "Fast food".
  console.Type("Fast food");
  console.PushKey(keys::kEnter);
  console.PushKey(keys::kEnter);
  EditCategory(session);
  EXPECT_EQ(TextBefore(0, 3, 63, 11), " SELECT... ");
  EXPECT_EQ(TextBefore(2, 20, 63, 16), "Food            ");
  EXPECT_EQ(TextBefore(2, 19, 63, 15), " Category Name?");
  EXPECT_EQ(TextBefore(12, 22, 63, 2), "FD");
  EXPECT_EQ(TextBefore(12, 21, 63, 17), " Two-Letter code?");
  EXPECT_EQ(CategoriesOnDisk(),
            (std::vector<std::string>{"AA Apples", "FD Fast food", "HH Hotel", "XX Unused"}));
  // The code did not change, and the entries are still gone through and counted.
  EXPECT_EQ(Message(14, 16), "entries found...");
  EXPECT_EQ(EntryCodes(), (std::vector<std::string>{"FD", "AA", "FD", "FD", "HH"}));
}

TEST_F(CategoryMaintenanceTest, EditingACodeThatNoEntryUsesSaysNotFound) {
  WriteFoodYear();
  const std::string yearBefore = YearBytes();
  PushEnterOnRow(kTop, 7);
  console.PushKey(keys::kEnter);
  TypeField("yy");
  EditCategory(session);
  // The message names the category by its old code, which is the one looked for in the entries,
  // and not by the "yy" just typed.
  EXPECT_EQ(Message(13, 19), "XX Unused          ");
  EXPECT_EQ(Message(14, 12), "not found...");
  // "Done!" and its bell belong to a change of entries. Here the row stays blank and the pause
  // alone remains.
  EXPECT_EQ(Message(18, 5), "     ");
  EXPECT_EQ(console.Pauses(), 1);
  EXPECT_EQ(console.Bells(), 0);
  EXPECT_EQ(YearBytes(), yearBefore);
  EXPECT_EQ(CategoriesOnDisk(),
            (std::vector<std::string>{"AA Apples", "FD Food", "HH Hotel", "YY Unused"}));
}

TEST_F(CategoryMaintenanceTest, EditOfAReadOnlyCategoryFileShowsTheErrorBoxAndRecodesNothing) {
  WriteFoodYear();
  std::filesystem::permissions(dir / "2026CATS.DAT", std::filesystem::perms::owner_read);
  const std::string before = CategoryBytes();
  const std::string yearBefore = YearBytes();
  // The script holds the complete edit, so the failure comes when the category is saved and not at
  // a prompt.
  PushEnterOnRow(kTop, 5);
  console.PushKey(keys::kEnter);
  TypeField("gr");
  console.PushKey(' ');
  EditCategory(session);
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_NE(BoxLineBefore(console.KeysRead() - 1).find("Error  75 Path/File access error"),
            std::string::npos)
      << console.LastScreen();
  EXPECT_EQ(CategoryBytes(), before);
  // Entries recoded although the category kept its old code would belong to no category, so the
  // year must not change either.
  EXPECT_EQ(YearBytes(), yearBefore);
}

TEST_F(CategoryMaintenanceTest, RemovalAsksTwiceBeforeRemovingTheEntries) {
  struct Case {
    const char* label;
    // The keys given to the two questions. A case with one key expects the first answer to end the
    // matter, since a second question would run out of script.
    std::vector<Key> answers;
    std::vector<std::string> entryCodes;
    int bells;
  };
  const std::vector<std::string> allCodes{"FD", "AA", "FD", "FD", "HH"};
  // Both questions need a Y, in either case. A refusal at either one gives two bells, the removal
  // of the entries a third.
  const Case cases[] = {
      {"N keeps the entries", {'n'}, allCodes, 2},
      {"Enter keeps the entries", {keys::kEnter}, allCodes, 2},
      {"Y then N keeps the entries", {'y', 'N'}, allCodes, 2},
      {"Y then Esc keeps the entries", {'Y', keys::kEsc}, allCodes, 2},
      {"Y and Y remove them", {'Y', 'y'}, {"AA", "HH"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteFoodYear();
    const int bellsBefore = console.Bells();
    PushEnterOnRow(kTop, 5);
    PushAll(c.answers);
    RemoveCategory(session);
    EXPECT_EQ(console.PendingKeys(), 0u);
    // The category is gone whatever the answers were: the questions decide about its entries only.
    EXPECT_EQ(CategoriesOnDisk(), (std::vector<std::string>{"AA Apples", "HH Hotel", "XX Unused"}));
    EXPECT_EQ(EntryCodes(), c.entryCodes);
    EXPECT_EQ(console.Bells() - bellsBefore, c.bells);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

TEST_F(CategoryMaintenanceTest, RemovalShowsWhatWasRemovedAndTheCountOfItsEntries) {
  WriteFoodYear();
  PushEnterOnRow(kTop, 5);
  console.PushKeys({'y', 'y'});
  RemoveCategory(session);
  EXPECT_EQ(TextBefore(0, 3, 63, 15), " REMOVE WHAT ? ");
  // Down and Enter choose the category with reads 0 and 1, so read 2 answers the first question
  // and read 3 the second.
  const std::size_t firstQuestion = 2;
  // The closing blanks count: they show that nothing of the list is left beside the notice. Row 15
  // must still be empty, as the second question goes there.
  const std::vector<std::pair<int, std::string>> notice = {
      {3, "ATTENTION!        "},  {4, "FD                "},  {5, "Food              "},
      {6, "has been removed  "},  {7, "from category file."}, {8, "                  "},
      {9, "Do you also wish  "},  {10, "to remove all     "}, {11, "associated        "},
      {12, "records? (y/N)    "}, {15, "                   "}};
  for (const auto& [row, text] : notice) {
    SCOPED_TRACE(row);
    EXPECT_EQ(TextBefore(firstQuestion, row, 62, static_cast<int>(text.size())), text);
  }
  EXPECT_EQ(TextBefore(firstQuestion + 1, 15, 62, 19), "ARE YOU SURE? (y/N)");
  EXPECT_EQ(Message(18, 3), " 3 ");
  EXPECT_EQ(Message(19, 13), "entries found");
  EXPECT_EQ(Message(20, 14), "Please wait...");
  EXPECT_EQ(Message(22, 5), "Done!");
  // An unframed warning panel.
  EXPECT_EQ(console.Text(2, 61, 20), std::string(20, ' '));
  EXPECT_EQ(console.Bg(2, 61), session.Color(ColorRole::kWarningBg));
  EXPECT_EQ(console.Bg(22, 62), session.Color(ColorRole::kWarningBg));
  EXPECT_EQ(console.Fg(22, 62), session.Color(ColorRole::kWarningFg));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"apples", "hotel"}));
}

TEST_F(CategoryMaintenanceTest, RemovingEntriesOfACodeNoEntryUsesSaysNotFound) {
  WriteFoodYear();
  const std::string yearBefore = YearBytes();
  PushEnterOnRow(kTop, 7);
  console.PushKeys({'y', 'y'});
  RemoveCategory(session);
  // The texts sit five rows lower than in an edit, below the questions: row 18 here against row 13
  // there.
  EXPECT_EQ(Message(18, 19), "XX Unused          ");
  EXPECT_EQ(Message(19, 12), "not found...");
  // Both questions were answered with yes, yet with no matching entry the year must keep every
  // byte.
  EXPECT_EQ(YearBytes(), yearBefore);
  EXPECT_EQ(CategoriesOnDisk(), (std::vector<std::string>{"AA Apples", "FD Food", "HH Hotel"}));
}

// The edit and the removal list share their paging: 18 a page, row 22 for the next one.
struct ListScreen {
  // Besides naming the screen in traces, this is compared with "edit" to decide whether the chosen
  // category should survive, so a new label would change what is checked.
  const char* label;
  void (*run)(Session&);
  std::vector<Key> afterChoice;  // the keys that finish the screen once a category is chosen
};

// The edit needs two Enters, which keep the name and the code, so the file comes out as it was.
// The removal needs one N to its first question.
const ListScreen kListScreens[] = {
    {"edit", EditCategory, {keys::kEnter, keys::kEnter}},
    {"removal", RemoveCategory, {'n'}},
};

TEST_F(CategoryMaintenanceTest, PickerAndListsDrawInTheirOwnColours) {
  struct Case {
    const char* label;
    void (*run)(Session&);
    std::string title;
    ColorRole fg, bg, pointerFg, pointerBg;
    bool barsCleared;  // rows 1 and 24 blank in the list's colours, no function bar
  };
  const Case cases[] = {
      {"picker",
       [](Session& s) {
         // The picker also hands back a name and a code. The lambda drops them in locals, so that
         // it fits the same function pointer as the other two screens.
         std::string name;
         std::string code;
         PickCategory(s, name, code, PickerMode::kPick);
       },
       " SELECT Category ", ColorRole::kPopUpFg, ColorRole::kPopUpBg,
       ColorRole::kSecondaryHighlight, ColorRole::kPopUpBg, false},
      {"edit", EditCategory, " SELECT... ", ColorRole::kMainFg, ColorRole::kMainBg,
       ColorRole::kMainFg, ColorRole::kMainBg, true},
      {"removal", RemoveCategory, " REMOVE WHAT ? ", ColorRole::kWarningFg, ColorRole::kWarningBg,
       ColorRole::kWarningFg, ColorRole::kWarningBg, true},
  };
  // Every role its own colour, so a list drawn in another role's colours shows.
  const std::pair<ColorRole, int> colours[] = {
      {ColorRole::kMainBarFg, 0},  {ColorRole::kMainBarBg, 7}, {ColorRole::kMainFg, 15},
      {ColorRole::kMainBg, 1},     {ColorRole::kPopUpFg, 11},  {ColorRole::kPopUpBg, 3},
      {ColorRole::kWarningFg, 14}, {ColorRole::kWarningBg, 4}, {ColorRole::kSecondaryHighlight, 13},
      {ColorRole::kInfoFg, 9},     {ColorRole::kInfoBg, 5},    {ColorRole::kPrimaryHighlight, 10},
  };
  for (const auto& [role, colour] : colours) session.colors[role] = colour;
  WriteNumberedCategories(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Colours 2 and 6 are given to no role in the table, so a cell the list failed to paint cannot
    // pass for a painted one.
    console.SetColor(2, 6);
    console.ClearScreen();
    console.Print(1, 1, "the caller's bar");
    console.Print(24, 1, "the caller's status");
    // Down moves the pointer from row 4 to row 5, and Esc leaves without a choice. The checks read
    // the screen as the list left it.
    console.PushKeys({keys::kDown, keys::kEsc});
    c.run(session);
    const int fg = session.Color(c.fg);
    const int bg = session.Color(c.bg);
    EXPECT_EQ(console.Text(2, 61, 1), "╔");
    EXPECT_EQ(console.Fg(2, 61), fg);
    EXPECT_EQ(console.Bg(2, 61), bg);
    EXPECT_EQ(console.Text(3, 63, static_cast<int>(c.title.size())), c.title);
    EXPECT_EQ(console.Fg(3, 64), fg);
    EXPECT_EQ(console.Bg(3, 64), bg);
    EXPECT_EQ(console.Text(4, 65, 13), CategoryLine(NumberedCategory(1)));
    EXPECT_EQ(console.Fg(4, 65), fg);
    EXPECT_EQ(console.Bg(4, 65), bg);
    EXPECT_EQ(console.Text(5, 63, 1), "►");
    EXPECT_EQ(console.Fg(5, 63), session.Color(c.pointerFg));
    EXPECT_EQ(console.Bg(5, 63), session.Color(c.pointerBg));
    for (const int row : {1, 24}) {
      SCOPED_TRACE(row);
      if (c.barsCleared) {
        EXPECT_EQ(console.Row(row), std::string(80, ' '));
        EXPECT_EQ(console.Bg(row, 1), bg);
        EXPECT_EQ(console.Bg(row, 80), bg);
      } else {
        // Column 80 lies beyond the caller's texts, so the bar's colour there must come from the
        // picker, not from the caller, who printed in colour 6.
        EXPECT_EQ(console.Bg(row, 80), session.Color(ColorRole::kMainBarBg));
      }
    }
  }
}

TEST_F(CategoryMaintenanceTest, ListsPageByEighteen) {
  struct Case {
    int count;
    std::vector<Key> pages;
    int firstShown;
    int lastShown;
  };
  // A page is 18 rows, but the last one is pulled back to stay full. With 40 categories the first
  // PgDn goes from 1 to 19; the second would reach 37 and stops at 23, showing 23 to 40. PgUp then
  // goes back 18, to 5. Five categories fit on one page and do not move.
  const Case cases[] = {
      {20, {keys::kPgDn}, 3, 20},
      {20, {keys::kPgDn, keys::kPgUp}, 1, 18},
      {40, {keys::kPgDn}, 19, 36},
      {40, {keys::kPgDn, keys::kPgDn}, 23, 40},
      {40, {keys::kPgDn, keys::kPgDn, keys::kPgUp}, 5, 22},
      {5, {keys::kPgDn}, 1, 5},
  };
  for (const ListScreen& screen : kListScreens) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(screen.label) + ", " + std::to_string(c.count) + " categories, " +
                   std::to_string(c.pages.size()) + " page keys");
      WriteNumberedCategories(c.count);
      PushAll(c.pages);
      console.PushKey(keys::kEsc);
      screen.run(session);
      // Esc is the last key, so the screen before it shows the page that the page keys led to.
      const std::size_t lastRead = console.KeysRead() - 1;
      for (int row = kTop; row <= 21; ++row) {
        // Row 4 holds the first category shown. With five categories row 8 gives 5, and row 9
        // gives 6, past the last one, so it must be blank.
        const int k = c.firstShown + row - kTop;
        EXPECT_EQ(TextBefore(lastRead, row, 65, 13),
                  k <= c.lastShown ? CategoryLine(NumberedCategory(k)) : std::string(13, ' '))
            << "row " << row;
      }
    }
  }
}

TEST_F(CategoryMaintenanceTest, ListsChooseByRowAndRowTwentyTwoTakesTheNextPagesFirst) {
  struct Case {
    const char* label;
    int count;
    std::vector<Key> before;
    int row;
    int chosen;
  };
  // Row 22 stands for the category after the page. On the first page of 20 that is 19, although
  // PgDn would show a page starting at 3; on 19 to 36 it is 37.
  const Case cases[] = {
      {"row 22 of the first page", 20, {}, 22, 19},
      {"row 21 of the first page", 20, {}, 21, 18},
      {"second page of 20", 20, {keys::kPgDn}, kTop, 3},
      {"row 22 of the second page of 40", 40, {keys::kPgDn}, 22, 37},
  };
  for (const ListScreen& screen : kListScreens) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(screen.label) + ", " + c.label);
      WriteNumberedCategories(c.count);
      PushAll(c.before);
      PushEnterOnRow(kTop, c.row);
      PushAll(screen.afterChoice);
      screen.run(session);
      EXPECT_EQ(console.PendingKeys(), 0u);
      // Must match the text CategoriesOnDisk gives for this record exactly, or the search below
      // would miss a category that is still there.
      const std::string chosen =
          NumberedCategory(c.chosen).code + " " + NumberedCategory(c.chosen).name.substr(0, 11);
      const std::vector<std::string> after = CategoriesOnDisk();
      const bool kept = std::find(after.begin(), after.end(), chosen) != after.end();
      // The edit kept the chosen category as it was; the removal took it away.
      EXPECT_EQ(kept, std::string(screen.label) == "edit");
      // The count shows that no other category was lost or doubled along with the chosen one.
      EXPECT_EQ(after.size(), static_cast<std::size_t>(kept ? c.count : c.count - 1));
      if (kept) {
        // The edit's last two reads are the Enters for name and code. Before the first of them the
        // name field must show the chosen category.
        EXPECT_EQ(TextBefore(console.KeysRead() - 2, 20, 63, 16), NumberedCategory(c.chosen).name);
      }
    }
  }
}

TEST_F(CategoryMaintenanceTest, ListsIgnoreEnterBelowTheLastCategory) {
  for (const ListScreen& screen : kListScreens) {
    SCOPED_TRACE(screen.label);
    WriteNumberedCategories(5);
    const std::string before = CategoryBytes();
    // Five categories fill rows 4 to 8, so row 12 is empty. Enter must do nothing there, which
    // leaves Esc to end the screen.
    PushEnterOnRow(kTop, 12);
    console.PushKey(keys::kEsc);
    screen.run(session);
    EXPECT_EQ(console.PendingKeys(), 0u);
    EXPECT_EQ(CategoryBytes(), before);
  }
}

TEST_F(CategoryMaintenanceTest, OtherKeysAreIgnoredByTheEditListAndRestartTheRemovalList) {
  struct Case {
    const char* label;
    void (*run)(Session&);
    std::vector<Key> finish;
    // Also picks the expected top row: 0 means the list still starts at category 3, otherwise it
    // is back at 1.
    int removed;  // 0: none
  };
  const Case cases[] = {
      {"edit list keeps its page", EditCategory, {keys::kEnter, keys::kEnter}, 0},
      {"removal list starts again", RemoveCategory, {'n'}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteNumberedCategories(20);
    // PgDn and Home are the next two reads, so this is the number of the Enter, and the screen
    // before it shows what Home did. It has to be taken before the screen runs, as the count goes
    // on from case to case.
    const std::size_t afterOtherKey = console.KeysRead() + 2;
    console.PushKeys({keys::kPgDn, keys::kHome, keys::kEnter});
    PushAll(c.finish);
    c.run(session);
    EXPECT_EQ(console.PendingKeys(), 0u);
    EXPECT_EQ(TextBefore(afterOtherKey, kTop, 65, 13),
              CategoryLine(NumberedCategory(c.removed == 0 ? 3 : 1)));
    // The comparison counts as 1 when a category was removed, giving 19, and as 0 after the edit,
    // giving 20.
    EXPECT_EQ(CategoriesOnDisk().size(), static_cast<std::size_t>(20 - (c.removed != 0)));
  }
}

TEST_F(CategoryMaintenanceTest, RemovalOnAReadOnlyYearFileShowsTheErrorBox) {
  WriteFoodYear();
  MakeYearReadOnly();
  const std::string yearBefore = YearBytes();
  PushEnterOnRow(kTop, 5);
  // Two keys for the questions and one for the error box that follows them.
  console.PushKeys({'y', 'y', ' '});
  RemoveCategory(session);
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_NE(BoxLineBefore(console.KeysRead() - 1).find("Error  75 Path/File access error"),
            std::string::npos)
      << console.LastScreen();
  EXPECT_EQ(YearBytes(), yearBefore);
  // The row of "Done!" must stay blank when the entries could not be removed.
  EXPECT_EQ(Message(22, 5), "     ");
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

TEST_F(CategoryMaintenanceTest, RemovalFromAReadOnlyCategoryFileAsksNothing) {
  WriteFoodYear();
  std::filesystem::permissions(dir / "2026CATS.DAT", std::filesystem::perms::owner_read);
  const std::string before = CategoryBytes();
  const std::string yearBefore = YearBytes();
  PushEnterOnRow(kTop, 5);
  // One key is left after the choice, and it is meant for the error box. A question asked first
  // would take it and leave the box without an answer.
  console.PushKey(' ');
  RemoveCategory(session);
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_NE(BoxLineBefore(console.KeysRead() - 1).find("Error  75"), std::string::npos);
  EXPECT_EQ(CategoryBytes(), before);
  EXPECT_EQ(YearBytes(), yearBefore);
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

TEST_F(CategoryMaintenanceTest, RemovalThatFailsOnTheWayLeavesTheYearFileWhole) {
  struct Case {
    FileOp op;
    const char* fileName;
    int failure;
  };
  // One case for each stage of replacing the year file: making the scratch file, filling it,
  // flushing it and renaming it. The rename is matched by the name it moves to.
  const Case cases[] = {
      {FileOp::kCreate, "tempfile.$$$", failures::kDiskFull},
      {FileOp::kWrite, "tempfile.$$$", failures::kDiskFull},
      {FileOp::kFlush, "tempfile.$$$", failures::kDeviceIoError},
      {FileOp::kRename, "2026LWK.DAT", failures::kDiskFull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName + std::string(" ") + std::to_string(static_cast<int>(c.op)));
    files.SetFaultHook(nullptr);
    // The year is written before the hook is set, so the failure can hit the removal alone and not
    // the preparation.
    WriteFoodYear();
    const std::string yearBefore = YearBytes();
    files.SetFaultHook([&c](FileOp op, const std::filesystem::path& path) {
      if (op == c.op && path.filename() == c.fileName) throw Failure(c.failure);
    });
    PushEnterOnRow(kTop, 5);
    console.PushKeys({'y', 'y', ' '});
    RemoveCategory(session);
    // The hook refers to this case's `c`, so it must be gone before the loop moves on.
    files.SetFaultHook(nullptr);
    EXPECT_EQ(console.PendingKeys(), 0u);
    EXPECT_NE(BoxLineBefore(console.KeysRead() - 1)
                  .find("Error  " + std::to_string(c.failure) + " " +
                        std::string(FailureText(c.failure))),
              std::string::npos)
        << console.LastScreen();
    // The year file is replaced by a rename at the end, so a failure up to and including that step
    // has to leave the old bytes.
    EXPECT_EQ(YearBytes(), yearBefore);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

}  // namespace
}  // namespace lw

namespace lw {
namespace {

// A disk that fails at any one step of a recode: the error box tells, and once the next
// start has finished or undone the change, the category and its entries agree.
TEST_F(CategoryMaintenanceTest, ARecodeFailingAtAnyStepLeavesTheCategoryAndItsEntriesAgreeing) {
  // The closing space is for the error box. An edit that succeeds shows none, so the space stays
  // queued and is the first key the next run reads.
  const auto recodeFoodToGroceries = [this] {
    PushEnterOnRow(kTop, 5);
    console.PushKey(keys::kEnter);
    TypeField("gr");
    console.PushKey(' ');
    EditCategory(session);
  };
  WriteFoodYear();
  // The two states allowed after a failure, each a pair of category and year bytes: one from
  // before the recode and one from a run without faults.
  const std::pair<std::string, std::string> before{CategoryBytes(), YearBytes()};
  recodeFoodToGroceries();
  const std::pair<std::string, std::string> after{CategoryBytes(), YearBytes()};
  // If either file came out unchanged, a half-finished recode could equal one of the two states
  // and the test would prove nothing.
  ASSERT_NE(after.first, before.first);
  ASSERT_NE(after.second, before.second);

  int failAt = 1;
  // Fails step 1, then step 2 and so on, each time from fresh files. The first run that finishes
  // with no failure has used up the steps and leaves by the break.
  for (bool failed = true; failed; ++failAt) {
    SCOPED_TRACE("failing at step " + std::to_string(failAt));
    WriteFoodYear();
    int steps = 0;
    failed = false;
    files.SetFaultHook([&](FileOp op, const std::filesystem::path&) {
      // Counts the operations that change the disk. Others pass without a number, so failAt points
      // at the same step whatever is read in between.
      const bool step = op == FileOp::kCreate || op == FileOp::kWrite || op == FileOp::kFlush ||
                        op == FileOp::kRename || op == FileOp::kRemove;
      // The test for equality fails one step and lets the later ones through, so the clean-up
      // after the failure can still work. The count goes up only when `step` is true.
      if (step && ++steps == failAt) {
        failed = true;
        throw Failure(failures::kDiskFull);
      }
    });
    const std::size_t readsBefore = console.KeysRead();
    recodeFoodToGroceries();
    // Recovery below runs on a working disk, as at a next start; with the hook still set its own
    // steps would be counted too.
    files.SetFaultHook(nullptr);
    if (!failed) break;
    EXPECT_NE(BoxLineBefore(console.KeysRead() - 1).find("Disk full"), std::string::npos);
    EXPECT_GT(console.KeysRead(), readsBefore);
    FinishInterruptedChange(files);
    const std::pair<std::string, std::string> left{CategoryBytes(), YearBytes()};
    // Comparing the pairs catches the mixed result, new categories with old entries or the
    // reverse, which two separate comparisons would let pass.
    EXPECT_TRUE(left == before || left == after)
        << "categories " << (left.first == before.first ? "old" : "new") << ", entries "
        << (left.second == before.second ? "old" : "new");
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
  // The break leaves failAt one above the number of steps, so more than 5 means that at least five
  // different steps were made to fail.
  EXPECT_GT(failAt, 5) << "the recode took fewer steps than its files need";
}

}  // namespace
}  // namespace lw
