// A disk that fills in the middle of a write: the system takes part of it and refuses the
// rest. Every writer then leaves each file as it was or whole as after, never a part of a
// record or of a line, and no scratch file. The file size limit makes the writes short.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/kill_child.h"
#include "support/writer_cases.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

// Runs the writer in a child whose files may not grow past `limit` bytes; gives the wait
// status (exit 0: the writer came back).
int RunWithSizeLimit(const WriterCase& writer, const fs::path& dir, rlim_t limit) {
  const Operation operation = [&writer](Session& session, VirtualConsole& console) {
    for (const Key key : writer.keys) console.PushKey(key);
    for (const Key key : writer.afterFailure) console.PushKey(key);
    for (int k = 0; k < 8; ++k) console.PushKey(keys::kEsc);
    writer.call(session);
  };
  return RunInChildWith(dir, operation, [limit](FileSystem&) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit size{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0) throw std::runtime_error("no size limit");
  });
}

using WritersShortWriteTest = WriterTest;

TEST_P(WritersShortWriteTest, LeavesEveryFileOldOrWhole) {
  const WriterCase& writer = GetParam();
  const fs::path referenceDir = StartingFolder();
  const Folder old = ReadFolder(referenceDir);
  ASSERT_TRUE(ExitedCleanly(RunWithSizeLimit(writer, referenceDir, RLIM_INFINITY)));
  const Folder finished = ReadFolder(referenceDir);

  // Limits at and around every size a file has before and after, and half-way between.
  std::set<rlim_t> limits = {0, 1};
  for (const Folder* folder : {&old, &finished}) {
    for (const auto& [name, bytes] : *folder) {
      const rlim_t size = bytes.size();
      const rlim_t before = old.contains(name) ? old.at(name).size() : 0;
      for (const rlim_t limit :
           {size / 2, size - 1, size, size + 1, before + (size - before) / 2}) {
        if (limit != RLIM_INFINITY) limits.insert(limit);
      }
    }
  }
  for (const rlim_t limit : limits) {
    SCOPED_TRACE("files limited to " + std::to_string(limit) + " bytes");
    const fs::path dir = StartingFolder();
    const int status = RunWithSizeLimit(writer, dir, limit);
    EXPECT_TRUE(ExitedCleanly(status)) << "wait status " << status;
    const Folder left = ReadFolder(dir);
    const bool known = left == old || left == finished ||
                       (writer.shownOnTheWay && writer.shownOnTheWay(old, finished, left));
    EXPECT_TRUE(known) << "a file is neither as before nor as after";
    EXPECT_EQ(StrayFiles(left, old, finished), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(Writers, WritersShortWriteTest, ::testing::ValuesIn(EveryWriter()),
                         [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace lw
