// The entry editor and a category recoded from its picker: the entry on screen takes the
// new code, as the entries in the file do, and a save stores it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/entries/edit_entry.h"
#include "support/entries_fixture.h"

namespace lw {
namespace {

class EditEntryRecodeTest : public EntriesTest {
 protected:
  EditEntryRecodeTest() {
    WriteCategories({{"FO", FitText("Food", 16)}, {"GR", FitText("Groceries", 16)}});
    WriteEntries({MakeEntry("03-15-26", "FO", -125000, "march food"),
                  MakeEntry("02-10-26", "GR", 1000000, "salary"),
                  MakeEntry("01-05-26", "FO", 0, "open item")});
  }

  std::vector<std::string> Codes() const {
    std::vector<std::string> codes;
    for (const EntryRecord& entry : ReadEntries()) codes.push_back(entry.categoryCode);
    return codes;
  }

  // Opens the picker from the category line and recodes the category on its `row` to
  // `code` with F3, the name kept.
  void RecodeFromThePicker(int row, const std::string& code) {
    console.PushKeys({keys::kDown, keys::kEnter, keys::kF3});
    for (int down = 4; down < row; ++down) console.PushKey(keys::kDown);
    console.PushKeys({keys::kEnter, keys::kEnter});
    console.Type(code);
    console.PushKey(keys::kEnter);
  }
};

TEST_F(EditEntryRecodeTest, ASaveAfterARecodeStoresTheNewCode) {
  RecodeFromThePicker(4, "zz");
  console.PushKey(keys::kF2);
  int recno = 1;
  EditEntry(session, recno);
  EXPECT_EQ(console.PendingKeys(), 0u);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"ZZ", "GR", "ZZ"}));
  // The box showed the new code and its name before the save.
  EXPECT_EQ(console.Text(10, 14, 22), "ZZ  Food              ");
}

TEST_F(EditEntryRecodeTest, ARecodeOfAnotherCategoryLeavesTheEntrysCode) {
  RecodeFromThePicker(5, "zz");
  console.PushKey(keys::kF2);
  int recno = 1;
  EditEntry(session, recno);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"FO", "ZZ", "FO"}));
}

}  // namespace
}  // namespace lw
