// Statement text: the byte order mark, binary data and the charset.
#include "statements/statement_text.h"

#include <algorithm>

#include "platform/cp437.h"
#include "statements/import_refusal.h"

namespace lw {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char c : bytes) AppendUtf8(out, static_cast<unsigned char>(c));
  return out;
}

constexpr bool IsControlByte(unsigned char byte) {
  return ((byte < 0x20) & (byte != '\t') & (byte != '\r') & (byte != '\n')) | (byte == 0x7F);
}

// Refuses zero bytes and the other control characters but tab and the line ends, naming
// the line of the first; true when a byte above ASCII is found.
bool CheckTextBytes(std::string_view text) {
  // The first pass has no way out early, and takes the bytes in blocks of a fixed size,
  // which the compiler turns into vector instructions: a statement is megabytes long.
  constexpr std::size_t kBlock = 64;
  unsigned char high = 0;
  unsigned char control = 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t i = 0;
  for (; i + kBlock <= text.size(); i += kBlock) {
    for (std::size_t k = 0; k < kBlock; ++k) {
      high |= bytes[i + k];
      control |= static_cast<unsigned char>(IsControlByte(bytes[i + k]));
    }
  }
  for (; i < text.size(); ++i) {
    high |= bytes[i];
    control |= static_cast<unsigned char>(IsControlByte(bytes[i]));
  }
  if (control != 0) {
    const auto at = std::find_if(text.begin(), text.end(), [](char c) {
      return IsControlByte(static_cast<unsigned char>(c));
    });
    const auto line = 1 + std::count(text.begin(), at, '\n');
    throw ImportRefusal(static_cast<int>(line),
                        "binary data (a byte " + std::to_string(static_cast<unsigned char>(*at)) +
                            "), not the text of a statement");
  }
  return (high & 0x80) != 0;
}

}  // namespace

std::string DecodeStatementText(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    throw ImportRefusal(1, "UTF-16 text; save the statement as UTF-8 or Latin-1");
  }
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  const bool beyondAscii = CheckTextBytes(bytes);
  return !beyondAscii || IsValidUtf8(bytes) ? std::string(bytes) : Latin1ToUtf8(bytes);
}

}  // namespace lw
