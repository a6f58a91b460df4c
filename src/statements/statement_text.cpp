// Statement text: the byte order mark, binary data and the charset.
#include "statements/statement_text.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "platform/cp437.h"
#include "statements/import_refusal.h"
#include "statements/line_ends.h"

namespace lw {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A character set converted to UTF-8 by iconv.
class Utf8Converter {
 public:
  explicit Utf8Converter(const std::string& from) : cd_(iconv_open("UTF-8", from.c_str())) {}
  Utf8Converter(const Utf8Converter&) = delete;
  Utf8Converter& operator=(const Utf8Converter&) = delete;
  ~Utf8Converter() {
    if (Opened()) iconv_close(cd_);
  }
  // (iconv_t)-1 is how iconv_open says it failed.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  bool Opened() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The bytes as UTF-8. A byte that is no character of the set is read as Latin-1 when
  // `lenient`, else refused with its line.
  std::string Convert(std::string_view bytes, bool lenient, const std::string& name) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    constexpr std::size_t kChunk = 1 << 16;
    std::array<char, kChunk> chunk{};
    // iconv takes the input through a pointer to non-const, but only reads it.
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (true) {
      char* put = chunk.data();
      std::size_t putLeft = chunk.size();
      const std::size_t done = iconv(cd_, inLeft == 0 ? nullptr : &in, &inLeft, &put, &putLeft);
      out.append(chunk.data(), chunk.size() - putLeft);
      if (done != static_cast<std::size_t>(-1)) {
        if (inLeft == 0) break;
        continue;
      }
      if (errno == E2BIG) continue;
      if (!lenient) {
        const std::size_t line = 1 + CountLineEnds(out);
        throw ImportRefusal(static_cast<int>(line),
                            errno == EINVAL
                                ? "the text ends inside a character of " + name
                                : "a byte " + std::to_string(static_cast<unsigned char>(*in)) +
                                      " that is no character of " + name);
      }
      AppendUtf8(out, static_cast<unsigned char>(*in));
      ++in;
      --inLeft;
    }
    return out;
  }

 private:
  iconv_t cd_;
};

constexpr std::string_view kWindows1252 = "WINDOWS-1252";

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
    const std::size_t line =
        1 + CountLineEnds(text.substr(0, static_cast<std::size_t>(at - text.begin())));
    throw ImportRefusal(static_cast<int>(line),
                        "binary data (a byte " + std::to_string(static_cast<unsigned char>(*at)) +
                            "), not the text of a statement");
  }
  return (high & 0x80) != 0;
}

}  // namespace

std::string_view StatementTextOf(std::string_view bytes, const std::string& encoding,
                                 std::string& converted) {
  if (!encoding.empty()) {
    Utf8Converter converter(encoding);
    if (!converter.Opened()) throw ImportRefusal(0, "iconv does not know the charset " + encoding);
    converted = converter.Convert(bytes, false, encoding);
    // Converted, a byte order mark of any charset is the UTF-8 one.
    std::string_view text = converted;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    CheckTextBytes(text);
    return text;
  }
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    throw ImportRefusal(1,
                        "UTF-16 text; name it with --encoding UTF-16, or save the statement "
                        "as UTF-8");
  }
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  const bool beyondAscii = CheckTextBytes(bytes);
  if (!beyondAscii || IsValidUtf8(bytes)) return bytes;
  Utf8Converter converter{std::string(kWindows1252)};
  if (!converter.Opened()) throw ImportRefusal(0, "iconv cannot read Windows-1252");
  converted = converter.Convert(bytes, true, std::string(kWindows1252));
  return converted;
}

std::string DecodeStatementText(std::string_view bytes) {
  return DecodeStatementText(bytes, std::string());
}

std::string DecodeStatementText(std::string_view bytes, const std::string& encoding) {
  std::string converted;
  const std::string_view text = StatementTextOf(bytes, encoding, converted);
  if (text.data() == converted.data() && text.size() == converted.size()) return converted;
  return std::string(text);
}

bool IsKnownEncoding(const std::string& name) {
  return !name.empty() && Utf8Converter(name).Opened();
}

}  // namespace lw
