// The start of every run that reads or writes the data folder.
#include "app/data_folder.h"

#include "platform/joint_replacement.h"

namespace lw {

std::optional<FolderLock> TakeDataFolder(const FileSystem& files) {
  std::optional<FolderLock> lock = FolderLock::TryTake(files.WorkingDir());
  if (lock) FinishInterruptedChange(files);
  return lock;
}

}  // namespace lw
