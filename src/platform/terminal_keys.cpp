// The key decoding of the terminal console, kept free of curses so it can be tested alone.
#include "platform/terminal_keys.h"

#include <array>

#include "platform/cp437.h"

namespace lw {

namespace {

struct Sequence {
  std::u32string_view text;  // what follows the Esc
  Key key;
};

// The sequences of xterm, tmux/screen, rxvt and the Linux console in both cursor-key
// modes; terminfo normally names them first, these cover a terminal that is described
// wrongly.
constexpr std::array<Sequence, 40> kSequences = {{
    {U"[A", keys::kUp},    {U"[B", keys::kDown},  {U"[C", keys::kRight}, {U"[D", keys::kLeft},
    {U"OA", keys::kUp},    {U"OB", keys::kDown},  {U"OC", keys::kRight}, {U"OD", keys::kLeft},
    {U"[H", keys::kHome},  {U"[F", keys::kEnd},   {U"OH", keys::kHome},  {U"OF", keys::kEnd},
    {U"[1~", keys::kHome}, {U"[2~", keys::kIns},  {U"[3~", keys::kDel},  {U"[4~", keys::kEnd},
    {U"[5~", keys::kPgUp}, {U"[6~", keys::kPgDn}, {U"[7~", keys::kHome}, {U"[8~", keys::kEnd},
    {U"OP", keys::kF1},    {U"OQ", keys::kF2},    {U"OR", keys::kF3},    {U"OS", keys::kF4},
    {U"[11~", keys::kF1},  {U"[12~", keys::kF2},  {U"[13~", keys::kF3},  {U"[14~", keys::kF4},
    {U"[15~", keys::kF5},  {U"[17~", keys::kF6},  {U"[18~", keys::kF7},  {U"[19~", keys::kF8},
    {U"[20~", keys::kF9},  {U"[21~", keys::kF10}, {U"[[A", keys::kF1},   {U"[[B", keys::kF2},
    {U"[[C", keys::kF3},   {U"[[D", keys::kF4},   {U"[[E", keys::kF5},   {U"OM", keys::kEnter},
}};

struct SequenceEnd {
  bool complete = true;
  std::size_t end = 0;  // characters of the sequence, its final character included
};

constexpr bool InRange(char32_t ch, char32_t low, char32_t high) {
  return ch >= low && ch <= high;
}

// A control sequence ("[") or a single shift ("O", which old xterms also send with a
// modifier, as "O5P"): parameters, intermediates and one final character; the Linux
// console's function keys are "[[" and one letter. A character that fits none of these
// ends a broken sequence before it.
SequenceEnd FindSequenceEnd(std::u32string_view after) {
  if (after[0] == U'[' && after.size() >= 2 && after[1] == U'[') {
    if (after.size() == 2) return {false, 2};
    return {true, 3};
  }
  std::size_t i = 1;
  while (i < after.size() && InRange(after[i], 0x30, 0x3F)) ++i;
  while (i < after.size() && InRange(after[i], 0x20, 0x2F)) ++i;
  if (i == after.size()) return {false, i};
  if (InRange(after[i], 0x40, 0x7E)) return {true, i + 1};
  return {true, i};
}

std::optional<Key> KnownSequence(std::u32string_view text) {
  for (const Sequence& sequence : kSequences) {
    if (sequence.text == text) return sequence.key;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Key> KeyFromCharacter(char32_t ch) {
  switch (ch) {
    case U'\r':
    case U'\n':
      return keys::kEnter;
    case 0x7F:
    case 0x08:
      return keys::kBackspace;
    case 0:
      return std::nullopt;
    default:
      break;
  }
  if (ch < 0x20) return static_cast<Key>(ch);
  const std::optional<std::uint8_t> code = UnicodeToCp437(ch);
  if (!code) return std::nullopt;
  return static_cast<Key>(*code);
}

EscapeReading ReadEscape(std::u32string_view after, bool ended) {
  if (after.empty())
    return ended ? EscapeReading{true, keys::kEsc, 0} : EscapeReading{false, {}, 0};
  if (after[0] == 0x1B) {
    // Esc and a sequence is the Alt form of a key (rxvt's Alt-arrows): none of ours.
    if (after.size() == 1 && !ended) return {false, {}, 0};
    if (after.size() == 1 || (after[1] != U'[' && after[1] != U'O')) return {true, keys::kEsc, 0};
    const EscapeReading inner = ReadEscape(after.substr(1), ended);
    return {inner.complete, std::nullopt, inner.complete ? inner.used + 1 : 0};
  }
  if (after[0] != U'[' && after[0] != U'O') return {true, std::nullopt, 1};  // Alt and a character
  const SequenceEnd found = FindSequenceEnd(after);
  if (!found.complete) {
    if (!ended) return {false, {}, 0};
    return {true, std::nullopt, after.size()};
  }
  return {true, KnownSequence(after.substr(0, found.end)), found.end};
}

}  // namespace lw
