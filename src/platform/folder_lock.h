// One program per data folder: an advisory lock on the folder itself, which the system
// drops when its holder ends in any way, so a crash leaves no stale lock and no file.
#pragma once

#include <filesystem>
#include <optional>

namespace lw {

class FolderLock {
 public:
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // The lock of `folder`, or nothing when another program holds it. A folder that cannot
  // be opened raises its failure.
  static std::optional<FolderLock> TryTake(const std::filesystem::path& folder);

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace lw
