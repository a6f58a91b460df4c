// The browser's work file: every line's record whatever surrounds it, across the writer's
// chunks, and the file's encoding deciding lines that are not plain ASCII.
#include "screens/tools/text_browser_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_directory.h"

namespace lw {
namespace {

// The record of a line: its first 80 bytes, blank-filled.
std::string RecordOf(const std::string& line) {
  std::string record = line.substr(0, kBrowserLineWidth);
  record.resize(kBrowserLineWidth, ' ');
  return record;
}

std::string Repeated(const std::string& piece, int count) {
  std::string text;
  for (int k = 0; k < count; ++k) text += piece;
  return text;
}

class BrowserPagesTest : public ::testing::Test {
 protected:
  // Loads `bytes` as the browsed file; returns the title.
  std::string Load(const std::string& bytes) {
    dir.WriteFile("text.txt", bytes);
    return pages.Load("text.txt");
  }

  TempDirectory dir;
  FileSystem files{dir.Path()};
  BrowserPages pages{files};
};

TEST_F(BrowserPagesTest, EveryLineIsItsOwnRecordWhateverFollowsIt) {
  // Lengths on both sides of 80 and empty lines, short lines before long ones, and more
  // lines than the writer holds at once, so records fall on its chunks' edges.
  std::vector<std::string> lines;
  for (int k = 0; k < 2600; ++k) {
    const auto length = static_cast<std::size_t>((k * 37) % 170);
    lines.emplace_back(length, static_cast<char>('a' + k % 26));
  }
  std::string text = "Title\r\n";
  std::string work;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    text += lines[k] + (k % 3 == 0 ? "\r\n" : "\n");
    work += RecordOf(lines[k]);
  }
  EXPECT_EQ(Load(text), "Title");
  ASSERT_EQ(pages.LastLine(), static_cast<int>(lines.size()));
  EXPECT_EQ(dir.ReadFile("temptext.@@@"), work);
  for (const int k : {1, 2, 80, 1024, 1025, 2048, 2049, 2600}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(pages.Fetch(k), RecordOf(lines[static_cast<std::size_t>(k - 1)]));
  }
  pages.Close();
}

TEST_F(BrowserPagesTest, TheWholeFileDecidesHowALineIsRead) {
  const std::string x80(80, 'x');
  const struct {
    const char* what;
    std::string bytes;
    std::string title;
    std::vector<std::string> records;  // code page 437
  } cases[] = {
      {"UTF-8 first met after the title",
       "Head\nplain\n\xC3\xA9t\xC3\xA9\n",
       "Head",
       {"plain", "\x82t\x82"}},
      {"UTF-8 in the title alone", "Caf\xC3\xA9\nplain\n", "Caf\x82", {"plain"}},
      {"a later byte makes the file code page 437",
       "Head\n\xC3\xA9\nlast \xFF\n",
       "Head",
       {"\xC3\xA9", "last \xFF"}},
      {"UTF-8 past a line's 80th byte",
       "Head\n" + x80 + "\xC3\xA9\n\xC3\xA9\n",
       "Head",
       {x80, "\x82"}},
      {"a UTF-8 line longer than 80 bytes",
       "Head\n" + std::string(41, 'y') + Repeated("\xC3\xA9", 50) + "\n",
       "Head",
       {std::string(41, 'y') + std::string(39, '\x82')}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Load(c.bytes), c.title);
    ASSERT_EQ(pages.LastLine(), static_cast<int>(c.records.size()));
    for (std::size_t k = 0; k < c.records.size(); ++k) {
      EXPECT_EQ(pages.Fetch(static_cast<int>(k + 1)), RecordOf(c.records[k])) << k;
    }
    pages.Close();
  }
}

}  // namespace
}  // namespace lw
