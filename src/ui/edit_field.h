// The single-line field editor and the four-digit date entry.
#pragma once

#include <string>

#include "ui/session.h"

namespace lw {

namespace exit_codes {
constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kUp = 10;
constexpr int kDown = 11;
}  // namespace exit_codes

// What a field takes: any character from 32 to 254, or only digits, "." and "-".
enum class FieldMode { kText, kNumber };

// Edits `text` in a field of `width` characters at (row, column) in the current colours.
// On return `text` is the buffer without trailing
// blanks and `exitCode` 13, 27, 10 or 11, or unchanged when another key ended the edit.
void EditField(Session& session, FieldMode mode, std::string& text, int row, int column, int width,
               int& exitCode);
// The same; `overflowed` tells whether a character was lost off the field's end: typed
// again on the last place right after filling it, or pushed out by an insert.
void EditField(Session& session, FieldMode mode, std::string& text, int row, int column, int width,
               int& exitCode, bool& overflowed);

}  // namespace lw
