// Line ends counted and made one kind.
#include "statements/line_ends.h"

#include <algorithm>
#include <cstdint>

namespace lw {

namespace {

// An LF, or a CR that no LF follows: a CR LF counts once, at its LF.
constexpr std::uint8_t EndsLine(char c, char next) {
  return static_cast<std::uint8_t>((c == '\n') | ((c == '\r') & (next != '\n')));
}

// The line ends among bytes [from, to) of `text`, the byte after them looked at for a CR.
// In blocks of a fixed size, which the compiler turns into vector instructions; small
// ones, as the OFX readers count a file span by span, from one element to the next.
std::size_t CountLineEndsBetween(std::string_view text, std::size_t from, std::size_t to) {
  constexpr std::size_t kBlock = 16;
  const char* const bytes = text.data();
  const std::size_t size = text.size();
  std::size_t count = 0;
  std::size_t i = from;
  // Each block looks one byte past its end, so the last byte of the text is left for the
  // tail.
  for (; i + kBlock <= to && i + kBlock < size; i += kBlock) {
    std::uint8_t block = 0;
    for (std::size_t k = 0; k < kBlock; ++k) block += EndsLine(bytes[i + k], bytes[i + k + 1]);
    count += block;
  }
  for (; i < to; ++i) count += EndsLine(bytes[i], i + 1 == size ? '\0' : bytes[i + 1]);
  return count;
}

}  // namespace

std::size_t CountLineEnds(std::string_view text) {
  return CountLineEndsBetween(text, 0, text.size());
}

void UnifyLineEnds(std::string& text) {
  // A lone CR is one that no LF follows; a CR LF stays. In blocks of a fixed size, looked
  // at as vector instructions do and written only when they hold a lone CR, which most
  // statements lack: one search for every CR of CR LF lines would cost more.
  constexpr std::size_t kBlock = 16;
  char* const bytes = text.data();
  const std::size_t size = text.size();
  auto lone = [bytes](std::size_t at) {
    return static_cast<std::uint8_t>((bytes[at] == '\r') & (bytes[at + 1] != '\n'));
  };
  std::size_t i = 0;
  // Each block looks one byte past its end, so the last byte of the text is left for the
  // tail.
  for (; i + kBlock < size; i += kBlock) {
    std::uint8_t any = 0;
    for (std::size_t k = 0; k < kBlock; ++k) any |= lone(i + k);
    if (any == 0) continue;
    for (std::size_t k = 0; k < kBlock; ++k) {
      if (lone(i + k) != 0) bytes[i + k] = '\n';
    }
  }
  for (; i < size; ++i) {
    if (bytes[i] == '\r' && (i + 1 == size || bytes[i + 1] != '\n')) bytes[i] = '\n';
  }
}

int LineCounter::LineAt(std::size_t offset) {
  const std::size_t to = std::min(offset, text_.size());
  if (to < at_) {
    at_ = 0;
    line_ = firstLine_;
  }
  line_ += static_cast<int>(CountLineEndsBetween(text_, at_, to));
  at_ = to;
  return line_;
}

}  // namespace lw
