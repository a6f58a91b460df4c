// The data folder's lock: one holder at a time, free again however the holder ends.
#include "platform/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/failure.h"
#include "support/temp_directory.h"

namespace lw {
namespace {

// Takes the lock twice within one process, then from a forked child that is killed while holding
// it, and last on a folder that does not exist. Release is checked by taking the lock again.
TEST(FolderLock, OneHolderAtATimeAndFreeWhenItGoes) {
  const TempDirectory dir;
  {
    const std::optional<FolderLock> first = FolderLock::TryTake(dir.Path());
    ASSERT_TRUE(first);
    EXPECT_FALSE(FolderLock::TryTake(dir.Path()));
  }
  // `first` went out of scope with the inner block, so its lock is given up by now.
  EXPECT_TRUE(FolderLock::TryTake(dir.Path()));
  // The lock is on the folder itself: nothing was created in it.
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(FolderLock, AHolderKilledOutrightLeavesNoStaleLock) {
  const TempDirectory dir;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const std::optional<FolderLock> held = FolderLock::TryTake(dir.Path());
    const char told = held ? 'y' : 'n';
    (void)!::write(ready[1], &told, 1);
    ::pause();
    ::_exit(0);
  }
  char told = 0;
  // Blocks until the child has tried for the lock, so the attempt below cannot come too early.
  ASSERT_EQ(::read(ready[0], &told, 1), 1);
  ASSERT_EQ(told, 'y');
  EXPECT_FALSE(FolderLock::TryTake(dir.Path()));
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  // waitpid returns once the child is gone, so this attempt does not race with the kill.
  EXPECT_TRUE(FolderLock::TryTake(dir.Path()));
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(FolderLock, AMissingFolderIsAFailureThatNamesIt) {
  const TempDirectory dir;
  const std::filesystem::path missing = dir.Path() / "gone";
  try {
    (void)FolderLock::TryTake(missing);
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Number(), failures::kFileNotFound);
    EXPECT_EQ(failure.Path(), missing);
  }
}

}  // namespace
}  // namespace lw
