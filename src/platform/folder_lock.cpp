// The data folder's lock: flock on the folder opened read-only, so nothing is created.
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/failure.h"

namespace lw {

// Takes a folder's exclusive lock with flock and ties it to an open descriptor: TryTake hands the
// descriptor to the object, a move passes it on and leaves -1 behind, and closing it drops the
// lock.
FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<FolderLock> FolderLock::TryTake(const std::filesystem::path& folder) {
  // Close-on-exec keeps a program started from this one from inheriting the descriptor and holding
  // the lock.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) ThrowFromErrno(errno, false, folder);
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FolderLock(fd);
    const int err = errno;
    if (err == EINTR) continue;
    ::close(fd);
    if (err == EWOULDBLOCK) return std::nullopt;
    ThrowFromErrno(err, false, folder);
  }
}

}  // namespace lw
