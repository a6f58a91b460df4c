// The category picker: its panel-only call, choosing, paging by 17 with the shared line,
// the redraws, and the maintenance screens it opens.
#include "screens/categories/category_picker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/main/screen_settings.h"
#include "support/category_fixture.h"
#include "ui/pointer_select.h"

namespace lw {
namespace {

// Drives the category picker with scripted keys, then checks the texts it hands back, the files on
// disk and the screen as it stood before a given key read. The whole script is pushed before the
// picker is called, because the picker goes on reading until something ends it. TextBefore counts
// reads from 0, so KeysRead() - 1 is the last key, and the screen before it shows the effect of
// the keys ahead of it. Both name and code go in by reference, so a way out without a choice must
// leave them as they were.
constexpr int kTop = 4;
// Rows 4 to 21 make 18 lines, one more than the page step of 17; that spare row is the line two
// full pages share.
constexpr int kBottom = 21;
// As wide as the 13 characters ListedBefore takes from column 65, so an empty row compares equal.
const std::string kBlankLine(13, ' ');

class CategoryPickerTest : public CategoryTest {
 protected:
  // Runs the picker as the main screen does, with the caller's texts in name and code.
  void Pick() { PickCategory(session, name, code, PickerMode::kPick); }

  // The picker rows as they were before key read `read`: each listed line, or blanks.
  std::vector<std::string> ListedBefore(std::size_t read) const {
    std::vector<std::string> lines;
    for (int row = kTop; row <= kBottom; ++row) lines.push_back(TextBefore(read, row, 65, 13));
    return lines;
  }

  // The rows a page of categories first..last of a numbered file fills.
  static std::vector<std::string> Page(int first, int last) {
    std::vector<std::string> lines;
    for (int row = kTop; row <= kBottom; ++row) {
      // Row 4 holds `first`, so Page(3, 20) puts category 20 on row 21, while Page(1, 5) is blank
      // from row 9 down. With last below first, as in Page(1, 0), all 18 lines are blank.
      const int k = first + row - kTop;
      lines.push_back(k <= last ? CategoryLine(NumberedCategory(k)) : kBlankLine);
    }
    return lines;
  }

  // Not filled to 16 characters as a picked name is, so even a refilled copy of the same text
  // would fail the comparisons.
  std::string name = "caller name";
  std::string code = "CC";
};

TEST_F(CategoryPickerTest, PanelOnlyCallDrawsTheSidePanelAndReadsNoKey) {
  WriteNumberedCategories(3);
  name = "firstscreen";
  PickCategory(session, name, code, PickerMode::kPanelOnly);
  EXPECT_EQ(console.KeysRead(), 0u);
  EXPECT_EQ(name, "firstscreen");
  EXPECT_EQ(code, "CC");
  EXPECT_EQ(console.Text(3, 64, 14), "♦ categories ♦");
  EXPECT_EQ(console.Text(4, 64, 13), CategoryLine(NumberedCategory(1)));
}

TEST_F(CategoryPickerTest, OnlyTheExactPanelCallSkipsThePicker) {
  struct Case {
    std::string name;
    PickerMode mode;
  };
  // The call is recognised by the name and the mode together. The right name with kPick, or
  // kPanelOnly with a name that differs in case, is empty or has a trailing blank, still runs the
  // picker.
  const Case cases[] = {{"firstscreen", PickerMode::kPick},
                        {"FIRSTSCREEN", PickerMode::kPanelOnly},
                        {"", PickerMode::kPanelOnly},
                        {"firstscreen ", PickerMode::kPanelOnly}};
  WriteNumberedCategories(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + std::to_string(static_cast<int>(c.mode)));
    std::string pickedName = c.name;
    console.PushKey(keys::kEsc);
    PickCategory(session, pickedName, code, c.mode);
    // Nothing pending means the Esc was read, so the picker ran; the panel-only call would have
    // left it in the queue.
    EXPECT_EQ(console.PendingKeys(), 0u);
    EXPECT_EQ(TextBefore(console.KeysRead() - 1, 3, 63, 17), " SELECT Category ");
    EXPECT_EQ(pickedName, c.name);
  }
}

TEST_F(CategoryPickerTest, EnterTakesTheCategoryOnThatRow) {
  WriteCategories({MakeCategory("AA", "Apples"), MakeCategory("FD", "Food and drink!"),
                   MakeCategory("HH", "Hotel")});
  // Two cells of old screen content in the main screen's pointer column, so the blanks expected
  // there later must come from the picker.
  console.Print(10, 3, "\x10X");
  PushEnterOnRow(kTop, 5);
  Pick();
  // The list cuts the name to 10 characters after the code, but the caller gets the full name
  // filled to 16.
  EXPECT_EQ(name, "Food and drink! ");
  EXPECT_EQ(code, "FD");
  EXPECT_EQ(TextBefore(0, 3, 63, 17), " SELECT Category ");
  EXPECT_EQ(ListedBefore(0)[1], "FD Food and d");
  // The main screen's pointer column is blanked and the picker's own pointer is on row 4.
  EXPECT_EQ(TextBefore(0, 10, 3, 2), "  ");
  EXPECT_EQ(TextBefore(0, 4, 63, 1), "►");
}

TEST_F(CategoryPickerTest, LeavingWithoutAChoiceKeepsTheCallersTexts) {
  struct Case {
    const char* label;
    std::vector<Key> keys;
  };
  // The last two cases open another list and leave it at once. The picker ends with it, so no
  // further key is scripted for the picker itself.
  const Case cases[] = {
      {"Esc", {keys::kEsc}},
      {"Left", {keys::kLeft}},
      {"F3 then leaving the edit list", {keys::kF3, keys::kEsc}},
      {"Del then leaving the removal list", {keys::kDel, keys::kLeft}},
  };
  WriteNumberedCategories(3);
  const std::string before = CategoryBytes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PushAll(c.keys);
    Pick();
    EXPECT_EQ(console.PendingKeys(), 0u);
    EXPECT_EQ(name, "caller name");
    EXPECT_EQ(code, "CC");
    EXPECT_EQ(CategoryBytes(), before);
  }
}

