// Code page 437 text written as UTF-8 from a table of every code's bytes.
#include "output/report_text.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/cp437.h"

namespace lw {

namespace {

// One code's UTF-8 bytes; a glyph takes at most three.
struct Utf8Glyph {
  std::array<char, kUtf8PerCode> bytes{};
  std::uint8_t length = 0;
};

std::array<Utf8Glyph, 256> MakeGlyphs() {
  std::array<Utf8Glyph, 256> glyphs{};
  for (int code = 0; code < 256; ++code) {
    std::string utf8;
    AppendUtf8(utf8, Cp437ToUnicode(static_cast<std::uint8_t>(code)));
    Utf8Glyph& glyph = glyphs[static_cast<std::size_t>(code)];
    utf8.copy(glyph.bytes.data(), kUtf8PerCode);
    glyph.length = static_cast<std::uint8_t>(utf8.size());
  }
  return glyphs;
}

const std::array<Utf8Glyph, 256>& Glyphs() {
  static const std::array<Utf8Glyph, 256> glyphs = MakeGlyphs();
  return glyphs;
}

// The length of the run of printable ASCII that `text` starts with.
std::size_t PlainRun(std::string_view text) {
  std::size_t run = 0;
  for (std::uint64_t word = 0; run + 8 <= text.size(); run += 8) {
    std::memcpy(&word, text.data() + run, 8);
    if (!EightPlainAscii(word)) break;
  }
  while (run < text.size() && IsPlainAscii(text[run])) ++run;
  return run;
}

}  // namespace

void AppendAsUtf8(std::string& out, std::string_view cp437) {
  const std::size_t run = PlainRun(cp437);
  out.append(cp437.substr(0, run));
  if (run == cp437.size()) return;
  const std::size_t start = out.size();
  out.resize(start + (cp437.size() - run) * kUtf8PerCode);
  char* const end = PutAsUtf8(out.data() + start, cp437.substr(run));
  out.resize(static_cast<std::size_t>(end - out.data()));
}

char* PutAsUtf8(char* to, std::string_view cp437) {
  const std::array<Utf8Glyph, 256>& glyphs = Glyphs();
  std::size_t at = 0;
  while (at < cp437.size()) {
    const std::size_t run = PlainRun(cp437.substr(at));
    to = PutPlain(to, cp437.substr(at, run));
    at += run;
    // The glyphs that follow, up to the next plain stretch worth a fast run.
    for (; at < cp437.size() && !IsPlainAscii(cp437[at]); ++at) {
      const Utf8Glyph& glyph = glyphs[static_cast<std::uint8_t>(cp437[at])];
      std::memcpy(to, glyph.bytes.data(), kUtf8PerCode);
      to += glyph.length;
    }
  }
  return to;
}

TextBlock::TextBlock(const TextSink* sink, std::size_t wholeSize)
    : sink_(sink), block_(kPieceSize, '\0') {
  if (sink_ == nullptr) whole_.reserve(wholeSize);
}

char* TextBlock::RoomPastPiece(std::size_t most) {
  if (used_ > 0 && used_ + most > kPieceSize) Spill();
  // Only a line longer than a piece makes the block grow.
  if (used_ + most > block_.size()) block_.resize(used_ + most);
  return block_.data() + used_;
}

void TextBlock::AddLine(std::string_view cp437, std::string_view lineEnd) {
  char* to = Room(cp437.size() * kUtf8PerCode + lineEnd.size());
  to = PutAsUtf8(to, cp437);
  Commit(PutPlain(to, lineEnd));
}

void TextBlock::Spill() {
  if (used_ == 0) return;
  if (sink_ != nullptr) {
    (*sink_)(std::string_view(block_.data(), used_));
  } else {
    whole_.append(block_.data(), used_);
  }
  used_ = 0;
}

std::string TextBlock::Finish() && {
  Spill();
  return std::move(whole_);
}

}  // namespace lw
