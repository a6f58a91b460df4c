// What the statement import benchmarks share: the year they import into, the files placed
// beside it, and the plain replacement of the year that is their floor.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "book/records.h"
#include "maximal_year.h"

namespace lw {

constexpr int kImportYearEntries = 20000;

inline void PlaceFile(const MaximalYear& year, const std::string& name, const std::string& bytes) {
  RecordFile file = year.files.CreateEmpty(year.Directory() / name, 1);
  file.WriteRecords(1, bytes);
}

// The bytes written whole to a new file, flushed and renamed over `path`, with none of the
// program's layers.
inline bool ReplacePlainly(const std::string& path, const std::string& scratch,
                           const std::string& bytes) {
  const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  return fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
         ::fsync(fd) == 0 && ::close(fd) == 0 && ::rename(scratch.c_str(), path.c_str()) == 0;
}

}  // namespace lw
