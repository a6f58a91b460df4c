// Text files read whole, copied or in place, and split into lines.
#include "book/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "support/failure_of.h"
#include "support/temp_directory.h"

namespace lw {
namespace {

// Bytes that differ from one position to the next, so a shifted or cut view shows.
std::string VariedBytes(std::size_t size) {
  std::string bytes(size, '\0');
  // k * 7 alone repeats every 256 bytes; k / 251 breaks that. Byte 0 is 0, byte 256 is (1792 + 1)
  // % 256 = 1 and byte 4096 is 16, so a view off by a page is seen.
  for (std::size_t k = 0; k < size; ++k) bytes[k] = static_cast<char>((k * 7 + k / 251) % 256);
  return bytes;
}

class TextFileTest : public ::testing::Test {
 protected:
  // Declared before files, which is built on its path.
  TempDirectory dir;
  FileSystem files{dir.Path()};
};

// 300001 bytes are 73 pages of 4096 and 993 bytes more, so the last page is filled only in part.
TEST_F(TextFileTest, InPlaceBytesAreTheFileWhateverItsLength) {
  // Both sides of the length from which a file is mapped, and one of many pages.
  for (const std::size_t size : {std::size_t{1}, std::size_t{65535}, std::size_t{65536},
                                 std::size_t{65537}, std::size_t{300001}}) {
    SCOPED_TRACE(size);
    const std::string bytes = VariedBytes(size);
    dir.WriteFile("TEXT.TXT", bytes);
    const TextFileBytes read = ReadTextFileInPlace(files, "text.txt");
    EXPECT_EQ(read.View(), bytes);
    EXPECT_EQ(ReadTextFile(files, "text.txt"), bytes);
  }
}

TEST_F(TextFileTest, BothReadersRefuseTheSameNames) {
  std::filesystem::create_directory(dir / "FOLDER.TXT");
  dir.WriteFile("EMPTY.TXT", "");
  const struct {
    const char* name;
    // 0 stands for no failure: an empty file is read as empty text, not refused.
    int failure;
  } cases[] = {
      {"missing.txt", failures::kFileNotFound},
      {"folder.txt", failures::kPathFileAccessError},
      {"nowhere/text.txt", failures::kPathNotFound},
      {"empty.txt", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FailureOf([&] { ReadTextFile(files, c.name); }), c.failure);
    // The check inside runs only if the reader returns, so in this table for the empty file alone.
    EXPECT_EQ(FailureOf([&] { EXPECT_TRUE(ReadTextFileInPlace(files, c.name).View().empty()); }),
              c.failure);
  }
}

// One carriage return goes with each line feed and no more: "b\r\r\n" keeps the first. A feed at
// the very end opens no further line, so "ccc\n" is one line, and a text of no bytes gives none.
TEST_F(TextFileTest, LinesEndAtLineFeedsWithTheCarriageReturnBeforeThemLeftOut) {
  const struct {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"LF and CR LF", "a\nbb\r\nccc\n", {"a", "bb", "ccc"}},
      {"empty lines", "\n\r\n\nx", {"", "", "", "x"}},
      {"a last line without an end", "a\nlast", {"a", "last"}},
      {"a CR not before LF", "a\rb\r\r\n", {"a\rb\r"}},
      {"a CR ending the text", "a\nb\r", {"a", "b\r"}},
      {"no text", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TextLines lines(c.text);
    std::vector<std::string> got;
    std::string_view line;
    while (lines.Next(line)) got.emplace_back(line);
    EXPECT_EQ(got, c.lines);
  }
}

}  // namespace
}  // namespace lw
