// Code page 437 text as UTF-8, the form of the text the reports write: appended to a
// string, or put a line at a time into one block of text that is handed on in large
// pieces. Both take each code's bytes from one table, with a fast path for the printable
// ASCII that most of a report is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace lw {

// The most bytes one code takes in UTF-8: every glyph of the code page lies below U+10000.
inline constexpr std::size_t kUtf8PerCode = 3;

void AppendAsUtf8(std::string& out, std::string_view cp437);

// Writes `cp437` as UTF-8 from `to`, which has room for kUtf8PerCode bytes a code, and
// gives the end of what it wrote.
char* PutAsUtf8(char* to, std::string_view cp437);

// Writes bytes that are already text (ASCII, UTF-8) as they are; gives the end.
inline char* PutPlain(char* to, std::string_view bytes) {
  if (!bytes.empty()) std::memcpy(to, bytes.data(), bytes.size());
  return to + bytes.size();
}

// Blank to tilde stand for themselves in both; the codes below and above are glyphs.
inline bool IsPlainAscii(char c) {
  return c >= ' ' && c <= '~';
}

// True when none of the eight bytes of `word` is below blank, a tilde's successor or
// above: each byte masked to seven bits, then tested with carries that cannot cross.
inline bool EightPlainAscii(std::uint64_t word) {
  constexpr std::uint64_t kLow = 0x7F7F7F7F7F7F7F7FULL;
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  const std::uint64_t low = word & kLow;
  const std::uint64_t isDelete = low + 0x0101010101010101ULL;     // 0x7F reaches the high bit
  const std::uint64_t isPrintable = low + 0x6060606060606060ULL;  // blank and up reach it
  return ((word | isDelete | ~isPrintable) & kHigh) == 0;
}

// A record's text field of `kWidth` codes as PutAsUtf8 writes it: a field of plain ASCII,
// as most are, is copied whole in a few moves.
template <std::size_t kWidth>
char* PutFieldAsUtf8(char* to, std::string_view field) {
  bool plain = field.size() == kWidth;
  std::size_t at = 0;
  for (; plain && at + 8 <= kWidth; at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, field.data() + at, 8);
    plain = EightPlainAscii(word);
  }
  for (; plain && at < kWidth; ++at) plain = IsPlainAscii(field[at]);
  if (!plain) return PutAsUtf8(to, field);
  std::memcpy(to, field.data(), kWidth);
  return to + kWidth;
}

// Takes a report's text a piece at a time, for a stream or a file.
using TextSink = std::function<void(std::string_view)>;

// A report's text made a line at a time. With a sink, the text goes to it in pieces of
// about kPieceSize bytes and the block stays small and warm; without one, it is gathered
// whole.
class TextBlock {
 public:
  static constexpr std::size_t kPieceSize = 64 * 1024;

  // `wholeSize` is a guess at the size of a text gathered whole.
  TextBlock(const TextSink* sink, std::size_t wholeSize);

  // Room for `most` bytes at the end of the text: write them from the pointer, then give
  // their end to Commit.
  char* Room(std::size_t most) {
    if (used_ + most > kPieceSize) return RoomPastPiece(most);
    return block_.data() + used_;
  }
  void Commit(const char* end) { used_ = static_cast<std::size_t>(end - block_.data()); }

  // A line of code page 437 text and its end.
  void AddLine(std::string_view cp437, std::string_view lineEnd);

  // Hands the rest to the sink; without one, gives the whole text.
  std::string Finish() &&;

 private:
  char* RoomPastPiece(std::size_t most);
  void Spill();

  const TextSink* sink_;
  std::string block_;
  std::size_t used_ = 0;
  std::string whole_;
};

}  // namespace lw
