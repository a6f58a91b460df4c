// Key decoding of the terminal: typed characters, and what follows an Esc.
#include "platform/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace lw {
namespace {

std::string Show(std::u32string_view text) {
  std::string out;
  for (const char32_t ch : text) {
    if (ch >= 0x20 && ch < 0x7F) {
      out += static_cast<char>(ch);
    } else {
      out += '<';
      out += std::to_string(static_cast<unsigned>(ch));
      out += '>';
    }
  }
  return out;
}

TEST(TerminalKeys, TypedCharactersBecomeTheirCodes) {
  struct Case {
    char32_t input;
    std::optional<Key> expected;
  };
  const Case cases[] = {
      {U'\r', keys::kEnter},
      {U'\n', keys::kEnter},
      {0x7F, keys::kBackspace},
      {0x08, keys::kBackspace},
      {U'\t', keys::kTab},
      {U'a', 'a'},
      {U' ', keys::kSpace},
      {U'~', '~'},
      {0x01, 1},
      {U'é', 130},
      {U'░', 176},
      {U'╔', 201},
      {U'\u00A0', 255},
      {U'€', std::nullopt},
      {U'漢', std::nullopt},
      {0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Show(std::u32string(1, c.input)));
    EXPECT_EQ(KeyFromCharacter(c.input), c.expected);
  }
}

// A note typed with accented letters: each arrives as its code page 437 code, and a
// character the code page lacks is left out.
TEST(TerminalKeys, LettersTypedIntoANoteArriveAsTheirCodes) {
  std::vector<Key> typed;
  for (const char32_t ch : std::u32string_view(U"ßé€ñ")) {
    if (const std::optional<Key> key = KeyFromCharacter(ch)) typed.push_back(*key);
  }
  EXPECT_EQ(typed, (std::vector<Key>{0xE1, 0x82, 0xA4}));
}

TEST(TerminalKeys, WhatFollowsAnEscIsOneKeyOrNothing) {
  struct Case {
    std::u32string after;
    bool ended;
    bool complete;
    std::optional<Key> key;
    std::size_t used;
  };
  const Case cases[] = {
      // The Esc key itself: nothing followed in time, or another Esc starts afresh.
      {U"", true, true, keys::kEsc, 0},
      {U"", false, false, std::nullopt, 0},
      {U"\x1b", true, true, keys::kEsc, 0},
      {U"\x1bx", false, true, keys::kEsc, 0},
      {U"\x1b\x1b[A", false, true, keys::kEsc, 0},
      // Esc and a sequence: the Alt form of a key, swallowed whole.
      {U"\x1b", false, false, std::nullopt, 0},
      {U"\x1b[A", false, true, std::nullopt, 3},
      {U"\x1bOP", false, true, std::nullopt, 3},
      {U"\x1b[5~q", false, true, std::nullopt, 4},
      {U"\x1b[", false, false, std::nullopt, 0},
      {U"\x1b[1;", true, true, std::nullopt, 4},
      // Named keys in the forms of xterm, tmux, rxvt and the Linux console.
      {U"[A", false, true, keys::kUp, 2},
      {U"OB", false, true, keys::kDown, 2},
      {U"[C", false, true, keys::kRight, 2},
      {U"OD", false, true, keys::kLeft, 2},
      {U"[H", false, true, keys::kHome, 2},
      {U"OF", false, true, keys::kEnd, 2},
      {U"[1~", false, true, keys::kHome, 3},
      {U"[4~", false, true, keys::kEnd, 3},
      {U"[2~", false, true, keys::kIns, 3},
      {U"[3~", false, true, keys::kDel, 3},
      {U"[5~", false, true, keys::kPgUp, 3},
      {U"[6~", false, true, keys::kPgDn, 3},
      {U"OP", false, true, keys::kF1, 2},
      {U"OS", false, true, keys::kF4, 2},
      {U"[11~", false, true, keys::kF1, 4},
      {U"[15~", false, true, keys::kF5, 4},
      {U"[17~", false, true, keys::kF6, 4},
      {U"[21~", false, true, keys::kF10, 4},
      {U"[[A", false, true, keys::kF1, 3},
      {U"[[E", false, true, keys::kF5, 3},
      {U"OM", false, true, keys::kEnter, 2},
      // A key followed by more input uses only its own characters.
      {U"[3~x", false, true, keys::kDel, 3},
      {U"[A[B", false, true, keys::kUp, 2},
      // Unknown sequences are swallowed whole: Ctrl-arrows, F11, F12, Alt-letters.
      {U"[1;5C", false, true, std::nullopt, 5},
      {U"[1;5Cq", false, true, std::nullopt, 5},
      {U"[23~", false, true, std::nullopt, 4},
      {U"[24~", false, true, std::nullopt, 4},
      {U"O5P", false, true, std::nullopt, 3},
      {U"[1;2P", false, true, std::nullopt, 5},
      {U"x", false, true, std::nullopt, 1},
      {U"xy", false, true, std::nullopt, 1},
      {U"[200~", false, true, std::nullopt, 5},
      // Sequences cut short: wait for more, or drop what came when nothing more does.
      {U"[", false, false, std::nullopt, 0},
      {U"[1;", false, false, std::nullopt, 0},
      {U"[[", false, false, std::nullopt, 0},
      {U"O", false, false, std::nullopt, 0},
      {U"[", true, true, std::nullopt, 1},
      {U"[1;5", true, true, std::nullopt, 4},
      {U"O", true, true, std::nullopt, 1},
      // A character that cannot be in a sequence ends a broken one before it.
      {U"[1;\x1b", false, true, std::nullopt, 3},
      {U"[1\r", false, true, std::nullopt, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Show(c.after) + (c.ended ? " (ended)" : ""));
    const EscapeReading reading = ReadEscape(c.after, c.ended);
    EXPECT_EQ(reading.complete, c.complete);
    EXPECT_EQ(reading.key, c.key);
    EXPECT_EQ(reading.used, c.used);
  }
}

}  // namespace
}  // namespace lw
