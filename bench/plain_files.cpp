/*
 * Does whole-file reads and writes directly on POSIX descriptors. Both writers share one loop that
 * carries on after partial writes, and both close the descriptor before looking at the outcome, so
 * a failed write does not leave it open.
 */
#include "plain_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lw {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(fd, bytes.data(), bytes.size());
    if (done <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
  return true;
}

}  // namespace

PlainBytes ReadPlainly(const std::string& path) {
  PlainBytes bytes;
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return bytes;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    const auto size = static_cast<std::size_t>(st.st_size);
    bytes.data.reset(new char[size]);
    // The size grows by what read returned, so a file that ends early yields a shorter view, not
    // unread buffer bytes.
    while (bytes.size < size) {
      const ssize_t got = ::read(fd, bytes.data.get() + bytes.size, size - bytes.size);
      if (got <= 0) break;
      bytes.size += static_cast<std::size_t>(got);
    }
  }
  ::close(fd);
  return bytes;
}

bool WriteNewPlainly(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, bytes);
  return ::close(fd) == 0 && written;
}

bool ReplacePlainly(const std::string& path, const std::string& scratch, std::string_view bytes) {
  const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // The rename comes last: when writing, flushing or closing fails, `path` keeps its old contents.
  return ::close(fd) == 0 && written && ::rename(scratch.c_str(), path.c_str()) == 0;
}

}  // namespace lw
