// Read-only file mappings.
#include "platform/file_mapping.h"

#include <sys/mman.h>

#include <cerrno>
#include <utility>

#include "platform/failure.h"

namespace lw {

FileMapping::FileMapping(int fd, std::size_t length, const std::filesystem::path& path) {
  if (length == 0) return;
  // Populated up front: one call instead of a fault per page of a walk that reads them all.
  void* data = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  if (data == MAP_FAILED) ThrowFromErrno(errno, false, path);
  data_ = static_cast<char*>(data);
  length_ = length;
}

FileMapping::FileMapping(FileMapping&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), length_(std::exchange(other.length_, 0)) {}

FileMapping& FileMapping::operator=(FileMapping&& other) noexcept {
  if (this != &other) {
    if (data_ != nullptr) ::munmap(data_, length_);
    data_ = std::exchange(other.data_, nullptr);
    length_ = std::exchange(other.length_, 0);
  }
  return *this;
}

FileMapping::~FileMapping() {
  if (data_ != nullptr) ::munmap(data_, length_);
}

}  // namespace lw
