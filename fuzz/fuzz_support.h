// What the fuzz targets share: a reader that splits the fuzzer's bytes into the pieces a
// target needs, a check that stops the run with a message, and a private folder for the
// targets that work on files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace lw::fuzz {

// Reference sums and values of the checks, wide enough that no sum of amounts wraps.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// A property of the code under test; its failure is a finding, so it stops the run
// whatever the build's NDEBUG says.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property failed: %s\n", property);
  std::abort();
}

// The fuzzer's bytes taken from the front: control bytes first, then texts.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }
  std::uint64_t Word() {
    std::uint64_t word = 0;
    for (int i = 0; i < 8; ++i) word |= std::uint64_t{Byte()} << (8 * i);
    return word;
  }
  // Up to `n` bytes.
  std::string_view Bytes(std::size_t n) {
    const std::string_view piece = rest_.substr(0, n);
    rest_.remove_prefix(piece.size());
    return piece;
  }
  // The text up to the next NUL (which is dropped), or the rest.
  std::string_view Text() {
    const std::size_t end = rest_.find('\0');
    const std::string_view piece = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return piece;
  }
  std::string_view Rest() {
    const std::string_view piece = rest_;
    rest_ = {};
    return piece;
  }
  bool Empty() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// A folder of this process's own for the targets that work on files, on memory-backed
// storage where there is some, since a fuzzer writes its files millions of times; removed
// when the run ends.
class PrivateFolder {
 public:
  PrivateFolder() {
    std::error_code ec;
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
    std::string pattern = (base / "ledgerwick-fuzz-XXXXXX").string();
    Require(mkdtemp(pattern.data()) != nullptr, "a private folder can be made");
    path_ = pattern;
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  ~PrivateFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline const std::filesystem::path& FuzzFolder() {
  static const PrivateFolder folder;
  return folder.Path();
}

// Puts `bytes` in the place of the file at `path`, whole.
inline void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Require(static_cast<bool>(out.flush()), "the fuzz input file can be written");
}

}  // namespace lw::fuzz
