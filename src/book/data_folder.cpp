// The start of every run that reads or writes the data folder.
#include "book/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "book/settings_file.h"
#include "platform/failure.h"
#include "platform/joint_replacement.h"
#include "platform/scratch_names.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

// The report's and the register's scratch files lie in the settings' scratch path; those a
// killed run left there go too. That folder is not the data folder: a file there that
// cannot be removed, or settings that cannot be read, are left for the run to meet.
void RemoveStaleScratchInScratchPath(const FileSystem& files) {
  std::error_code ec;
  if (!fs::is_regular_file(files.Resolve(kSettingsFileName), ec)) return;
  try {
    const std::string path =
        ScratchPathOf(CompleteSettings(files.ReadWhole(kSettingsFileName), 'A', ""));
    if (path.empty()) return;
    for (const std::string_view name : scratch_names::kInScratchPath) {
      const fs::path stale = files.Resolve(path + std::string(name));
      // A link there goes too, itself and not what it points at: a later run would write
      // through it.
      const fs::file_status status = fs::symlink_status(stale, ec);
      if (fs::is_regular_file(status) || fs::is_symlink(status)) files.Remove(stale);
    }
  } catch (const Failure&) {
  }
}

}  // namespace

std::optional<FolderLock> TakeDataFolder(const FileSystem& files) {
  std::optional<FolderLock> lock = FolderLock::TryTake(files.WorkingDir());
  if (!lock) return lock;
  // Every change goes through a scratch file in the folder: one that cannot be written
  // is named now, before the screen opens, not at the first save.
  if (::faccessat(AT_FDCWD, files.WorkingDir().c_str(), W_OK, AT_EACCESS) != 0) {
    throw Failure(failures::kPathFileAccessError, files.WorkingDir(), errno);
  }
  FinishInterruptedChange(files);
  RemoveStaleScratchInScratchPath(files);
  return lock;
}

}  // namespace lw
