// A statement file's bytes as UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace lw {

// The file's bytes as UTF-8: a byte order mark dropped, text that is not valid UTF-8 read
// as Windows-1252 (Latin-1 with the euro sign, dashes and quotes in 0x80 to 0x9F). Zero
// bytes and other control characters are refused with their line.
std::string DecodeStatementText(std::string_view bytes);

// The same with the bytes in the character set `encoding` names, as iconv knows them
// ("WINDOWS-1251", "ISO-8859-2", "UTF-16"); a byte that is no character of it is refused
// with its line. The name is one that IsKnownEncoding takes, or empty for the form above.
std::string DecodeStatementText(std::string_view bytes, const std::string& encoding);

// The text of either form without a copy where none is needed: a view of `bytes` when
// they are UTF-8 already, else of the converted text, which `converted` keeps.
std::string_view StatementTextOf(std::string_view bytes, const std::string& encoding,
                                 std::string& converted);

// Whether iconv converts the character set `name` to UTF-8; no name is none.
bool IsKnownEncoding(const std::string& name);

}  // namespace lw
