// Files the program creates are readable by their owner only; a file it replaces keeps
// the permission bits it had.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/files.h"
#include "support/temp_directory.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

// The usual umask, which leaves new files readable by everyone unless the program says.
class PrivateFilesTest : public ::testing::Test {
 protected:
  PrivateFilesTest() : files(dir.Path()), oldMask(::umask(022)) {}
  ~PrivateFilesTest() override { ::umask(oldMask); }

  fs::perms Mode(std::string_view name) const {
    return fs::status(dir / name).permissions() & fs::perms::mask;
  }

  TempDirectory dir;
  FileSystem files;
  mode_t oldMask;
};

constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
constexpr fs::perms kShared = kOwnerOnly | fs::perms::group_read | fs::perms::others_read;

TEST_F(PrivateFilesTest, EveryWayOfCreatingAFileMakesItPrivate) {
  (void)files.Open("2026LWK.DAT", 58);
  EXPECT_EQ(Mode("2026LWK.DAT"), kOwnerOnly);

  files.ReplaceContents("PERSONAL.DAT", "personal.$$$", "settings");
  EXPECT_EQ(Mode("PERSONAL.DAT"), kOwnerOnly);

  dir.WriteFile("2026CATS.DAT", "FOFood            ");
  fs::permissions(dir / "2026CATS.DAT", kShared);
  files.CopyFile("2026CATS.DAT", "2027CATS.DAT");
  EXPECT_EQ(Mode("2027CATS.DAT"), kOwnerOnly);

  // A scratch file left over by someone else, readable by all, is private once reused.
  dir.WriteFile("temp.$$$", "left over");
  fs::permissions(dir / "temp.$$$", kShared);
  (void)files.CreateEmpty(dir / "temp.$$$", 58);
  EXPECT_EQ(Mode("temp.$$$"), kOwnerOnly);
}

TEST_F(PrivateFilesTest, AReplacedFileKeepsItsOwnBits) {
  dir.WriteFile("2026LWK.DAT", "old");
  fs::permissions(dir / "2026LWK.DAT", kShared);
  files.ReplaceContents("2026LWK.DAT", "tempsort.$$$", "new");
  EXPECT_EQ(dir.ReadFile("2026LWK.DAT"), "new");
  EXPECT_EQ(Mode("2026LWK.DAT"), kShared);
}

}  // namespace
}  // namespace lw