TEST_F(CategoryPickerTest, PagesStepBySeventeenSoThatPagesShareALine) {
  struct Case {
    int count;
    std::vector<Key> pages;
    int firstShown;
    int lastShown;  // below firstShown: an empty list
  };
  // The first line moves by 17 and is then held between 1 and count - 17. With 40 categories, PgDn
  // goes from 1 to 18; a second would reach 35 but stops at 23, so that 40 lands on the bottom
  // row; PgUp then gives 23 - 17 = 6. A list that fits on one page stays at 1.
  const Case cases[] = {
      {20, {keys::kPgDn}, 3, 20},
      {20, {keys::kPgDn, keys::kPgDn}, 3, 20},
      {20, {keys::kPgDn, keys::kPgUp}, 1, 18},
      {20, {keys::kPgUp}, 1, 18},
      {40, {keys::kPgDn}, 18, 35},
      {40, {keys::kPgDn, keys::kPgDn}, 23, 40},
      {40, {keys::kPgDn, keys::kPgDn, keys::kPgUp}, 6, 23},
      {5, {keys::kPgDn}, 1, 5},
      {5, {keys::kPgUp}, 1, 5},
      {0, {keys::kPgDn}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " categories, " + std::to_string(c.pages.size()) +
                 " page keys");
    WriteNumberedCategories(c.count);
    PushAll(c.pages);
    console.PushKey(keys::kEsc);
    Pick();
    // The console keeps counting reads from one case to the next, so the index is taken afresh. It
    // names the Esc, before which all the page keys have been drawn.
    const std::size_t lastRead = console.KeysRead() - 1;
    EXPECT_EQ(ListedBefore(lastRead), Page(c.firstShown, c.lastShown));
    EXPECT_EQ(TextBefore(lastRead, 3, 63, 17), " SELECT Category ");
  }
}

TEST_F(CategoryPickerTest, MoreMarkShowsOnTheFirstPageOnly) {
  WriteNumberedCategories(20);
  console.PushKeys({keys::kPgDn, keys::kPgUp, keys::kEsc});
  Pick();
  // Read 0 sees the opening page, read 1 the page after PgDn and read 2 the first page again. All
  // 16 cells are compared, so a partly erased mark would fail.
  EXPECT_EQ(TextBefore(0, 22, 63, 16), " (MORE...)      ");
  EXPECT_EQ(TextBefore(1, 22, 63, 16), std::string(16, ' '));
  EXPECT_EQ(TextBefore(2, 22, 63, 16), " (MORE...)      ");
}

