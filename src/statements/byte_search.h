// A byte found in a statement's text a word at a time: the readers look for the end of a
// line or of a tag a few bytes on, where a call to memchr costs more than the search.
#pragma once

#include <bit>
#include <cstddef>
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

// The eight bytes from `at` as a word, the first the lowest, zeros past `end`.
inline std::uint64_t LoadWord(const char* at, const char* end) {
  std::uint64_t word = 0;
  if (std::endian::native == std::endian::little && end - at >= 8) {
    std::memcpy(&word, at, sizeof word);
    return word;
  }
  for (std::size_t k = 0; k < 8 && at + k < end; ++k) {
    word |= std::uint64_t{static_cast<unsigned char>(at[k])} << (8 * k);
  }
  return word;
}

// The bytes of `word` equal to `byte`, each told by its high bit: exact for every byte, as
// no carry crosses from one byte to the next.
constexpr std::uint64_t BytesEqual(std::uint64_t word, char byte) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
  const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(byte));
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

}  // namespace lw
