// The search of every entry's note for a word that begins with a group of characters,
// each hit shown in a box from which it can be edited.
#pragma once

#include <string>
#include <string_view>

#include "ui/session.h"

namespace lw {

// True when, read left to right with a blank starting a new word, some word of `note`
// begins with `text`, or begins with it after its first character ("(gas" for "GAS").
// The note is compared upper-cased; `text` must already be trimmed and upper-cased.
bool NoteMatches(std::string_view note, std::string_view text);

// Asks for the characters (the last search of the run is offered), then walks through
// the entries of `fileName`; Esc between records stops the walk.
void NoteSearch(Session& session, const std::string& fileName);

}  // namespace lw
