// Every writer keeps the folder private: the files it creates, scratch files among them,
// are 0600 whatever the umask,
// a file it replaces keeps its bits, and each scratch file it writes in the working
// folder is one the next start removes when a killed run left it behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/scratch_names.h"
#include "support/kill_child.h"
#include "support/writer_cases.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kUserBits = fs::perms(0640);

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool InScratchList(const std::string& name) {
  return std::any_of(
      scratch_names::kAll.begin(), scratch_names::kAll.end(),
      [&](std::string_view known) { return Lower(std::string(known)) == Lower(name); });
}

class WritersPrivateFilesTest : public WriterTest {
 protected:
  WritersPrivateFilesTest() : oldMask(::umask(0)) {}
  ~WritersPrivateFilesTest() override { ::umask(oldMask); }

  // Runs the writer undisturbed on `dir`; gives the names of the working folder's files it
  // created, and the bits of every file it created as they were at its first write.
  std::set<std::string> RunCreatingIn(const fs::path& dir) {
    VirtualConsole console;
    FileSystem files(dir);
    Book book(files);
    Session session(console, book);
    OpenYear(session, console);
    std::set<std::string> created;
    std::set<fs::path> createdPaths;
    files.SetFaultHook([&](FileOp op, const fs::path& path) {
      if (op == FileOp::kCreate) {
        createdPaths.insert(path);
        if (path.parent_path() == dir) created.insert(path.filename());
      }
      if (op == FileOp::kWrite && createdPaths.contains(path) && !bitsAtWrite.contains(path)) {
        bitsAtWrite[path] = ModeOf(path);
      }
    });
    for (const Key key : GetParam().keys) console.PushKey(key);
    GetParam().call(session);
    return created;
  }

  std::map<fs::path, unsigned> bitsAtWrite;

  const mode_t oldMask;
};

TEST_P(WritersPrivateFilesTest, CreatesPrivateFilesAndKeepsTheBitsOfThoseItReplaces) {
  const fs::path dir = StartingFolder();
  const Folder old = ReadFolder(dir);
  for (const auto& [name, bytes] : old) fs::permissions(dir / name, kUserBits);
  RunCreatingIn(dir);
  const Folder finished = ReadFolder(dir);
  ASSERT_TRUE(finished != old || !bitsAtWrite.empty()) << "the writer wrote nothing";
  // Scratch files too, while they live.
  for (const auto& [path, bits] : bitsAtWrite) EXPECT_EQ(bits, 0600u) << path;
  for (const auto& [name, bytes] : finished) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ModeOf(dir / name), old.contains(name) ? 0640u : 0600u);
  }
}

TEST_P(WritersPrivateFilesTest, ItsScratchFilesAreOnesTheNextStartRemoves) {
  const fs::path dir = StartingFolder();
  const std::set<std::string> created = RunCreatingIn(dir);
  const Folder finished = ReadFolder(dir);
  std::set<std::string> scratches;
  for (const std::string& name : created) {
    if (!finished.contains(name)) scratches.insert(name);
  }
  if (scratches.empty()) GTEST_SKIP() << "the writer writes no scratch file in the folder";
  for (const std::string& name : scratches) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(InScratchList(name)) << "a scratch file the start does not know";
    const fs::path stale = StartingFolder();
    WriteFile(stale / name, "left by a killed run");
    StartAgain(stale);
    EXPECT_FALSE(fs::exists(stale / name));
  }
}

INSTANTIATE_TEST_SUITE_P(Writers, WritersPrivateFilesTest, ::testing::ValuesIn(EveryWriter()),
                         [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace lw