TEST_F(CategoryPickerTest, EnterChoosesFromThePageOnDisplay) {
  struct Case {
    const char* label;
    int count;
    std::vector<Key> before;  // keys before the pointer goes to `row`
    int row;
    int chosen;
  };
  // The choice is the page's first category plus the row minus 4: after PgDn in 40 the page starts
  // at 18, so row 21 gives 18 + 17 = 35. Neighbouring cases expect different categories, so a text
  // left over from the case before cannot pass.
  const Case cases[] = {
      {"first page, last row", 20, {}, kBottom, 18},
      {"second page of 20", 20, {keys::kPgDn}, kTop, 3},
      {"second page of 40", 40, {keys::kPgDn}, kBottom, 35},
      {"back on the first page", 40, {keys::kPgDn, keys::kPgUp}, 6, 3},
      {"another key shows the first page again", 20, {keys::kPgDn, keys::kHome}, kTop, 1},
      {"Tab shows the first page again", 40, {keys::kPgDn, keys::kTab}, 5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteNumberedCategories(c.count);
    PushAll(c.before);
    // The pointer moves are counted from the top row, so this also relies on the pointer being
    // there after each of the keys in `before`.
    PushEnterOnRow(kTop, c.row);
    Pick();
    EXPECT_EQ(console.PendingKeys(), 0u);
    const CategoryRecord expected = NumberedCategory(c.chosen);
    EXPECT_EQ(name, expected.name);
    EXPECT_EQ(code, expected.code);
  }
}

TEST_F(CategoryPickerTest, EnterBelowTheLastCategoryDrawsThePickerAgain) {
  WriteNumberedCategories(5);
  console.Print(10, 10, "left side");
  // Five categories fill rows 4 to 8, so row 12 is an empty line inside the panel.
  PushEnterOnRow(kTop, 12);
  console.PushKey(keys::kEsc);
  Pick();
  EXPECT_EQ(name, "caller name");
  EXPECT_EQ(code, "CC");
  // The last read is the Esc and the one before it is the Enter. Comparing the two screens shows
  // the pointer leaving row 12 and starting again on row 4.
  const std::size_t afterEnter = console.KeysRead() - 1;
  EXPECT_EQ(TextBefore(afterEnter - 1, 12, 63, 1), "►");
  EXPECT_EQ(TextBefore(afterEnter, 12, 63, 1), " ");
  EXPECT_EQ(TextBefore(afterEnter, kTop, 63, 1), "►");
  EXPECT_EQ(ListedBefore(afterEnter), Page(1, 5));
  // A redraw of the picker leaves the caller's screen on the left alone.
  EXPECT_EQ(TextBefore(afterEnter, 10, 10, 9), "left side");
}

TEST_F(CategoryPickerTest, EmptyCategoryFileShowsAnEmptyPanelAndInsAddsTheFirst) {
  // Enter on the empty list must choose nothing and keep the picker open, or the Ins would not be
  // reached.
  console.PushKeys({keys::kEnter, keys::kIns});
  console.Type("Food");
  console.PushKey(keys::kEnter);
  console.Type("fd");
  // The first Enter ends the code field and the second picks the new category from the redrawn
  // list. The code typed as "fd" is stored and returned as "FD".
  console.PushKeys({keys::kEnter, keys::kEnter});
  Pick();
  EXPECT_EQ(ListedBefore(0), Page(1, 0));
  EXPECT_EQ(ListedBefore(1), Page(1, 0));
  EXPECT_EQ(name, "Food            ");
  EXPECT_EQ(code, "FD");
  EXPECT_EQ(CategoriesOnDisk(), std::vector<std::string>{"FD Food"});
}

TEST_F(CategoryPickerTest, AddedCategoryIsListedInCodeOrder) {
  WriteCategories(
      {MakeCategory("AA", "Apples"), MakeCategory("GR", "Groceries"), MakeCategory("ZZ", "Zoo")});
  console.PushKey(keys::kIns);
  console.Type("Food");
  console.PushKey(keys::kEnter);
  console.Type("fd");
  console.PushKeys({keys::kEnter, keys::kEsc});
  Pick();
  const std::size_t lastRead = console.KeysRead() - 1;
  const std::vector<std::string> listed = ListedBefore(lastRead);
  // The fifth line is compared too, so a duplicate or leftover line below the four categories
  // would show.
  EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + 5),
            (std::vector<std::string>{"AA Apples    ", "FD Food      ", "GR Groceries ",
                                      "ZZ Zoo       ", kBlankLine}));
  EXPECT_EQ(name, "caller name");
}

