// Macro files: their data lines as the 80-character records of the play's scratch file,
// and the entry that a group of three lines makes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "book/records.h"

namespace lw {

// The data lines of a macro file in file order, as screen text cut at 80 characters:
// neither empty nor a comment (a first character "'"). A file that is valid UTF-8 is
// decoded, any other is taken as code page 437 bytes.
std::vector<std::string> MacroDataLines(std::string_view fileBytes);

// The entry of one group: the code line trimmed, upper-cased and cut at two; the amount
// line read with blanks skipped, its sign as written; the first 40 characters of the note
// line as they stand. Lines are the records' texts, blanks at the end included.
EntryRecord MacroEntry(const std::string& date, std::string_view codeLine,
                       std::string_view amountLine, std::string_view noteLine);

}  // namespace lw
