// A file's bytes mapped for reading, for operations that walk a whole record file once:
// the pages of the file's cache are read where they lie, with no copy to fill first.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace lw {

// A private mapping that is only ever read: a write through it would be a fault, so the
// file on disk changes only through the one-step replacement.
class FileMapping {
 public:
  FileMapping() = default;
  // The first `length` bytes of the open file `fd`, all of them mapped at once; the
  // mapping outlives the descriptor. An empty length maps nothing.
  FileMapping(int fd, std::size_t length, const std::filesystem::path& path);
  FileMapping(FileMapping&& other) noexcept;
  FileMapping& operator=(FileMapping&& other) noexcept;
  FileMapping(const FileMapping&) = delete;
  FileMapping& operator=(const FileMapping&) = delete;
  ~FileMapping();

  std::string_view Bytes() const { return {data_, length_}; }

 private:
  char* data_ = nullptr;
  std::size_t length_ = 0;
};

}  // namespace lw
