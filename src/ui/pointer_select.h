// The pointer moved over a column of rows, and the general wait for a command key.
#pragma once

#include <string_view>

#include "ui/session.h"

namespace lw {

namespace select_codes {
constexpr int kPgDn = 100;
constexpr int kPgUp = 200;
constexpr int kRight = 300;
constexpr int kIns = 302;
constexpr int kDel = 303;
constexpr int kEnd = 500;
constexpr int kF1 = 601;  // F1..F10 are 601..610
constexpr int kHome = 800;
constexpr int kLeftOrEsc = 900;
constexpr int kTab = 999;
constexpr int kSpace = 1000;
constexpr int kLock = 10000;
}  // namespace select_codes

// Returns the pointer's row (Enter) or a command code above.
int PointerSelect(Session& session, int top, int column, int bottom, int fg, int bg);
// The same over a menu whose rows each have a letter: the letter of row top + i, at
// `letters[i]`, chooses that row as Enter on it would, in capitals or small letters.
int PointerSelect(Session& session, int top, int column, int bottom, int fg, int bg,
                  std::string_view letters);
// The same from the pointer at `row`, which is left where the pointer was when the key
// came, so that a command (Del) acts on the row pointed at and a redrawn list keeps it.
int PointerSelectFrom(Session& session, int top, int column, int bottom, int fg, int bg, int& row);

}  // namespace lw
