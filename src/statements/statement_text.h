// A statement file's bytes as UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace lw {

// The file's bytes as UTF-8: a byte order mark dropped, text that is not valid UTF-8 read
// as Latin-1. Zero bytes and other control characters are refused with their line.
std::string DecodeStatementText(std::string_view bytes);

}  // namespace lw
