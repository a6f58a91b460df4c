// Key codes delivered by a console: a character is its code page 437 code (0-255),
// a named key a value above 255. Enter, Esc, Tab and Backspace arrive as their
// control characters, as DOS delivered them.
#pragma once

namespace lw {

using Key = int;

namespace keys {
constexpr Key kBackspace = 8;
constexpr Key kTab = 9;
constexpr Key kEnter = 13;
constexpr Key kEsc = 27;
constexpr Key kSpace = 32;

constexpr Key kUp = 0x100;
constexpr Key kDown = 0x101;
constexpr Key kLeft = 0x102;
constexpr Key kRight = 0x103;
constexpr Key kHome = 0x104;
constexpr Key kEnd = 0x105;
constexpr Key kPgUp = 0x106;
constexpr Key kPgDn = 0x107;
constexpr Key kIns = 0x108;
constexpr Key kDel = 0x109;
constexpr Key kF1 = 0x110;  // F1..F10 are consecutive
constexpr Key kF2 = kF1 + 1;
constexpr Key kF3 = kF1 + 2;
constexpr Key kF4 = kF1 + 3;
constexpr Key kF5 = kF1 + 4;
constexpr Key kF6 = kF1 + 5;
constexpr Key kF7 = kF1 + 6;
constexpr Key kF8 = kF1 + 7;
constexpr Key kF9 = kF1 + 8;
constexpr Key kF10 = kF1 + 9;
}  // namespace keys

constexpr bool IsCharacter(Key key) {
  return key >= 0 && key <= 255;
}
constexpr Key FunctionKey(int n) {
  return keys::kF1 + n - 1;
}

// Single-key answers are letters compared without regard to case; `letter` is A to Z.
constexpr bool IsLetterKey(Key key, char letter) {
  return key == letter || key == letter - 'A' + 'a';
}

}  // namespace lw
