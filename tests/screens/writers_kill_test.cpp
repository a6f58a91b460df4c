// Killing any writer at any create, write, flush, rename or remove leaves, after the next
// start, every file of the folder byte for byte as before, as after the writer, or at a
// step the writer shows the user; and no scratch file behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/kill_child.h"
#include "support/writer_cases.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

// Far more changes than any writer on a dozen records makes.
constexpr int kMostChanges = 500;

std::string Describe(const Folder& left, const Folder& old, const Folder& finished) {
  std::string out;
  for (const auto& [name, bytes] : left) {
    const auto was = old.find(name);
    const auto now = finished.find(name);
    out += name + ": " +
           (was != old.end() && was->second == bytes        ? "old"
            : now != finished.end() && now->second == bytes ? "new"
                                                            : "torn") +
           "\n";
  }
  return out;
}

using WritersKillTest = WriterTest;

TEST_P(WritersKillTest, LeavesEveryFileOldOrNewAndNoScratch) {
  const WriterCase& writer = GetParam();
  const Operation operation = [&writer](Session& session, VirtualConsole& console) {
    PlayWriter(writer, session, console);
  };
  const fs::path referenceDir = StartingFolder();
  const Folder old = ReadFolder(referenceDir);
  ASSERT_TRUE(ExitedCleanly(RunInChild(referenceDir, operation, 0)));
  const Folder finished = ReadFolder(referenceDir);

  int killAt = 1;
  for (; killAt <= kMostChanges; ++killAt) {
    SCOPED_TRACE("killed at change " + std::to_string(killAt));
    const fs::path dir = StartingFolder();
    const int status = RunInChild(dir, operation, killAt);
    if (ExitedCleanly(status)) {
      EXPECT_EQ(ReadFolder(dir), finished);
      break;
    }
    ASSERT_TRUE(WasKilled(status)) << "wait status " << status;
    StartAgain(dir);
    const Folder left = ReadFolder(dir);
    const bool known = left == old || left == finished ||
                       (writer.shownOnTheWay && writer.shownOnTheWay(old, finished, left));
    EXPECT_TRUE(known) << Describe(left, old, finished);
    EXPECT_EQ(StrayFiles(left, old, finished), std::vector<std::string>{});
  }
  EXPECT_LE(killAt, kMostChanges) << "the writer never completed";
  EXPECT_GT(killAt, 1) << "the writer wrote nothing";
  std::printf("[ kill points ] %s: %d\n", writer.name.c_str(), killAt - 1);
}

std::vector<WriterCase> KilledHere() {
  std::vector<WriterCase> cases = EveryWriter();
  std::erase_if(cases, [](const WriterCase& writer) { return writer.killedElsewhere; });
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Writers, WritersKillTest, ::testing::ValuesIn(KilledHere()),
                         [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace lw
