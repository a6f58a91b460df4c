// The start of every run that reads or writes the data folder.
#include "app/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/failure.h"
#include "platform/joint_replacement.h"

namespace lw {

std::optional<FolderLock> TakeDataFolder(const FileSystem& files) {
  std::optional<FolderLock> lock = FolderLock::TryTake(files.WorkingDir());
  if (!lock) return lock;
  // Every change goes through a scratch file in the folder: one that cannot be written
  // is named now, before the screen opens, not at the first save.
  if (::faccessat(AT_FDCWD, files.WorkingDir().c_str(), W_OK, AT_EACCESS) != 0) {
    throw Failure(failures::kPathFileAccessError, files.WorkingDir(), errno);
  }
  FinishInterruptedChange(files);
  return lock;
}

}  // namespace lw
