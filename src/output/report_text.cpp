// Appending code page 437 text as UTF-8.
#include "output/report_text.h"

#include <cstdint>
#include <cstring>

#include "platform/cp437.h"

namespace lw {

namespace {

// Blank to tilde stand for themselves in both; the codes below and above are glyphs.
bool IsPlainAscii(char c) {
  return c >= ' ' && c <= '~';
}

// True when none of the eight bytes of `word` is below blank, a tilde's successor or
// above: each byte masked to seven bits, then tested with carries that cannot cross.
bool EightPlainAscii(std::uint64_t word) {
  constexpr std::uint64_t kLow = 0x7F7F7F7F7F7F7F7FULL;
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  const std::uint64_t low = word & kLow;
  const std::uint64_t isDelete = low + 0x0101010101010101ULL;     // 0x7F reaches the high bit
  const std::uint64_t isPrintable = low + 0x6060606060606060ULL;  // blank and up reach it
  return ((word | isDelete | ~isPrintable) & kHigh) == 0;
}

}  // namespace

void AppendAsUtf8(std::string& out, std::string_view cp437) {
  std::size_t at = 0;
  while (at < cp437.size()) {
    std::size_t run = at;
    for (std::uint64_t word = 0; run + 8 <= cp437.size(); run += 8) {
      std::memcpy(&word, cp437.data() + run, 8);
      if (!EightPlainAscii(word)) break;
    }
    while (run < cp437.size() && IsPlainAscii(cp437[run])) ++run;
    out.append(cp437.substr(at, run - at));
    if (run == cp437.size()) break;
    AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(cp437[run])));
    at = run + 1;
  }
}

}  // namespace lw
