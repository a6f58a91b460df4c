// Text files as the browser and the import read them: the whole file at once (a long one
// in place), its lines split at LF with a CR before the LF left out, and the lines as
// screen text.
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

namespace lw {

// The lines of a text: LF ends a line and a CR just before it is not part of it; a last
// line without a line end is a line; a text ending in LF has no empty line after it.
class TextLines {
 public:
  explicit TextLines(std::string_view bytes) : rest_(bytes) {}
  // The next line in `line`; false at the end.
  bool Next(std::string_view& line);

 private:
  std::string_view rest_;
};

// Inline, for the loops that take a long file's lines one by one.
inline bool TextLines::Next(std::string_view& line) {
  if (rest_.empty()) return false;
  const std::size_t end = rest_.find('\n');
  if (end == std::string_view::npos) {
    line = rest_;
    rest_ = {};
  } else {
    line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
  }
  if (!line.empty() && line.back() == '\r' && end != std::string_view::npos) line.remove_suffix(1);
  return true;
}

// The whole file, read at once. A folder fails with 75 and a name in a folder that does
// not exist with 76, so neither passes for a missing or empty file.
std::string ReadTextFile(const FileSystem& files, std::string_view name);
// A text file's bytes for a reader that walks them once: a long file mapped, its cache read
// where it lies with no copy to fill first; a short one copied, as ReadTextFile does.
class TextFileBytes {
 public:
  explicit TextFileBytes(const RecordFile& file);
  std::string_view View() const { return mapped_ ? mapping_.Bytes() : std::string_view(copy_); }

 private:
  bool mapped_ = false;
  FileMapping mapping_;
  std::string copy_;
};

// The whole file in place, with ReadTextFile's failures.
TextFileBytes ReadTextFileInPlace(const FileSystem& files, std::string_view name);

// How a text file's bytes are taken: all below 128, valid UTF-8, or code page 437.
enum class TextEncoding { kAscii, kUtf8, kCp437 };

TextEncoding EncodingOf(std::string_view bytes);

// A line as screen text (code page 437): decoded when the file is valid UTF-8 (bytes
// below 128, control characters included, kept as they are), its bytes otherwise.
std::string ScreenTextOfLine(std::string_view line, TextEncoding encoding);

// The name with its last part (the file name itself) upper-cased: folders keep their
// spelling, which a case-sensitive file system needs, and the file is matched without
// regard to case.
std::string UpperCaseFileName(std::string_view name);

}  // namespace lw
