// Taking the data folder for a run: one program per folder, and whatever a killed run left
// behind finished or removed before anything reads the files.
#pragma once

#include <optional>

#include "platform/files.h"
#include "platform/folder_lock.h"

namespace lw {

// The folder's lock, held for as long as the result lives, after finishing a cut-off
// joint change and removing stale scratch files; nothing when another program is using the
// folder, and then no file has been touched. A folder this process may not write fails
// with 75 naming it, and nothing is touched.
std::optional<FolderLock> TakeDataFolder(const FileSystem& files);

}  // namespace lw
