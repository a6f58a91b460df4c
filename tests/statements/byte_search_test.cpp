// A byte found in texts of every length around a word's size, wherever it stands, among
// the bytes next to it in value that a word-wide search could take for it.
#include "statements/byte_search.h"

#include <gtest/gtest.h>

#include <string>

namespace lw {
namespace {

TEST(FindByte, FindsTheFirstWhereverItStandsAndTheEndWithoutOne) {
  // Bytes one off the one looked for, with and without the high bit, in front of it.
  const std::string neighbours = "\x0B\x09\x8A\x8B\xFF\x01";
  for (std::size_t size = 0; size <= 20; ++size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) text += neighbours[i % neighbours.size()];
    const char* const begin = text.data();
    SCOPED_TRACE(size);
    EXPECT_EQ(FindByte(begin, begin + size, '\n'), begin + size);
    for (std::size_t at = 0; at < size; ++at) {
      SCOPED_TRACE(at);
      std::string with = text;
      with[at] = '\n';
      // A second one after it, within the same word or the next, is not taken.
      if (at + 1 < size) with[at + 1] = '\n';
      if (at + 5 < size) with[at + 5] = '\n';
      EXPECT_EQ(FindByte(with.data(), with.data() + size, '\n') - with.data(),
                static_cast<std::ptrdiff_t>(at));
    }
  }
}

TEST(FindByte, LooksNoFurtherThanItsEnd) {
  const std::string text = "abcdefgh<ijklmnop<";
  const char* const begin = text.data();
  EXPECT_EQ(FindByte(begin, begin + 8, '<'), begin + 8);
  EXPECT_EQ(FindByte(begin + 9, begin + 17, '<'), begin + 17);
  EXPECT_EQ(FindByte(begin + 9, begin + 18, '<'), begin + 17);
  EXPECT_EQ(FindByte(begin, begin + 18, '\xFF'), begin + 18);
}

// Every byte of a word told apart, whichever others match: no carry from one to the next.
TEST(BytesEqual, TellsEachMatchingByteOfAWordExactly) {
  // One off '<' either way, with the high bit and without, and the lowest and highest.
  const std::string others("=;\xBD\xBB\x00\xFF", 6);
  for (unsigned pattern = 0; pattern < 256; ++pattern) {
    std::string bytes(8, ' ');
    std::uint64_t expected = 0;
    for (std::size_t k = 0; k < 8; ++k) {
      const bool match = (pattern >> k & 1) != 0;
      bytes[k] = match ? '<' : others[(k + pattern) % others.size()];
      if (match) expected |= std::uint64_t{0x80} << (8 * k);
    }
    SCOPED_TRACE(pattern);
    EXPECT_EQ(BytesEqual(LoadWord(bytes.data(), bytes.data() + 8), '<'), expected);
  }
}

TEST(LoadWord, TakesTheFirstByteLowestAndZerosPastTheEnd) {
  const std::string text = "\x01\x02\x03\x04\x05\x06\x07\x08\x09";
  const char* const begin = text.data();
  EXPECT_EQ(LoadWord(begin, begin + 9), 0x0807060504030201u);
  EXPECT_EQ(LoadWord(begin + 1, begin + 9), 0x0908070605040302u);
  EXPECT_EQ(LoadWord(begin, begin + 3), 0x030201u);
  EXPECT_EQ(LoadWord(begin, begin), 0u);
}

}  // namespace
}  // namespace lw
