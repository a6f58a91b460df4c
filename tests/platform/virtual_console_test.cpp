// The in-memory console: clipping at the edge, code page 437 rows, colours, the script.
#include "platform/virtual_console.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

// Prints to the in-memory console and reads back text and colours by row and column, both counted
// from 1, then queues keys and takes them by reading or polling.
TEST(VirtualConsole, TextPastColumn80IsCutNotWrapped) {
  VirtualConsole console;
  console.SetColor(15, 1);
  console.Print(3, 75, "abcdefghij");
  EXPECT_EQ(console.Text(3, 75, 6), "abcdef");
  EXPECT_EQ(console.Text(4, 1, 4), "    ");
  EXPECT_EQ(console.Fg(3, 80), 15);
  EXPECT_EQ(console.Bg(3, 80), 1);
  // The letters a, b and c fall on columns -2, -1 and 0, so d is the first one visible.
  console.Print(5, -2, "abcdef");
  EXPECT_EQ(console.Text(5, 1, 4), "def ");
  console.Print(6, 81, "x");
  console.Print(26, 1, "x");
  EXPECT_EQ(console.Row(6), std::string(80, ' '));
}

TEST(VirtualConsole, ControlCodesShowAsTheirGlyphs) {
  VirtualConsole console;
  // The length is given because the leading zero byte would end a plain C string.
  console.Print(1, 1, std::string("\x00\x01\x04\x10\x7f\xb0\xc9", 7));
  EXPECT_EQ(console.Text(1, 1, 7), " ☺♦►⌂░╔");
}

TEST(VirtualConsole, ColoursOutOfRangeAreKeptInThePalette) {
  VirtualConsole console;
  // 31 comes back as 15 (31 mod 16), 12 as 4 (12 mod 8).
  console.SetColor(31, 12);
  EXPECT_EQ(console.Foreground(), 15);
  EXPECT_EQ(console.Background(), 4);
}

TEST(VirtualConsole, ReadingPastTheScriptFailsClearly) {
  VirtualConsole console;
  console.Type("a");
  EXPECT_EQ(console.ReadKey(), 'a');
  EXPECT_THROW(console.ReadKey(), ScriptExhausted);
}

TEST(VirtualConsole, PollsSeeOnlyPolledKeysAndPausesTakeNone) {
  VirtualConsole console;
  console.PushKey('n');
  console.PushPolledKey(keys::kEsc);
  console.Pause(3);
  EXPECT_EQ(console.PollKey(), keys::kEsc);
  EXPECT_EQ(console.PollKey(), std::nullopt);
  EXPECT_EQ(console.ReadKey(), 'n');
}

}  // namespace
}  // namespace lw
