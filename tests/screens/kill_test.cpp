// Killing the program at any create, write, flush, rename or remove of an operation that
// changes the year leaves, after the next start, the year files byte for byte as before
// or as after the operation (or at a step the operation shows the user), and no scratch
// file behind.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "screens/categories/category_maintenance.h"
#include "screens/categories/category_recode.h"
#include "screens/entries/backup_files.h"
#include "screens/entries/edit_entry.h"
#include "screens/entries/entry_order.h"
#include "screens/entries/macro_play.h"
#include "screens/entries/sort_entries.h"
#include "support/entries_fixture.h"
#include "support/kill_child.h"
#include "support/writer_cases.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDataFile = "2026LWK.DAT";
constexpr const char* kCategoryFile = "2026CATS.DAT";
// Far more changes than any operation on a dozen records makes.
constexpr int kMostChanges = 500;

struct YearFiles {
  std::string data;
  std::string categories;
  bool operator==(const YearFiles&) const = default;
};

YearFiles ReadYear(const fs::path& dir) {
  return {ReadBytes(dir / kDataFile), ReadBytes(dir / kCategoryFile)};
}

void WriteYear(const fs::path& dir, const YearFiles& year) {
  std::ofstream(dir / kDataFile, std::ios::binary) << year.data;
  std::ofstream(dir / kCategoryFile, std::ios::binary) << year.categories;
}

YearFiles OldYear() {
  return {StartingEntries(), StartingCategories()};
}

