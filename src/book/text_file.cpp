// Reading text files whole and splitting them into lines.
#include "book/text_file.h"

#include <cstdint>
#include <cstring>
#include <filesystem>

#include "platform/cp437.h"
#include "platform/failure.h"

namespace lw {

namespace {

bool IsAsciiByte(char c) {
  return static_cast<unsigned char>(c) < 0x80;
}

// The end of the run of bytes below 128 from `pos`, eight bytes at a time.
std::size_t AsciiRunEnd(std::string_view bytes, std::size_t pos) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  while (pos + sizeof(std::uint64_t) <= bytes.size()) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + pos, sizeof word);
    if ((word & kHighBits) != 0) break;
    pos += sizeof word;
  }
  while (pos < bytes.size() && IsAsciiByte(bytes[pos])) ++pos;
  return pos;
}

// A folder fails with 75 and a name in a missing folder with 76 before the file is opened.
void CheckTextFilePath(const FileSystem& files, std::string_view name) {
  const std::filesystem::path path = files.Resolve(name);
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw Failure(failures::kPathFileAccessError, path);
  const std::filesystem::path folder = path.parent_path();
  if (!folder.empty() && !std::filesystem::exists(folder, ec))
    throw Failure(failures::kPathNotFound, path);
}

}  // namespace

std::string ReadTextFile(const FileSystem& files, std::string_view name) {
  CheckTextFilePath(files, name);
  return files.ReadWhole(name);
}

// Below this a copy costs no more than the mapping's calls, and a short special file that
// reads but cannot be mapped still reads.
constexpr std::uintmax_t kTextMappedFrom = 64 * 1024;

TextFileBytes::TextFileBytes(const RecordFile& file) {
  if (file.Length() >= kTextMappedFrom) {
    mapping_ = file.MapAll();
    mapped_ = true;
  } else {
    copy_ = file.ReadAll();
  }
}

TextFileBytes ReadTextFileInPlace(const FileSystem& files, std::string_view name) {
  CheckTextFilePath(files, name);
  return TextFileBytes(files.OpenToRead(name, 1));
}

// In valid UTF-8 a byte below 128 is never part of a longer character, so a text splits
// into runs of single bytes and runs of longer characters, and only the latter need the
// full check. Most files are plain ASCII, which this keeps to one fast pass.
TextEncoding EncodingOf(std::string_view bytes) {
  bool ascii = true;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    pos = AsciiRunEnd(bytes, pos);
    const std::size_t start = pos;
    while (pos < bytes.size() && !IsAsciiByte(bytes[pos])) ++pos;
    if (pos == start) continue;
    ascii = false;
    if (!IsValidUtf8(bytes.substr(start, pos - start))) return TextEncoding::kCp437;
  }
  return ascii ? TextEncoding::kAscii : TextEncoding::kUtf8;
}

std::string ScreenTextOfLine(std::string_view line, TextEncoding encoding) {
  if (encoding != TextEncoding::kUtf8) return std::string(line);
  std::string out;
  out.reserve(line.size());
  std::size_t pos = 0;
  while (pos < line.size()) {
    std::size_t next = pos;
    while (next < line.size() && IsAsciiByte(line[next])) ++next;
    out.append(line.substr(pos, next - pos));
    pos = next;
    while (next < line.size() && !IsAsciiByte(line[next])) ++next;
    if (next > pos) out += Utf8ToCp437(line.substr(pos, next - pos));
    pos = next;
  }
  return out;
}

std::string UpperCaseFileName(std::string_view name) {
  std::string upper(name);
  const std::size_t slash = upper.find_last_of('/');
  for (std::size_t i = slash == std::string::npos ? 0 : slash + 1; i < upper.size(); ++i) {
    if (upper[i] >= 'a' && upper[i] <= 'z') upper[i] = static_cast<char>(upper[i] - 'a' + 'A');
  }
  return upper;
}

}  // namespace lw
