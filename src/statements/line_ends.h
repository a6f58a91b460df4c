// Line ends counted fast: the statement readers count them through megabytes to name the
// line of every element.
#pragma once

#include <cstddef>
#include <string_view>

namespace lw {

// The '\n' in `text`. Taken in blocks of a fixed size, which the compiler turns into
// vector instructions.
inline int CountLineEnds(std::string_view text) {
  constexpr std::size_t kBlock = 64;
  std::size_t count = 0;
  std::size_t i = 0;
  for (; i + kBlock <= text.size(); i += kBlock) {
    unsigned char block = 0;
    for (std::size_t k = 0; k < kBlock; ++k)
      block += static_cast<unsigned char>(text[i + k] == '\n');
    count += block;
  }
  for (; i < text.size(); ++i) count += static_cast<std::size_t>(text[i] == '\n');
  return static_cast<int>(count);
}

}  // namespace lw