std::vector<std::string> FilesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(dir)) names.push_back(item.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class KillTest : public ::testing::Test {
 protected:
  ~KillTest() override {
    std::error_code ignored;
    for (const fs::path& dir : dirs) fs::remove_all(dir, ignored);
  }

  fs::path YearDirectory(const YearFiles& year) {
    dirs.push_back(FreshDirectory());
    WriteYear(dirs.back(), year);
    return dirs.back();
  }

  // Kills the operation at every change in turn, until it completes without reaching the
  // change to kill at. `finished` is the year as the operation left it when not killed;
  // `between` holds the states that the operation shows the user on its way there.
  void KillAtEveryChange(const Operation& operation, const std::vector<YearFiles>& between = {}) {
    const YearFiles old = OldYear();
    const fs::path referenceDir = YearDirectory(old);
    ASSERT_TRUE(ExitedCleanly(RunInChild(referenceDir, operation, 0)));
    finished = ReadYear(referenceDir);
    ASSERT_NE(finished, old) << "the operation changed nothing";
    const std::vector<std::string> yearNames = FilesIn(referenceDir);

    int killAt = 1;
    for (; killAt <= kMostChanges; ++killAt) {
      SCOPED_TRACE("killed at change " + std::to_string(killAt));
      const fs::path dir = YearDirectory(old);
      const int status = RunInChild(dir, operation, killAt);
      if (ExitedCleanly(status)) {
        EXPECT_EQ(ReadYear(dir), finished);
        break;
      }
      ASSERT_TRUE(WasKilled(status)) << "wait status " << status;
      StartAgain(dir);
      const YearFiles left = ReadYear(dir);
      const bool known = left == old || left == finished ||
                         std::find(between.begin(), between.end(), left) != between.end();
      EXPECT_TRUE(known) << "the year files disagree: data "
                         << (left.data == old.data        ? "old"
                             : left.data == finished.data ? "new"
                                                          : "torn")
                         << ", categories "
                         << (left.categories == old.categories        ? "old"
                             : left.categories == finished.categories ? "new"
                                                                      : "torn");
      EXPECT_EQ(FilesIn(dir), yearNames) << "the start left a scratch file or lost a year file";
      // A run after the kill finishes the work despite what the killed one left behind.
      if (left == old) {
        ASSERT_TRUE(ExitedCleanly(RunInChild(dir, operation, 0)));
        EXPECT_EQ(ReadYear(dir), finished);
      }
    }
    EXPECT_LE(killAt, kMostChanges) << "the operation never completed";
    EXPECT_GT(killAt, 1) << "the operation wrote nothing";
    std::printf("[ kill points ] %s: %d\n",
                ::testing::UnitTest::GetInstance()->current_test_info()->name(), killAt - 1);
  }

  std::vector<fs::path> dirs;
  YearFiles finished;
};

TEST_F(KillTest, InsertingAnEntry) {
  KillAtEveryChange([](Session& session, VirtualConsole&) {
    InsertEntryInOrder(session, MakeEntry("03-10-26", "FO", -130000, "inserted"));
  });
}

TEST_F(KillTest, DeletingAnEntry) {
  KillAtEveryChange([](Session& session, VirtualConsole& console) {
    console.PushKey('y');
    DeleteEntry(session, 5);
  });
}

TEST_F(KillTest, RemovingACategoryWithItsEntries) {
  KillAtEveryChange([](Session& session, VirtualConsole&) {
    RemoveCategoryEntries(session, FitText("Groceries", 16), "GR");
  });
}

TEST_F(KillTest, RemovingACategoryFromTheCategoryFileAndThenItsEntries) {
  // The category goes the moment it is chosen; its entries stay until both questions are
  // answered, as they do for a user who answers no.
  YearFiles categoryGone = OldYear();
  categoryGone.categories.erase(0, CategoryRecord::kSize);
  KillAtEveryChange(
      [](Session& session, VirtualConsole& console) {
        // The first category of the removal list, then yes to both questions.
        console.PushKeys({keys::kEnter, 'y', 'y'});
        RemoveCategory(session);
      },
      {categoryGone});
  EXPECT_NE(finished.categories, OldYear().categories);
  EXPECT_NE(finished.data, OldYear().data);
}

TEST_F(KillTest, SortingTheYear) {
  KillAtEveryChange([](Session& session, VirtualConsole&) { SortEntries(session); });
}

TEST_F(KillTest, RecodingACategoryWithItsEntries) {
  KillAtEveryChange([](Session& session, VirtualConsole& console) {
    // FO, its name kept, recoded ZZ: the category file re-sorts and four entries change.
    console.PushKeys({keys::kEnter, keys::kEnter, 'z', 'z', keys::kEnter});
    EditCategory(session);
  });
  EXPECT_NE(finished.categories, OldYear().categories);
  EXPECT_NE(finished.data, OldYear().data);
}

TEST_F(KillTest, PlayingAMacro) {
  KillAtEveryChange([](Session& session, VirtualConsole& console) {
    // The macro is the user's file, there before the play starts.
    std::ofstream(session.book.files.WorkingDir() / "standard.mcr", std::ios::binary)
        << "' monthly\r\nRE\r\n-450\r\nrent\r\nSA\r\n1200\r\nsalary\r\nFO\r\n-5\r\n";
    // Today's date, then the go-ahead.
    console.PushKeys({keys::kEnter, keys::kEnter});
    PlayMacro(session, "standard.mcr");
  });
  EXPECT_EQ(finished.data.size(), OldYear().data.size() + 3 * EntryRecord::kSize);
}

// The backup changes no year file; what matters is the folder it writes to: a kill at any
// step leaves every backup file whole, old or new, and the next backup leaves no scratch.
TEST_F(KillTest, BackingUpToAFolder) {
  const YearFiles old = OldYear();
  const YearFiles oldBackup = {std::string(58, 'o'), std::string(18, 'o')};
  auto backup = [](Session& session, VirtualConsole& console) {
    console.PushKeys({'b', keys::kEnter});
    BackupFiles(session);
  };
  int killAt = 1;
  for (; killAt <= kMostChanges; ++killAt) {
    SCOPED_TRACE("killed at change " + std::to_string(killAt));
    const fs::path dir = YearDirectory(old);
    const fs::path target = dir / "backup";
    fs::create_directory(target);
    WriteYear(target, oldBackup);
    ::setenv("LEDGERWICK_DRIVE_B", target.c_str(), 1);
    const int status = RunInChild(dir, backup, killAt);
    if (ExitedCleanly(status)) {
      EXPECT_EQ(ReadYear(target), old);
      break;
    }
    ASSERT_TRUE(WasKilled(status)) << "wait status " << status;
    const YearFiles left = ReadYear(target);
    EXPECT_TRUE(left.data == old.data || left.data == oldBackup.data);
    EXPECT_TRUE(left.categories == old.categories || left.categories == oldBackup.categories);
    EXPECT_EQ(ReadYear(dir), old);
    ASSERT_TRUE(ExitedCleanly(RunInChild(dir, backup, 0)));
    EXPECT_EQ(ReadYear(target), old);
    EXPECT_EQ(FilesIn(target), (std::vector<std::string>{kCategoryFile, kDataFile}));
  }
  ::unsetenv("LEDGERWICK_DRIVE_B");
  EXPECT_LE(killAt, kMostChanges) << "the backup never completed";
  EXPECT_GT(killAt, 1) << "the backup wrote nothing";
}

}  // namespace
}  // namespace lw
