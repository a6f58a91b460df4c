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

}  // namespace
}  // namespace lw
