// Turning what a terminal sends into keys: typed characters into code page 437 codes,
// and the bytes after an Esc into the Esc key, a named key, or nothing at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/keys.h"

namespace lw {

// One result of a terminal's key reader: a character, or the reader's code of a named key.
struct TerminalInput {
  bool keyCode = false;
  std::uint32_t value = 0;
};

// A typed character as a key: control characters as DOS delivered them (CR and LF both
// Enter, DEL Backspace), others by their code page 437 code; none for a character
// without one.
std::optional<Key> KeyFromCharacter(char32_t ch);

// How the characters that followed an Esc within a few milliseconds read.
struct EscapeReading {
  bool complete = true;    // false: the sequence may still go on, so read more
  std::optional<Key> key;  // none: a sequence the program does not know, dropped whole
  std::size_t used = 0;    // characters of the input that belong to this key
};

// `after` holds what followed the Esc; `ended` says no more arrived in time. An Esc
// on its own (or before another Esc that starts no sequence) is the Esc key; a known CSI
// or SS3 sequence is its named key; Alt-letters, Alt-keys sent as Esc and a sequence,
// modified keys, F11, F12 and other sequences give no key.
EscapeReading ReadEscape(std::u32string_view after, bool ended);

}  // namespace lw
