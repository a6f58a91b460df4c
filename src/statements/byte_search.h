// A byte found in a statement's text a word at a time: the readers look for the end of a
// line or of a tag a few bytes on, where a call to memchr costs more than the search.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace lw {

// The first `byte` in [at, end), else `end`. A word's lowest byte that matches is told
// exactly by the borrow trick; those above it may be told falsely, so only the lowest is
// taken.
inline const char* FindByte(const char* at, const char* end, char byte) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    const std::uint64_t pattern = kOnes * static_cast<unsigned char>(byte);
    for (; end - at >= 8; at += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, at, sizeof word);
      const std::uint64_t x = word ^ pattern;
      const std::uint64_t matches = (x - kOnes) & ~x & kHighs;
      if (matches != 0) return at + (std::countr_zero(matches) >> 3);
    }
  }
  while (at < end && *at != byte) ++at;
  return at;
}

}  // namespace lw
