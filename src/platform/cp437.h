// Code page 437, the character set of the screen and the record files, and its
// conversions to and from UTF-8 at the edges of the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lw {

// The glyph of a code as Unicode; code 0 is a blank cell.
char32_t Cp437ToUnicode(std::uint8_t code);

// The code page 437 code of a Unicode character, if it has one.
std::optional<std::uint8_t> UnicodeToCp437(char32_t ch);

// A plain ASCII stand-in for a code, for terminals whose locale is not UTF-8.
char Cp437ToAscii(std::uint8_t code);

std::string Cp437ToUtf8(std::string_view cp437);

// UTF-8 text to code page 437; characters without a code are dropped.
std::string Utf8ToCp437(std::string_view utf8);

// The same with '?' for each character without a code, so that none is lost unseen; an
// accent written apart after its letter (U+0300 to U+036F) is left out, the letter kept.
std::string Utf8ToCp437Marking(std::string_view utf8);

bool IsValidUtf8(std::string_view bytes);

// A text file's line as the program holds it: decoded as UTF-8 when it is valid
// UTF-8, taken as code page 437 bytes otherwise.
std::string TextToCp437(std::string_view bytes);

// Appends the UTF-8 encoding of one character.
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace lw