TEST_F(CategoryPickerTest, HelpThenAFreshCountAndACleanScreen) {
  int helpShown = 0;
  // The help screen stands in for a change of the file while the picker is open: it starts without
  // categories and has two afterwards. Choosing row 5 works only if the picker reads the file
  // again.
  session.screens.helpScreen = [&](Session&) {
    ++helpShown;
    WriteNumberedCategories(2);
  };
  console.Print(10, 10, "left side");
  console.PushKey(keys::kF1);
  PushEnterOnRow(kTop, 5);
  Pick();
  EXPECT_EQ(helpShown, 1);
  EXPECT_EQ(ListedBefore(0), Page(1, 0));
  EXPECT_EQ(TextBefore(0, 10, 10, 9), "left side");
  EXPECT_EQ(ListedBefore(1), Page(1, 2));
  // Unlike the redraw after Enter on an empty row, the return from help clears the caller's screen
  // on the left as well.
  EXPECT_EQ(TextBefore(1, 10, 10, 9), std::string(9, ' '));
  EXPECT_EQ(name, NumberedCategory(2).name);
}

TEST_F(CategoryPickerTest, HelpKeyWithoutAHelpScreenOnlyRedraws) {
  WriteNumberedCategories(2);
  console.PushKey(keys::kF1);
  PushEnterOnRow(kTop, kTop);
  Pick();
  // Just the F1 and the Enter are read: the missing help screen costs no extra key, and the
  // pointer is already on the top row.
  EXPECT_EQ(console.KeysRead(), 2u);
  EXPECT_EQ(code, NumberedCategory(1).code);
}

TEST_F(CategoryPickerTest, EditAndRemovalEndThePickerWithoutAChoice) {
  WriteCategories({MakeCategory("AA", "Apples"), MakeCategory("FD", "Food")});
  WriteEntries({MakeEntry("12-01-26", "FD", -10000, "lunch")});
  struct Case {
    const char* label;
    std::vector<Key> keys;
    std::vector<std::string> categories;
  };
  // The cases build on each other. The edit turns FD into GR, and the removal then starts from AA
  // and GR and takes the first row, leaving GR alone.
  const Case cases[] = {
      // F3, the second row, the name kept, the code typed over.
      {"edit",
       {keys::kF3, keys::kDown, keys::kEnter, keys::kEnter, 'g', 'r', keys::kEnter},
       {"AA Apples", "GR Food"}},
      {"removal", {keys::kDel, keys::kEnter, 'n'}, {"GR Food"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PushAll(c.keys);
    Pick();
    EXPECT_EQ(console.PendingKeys(), 0u);
    EXPECT_EQ(name, "caller name");
    EXPECT_EQ(CategoriesOnDisk(), c.categories);
  }
  // The entry written under FD was recoded by the edit and then left in place when AA was removed.
  EXPECT_EQ(EntryCodes(), std::vector<std::string>{"GR"});
}

TEST_F(CategoryPickerTest, LockSignsOnAgainAndEndsThePickerWithoutAChoice) {
  WriteNumberedCategories(3);
  SettingsRecord settings = CreateSettingsRecord('A');
  settings.userName = FitText("Tester", 28);
  settings.reminderMode = 1;
  WriteBytes(dir / "PERSONAL.DAT", EncodeSettings(settings));
  console.PushKeys({'H', 'x'});
  Pick();
  EXPECT_EQ(console.PendingKeys(), 0u);
  // The name was only in the settings file, so finding it in the session shows that a sign-on read
  // that file.
  EXPECT_EQ(session.book.userName.substr(0, 6), "Tester");
  EXPECT_EQ(name, "caller name");
  EXPECT_EQ(code, "CC");
}

}  // namespace
}  // namespace lw
