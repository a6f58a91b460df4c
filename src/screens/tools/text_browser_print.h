// Printing from the browser: the destination list, the printout with its page breaks,
// and its delivery to a printer port or a file.
#pragma once

#include <string>
#include <string_view>

#include "ui/session.h"

namespace lw {

// Every line of `bytes` unchanged with CR LF, a form feed line after each
// `printLinesPerPage` lines (none when 0) and one more at the end.
std::string PrintoutOf(std::string_view bytes, int printLinesPerPage);

// Sends `text` to "LPT1"-"LPT3" (also with ":") or appends it to the file of that name;
// a five-character name ending in ":" that is no port is written from its start. An
// empty destination fails with 52.
void SendPrintout(const FileSystem& files, const std::string& destination, std::string_view text);

// The P command: asks for the destination, starting the file name from `destination`,
// and prints `fileName`; Esc or Left at the list prints nothing.
void PrintTextFile(Session& session, const std::string& fileName, std::string& destination);

}  // namespace lw
