// No writer writes through a link planted at a scratch name: in the working folder, in the
// scratch path or in the backup folder, the file a link points at keeps its bytes and its
// bits, and what the writer puts in place is a regular file of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/scratch_names.h"
#include "support/kill_child.h"
#include "support/writer_cases.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVictimBytes = "someone else's file\n";
constexpr unsigned kVictimMode = 0644;

class WritersPlantedLinksTest : public WriterTest {
 protected:
  WritersPlantedLinksTest() : victimDir(FreshDirectory()), victim(victimDir / "victim.txt") {
    WriteFile(victim, kVictimBytes);
    fs::permissions(victim, fs::perms(kVictimMode));
  }
  ~WritersPlantedLinksTest() override {
    std::error_code ignored;
    fs::remove_all(victimDir, ignored);
  }

  // A link at every scratch name in each folder a writer may put scratch files in.
  void PlantLinks(const fs::path& dir) const {
    for (const fs::path& folder : {dir, dir / "scratch", dir / "backup"}) {
      if (!fs::is_directory(folder)) continue;
      for (const std::string_view name : scratch_names::kAll) {
        fs::create_symlink(victim, folder / name);
      }
    }
  }

  fs::path victimDir;
  fs::path victim;
};

TEST_P(WritersPlantedLinksTest, WritesNothingThroughALink) {
  const WriterCase& writer = GetParam();
  const Operation operation = [&writer](Session& session, VirtualConsole& console) {
    PlayWriter(writer, session, console);
  };
  const fs::path referenceDir = StartingFolder();
  ASSERT_TRUE(ExitedCleanly(RunInChild(referenceDir, operation, 0)));
  const Folder finished = ReadFolder(referenceDir);

  const fs::path dir = StartingFolder();
  PlantLinks(dir);
  ASSERT_TRUE(ExitedCleanly(RunInChild(dir, operation, 0)));
  EXPECT_EQ(ReadBytes(victim), kVictimBytes);
  EXPECT_EQ(ModeOf(victim), kVictimMode);
  for (const auto& [name, bytes] : finished) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / name)));
    EXPECT_EQ(ReadBytes(dir / name), bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Writers, WritersPlantedLinksTest, ::testing::ValuesIn(EveryWriter()),
                         [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace lw
