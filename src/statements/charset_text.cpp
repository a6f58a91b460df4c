// Character sets through iconv.
#include "statements/charset_text.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "statements/bank_csv.h"

namespace lw {

namespace {

class Converter {
 public:
  explicit Converter(const std::string& charset) : handle_(iconv_open("UTF-8", charset.c_str())) {
    if (reinterpret_cast<std::intptr_t>(handle_) == -1) {
      throw ImportRefusal(0, "the character set \"" + charset + "\" is not one known");
    }
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() { iconv_close(handle_); }

  // The bytes converted, or where the first one that does not convert stands. Converted a
  // block at a time, so that the text takes only the memory of its UTF-8.
  std::size_t Convert(std::string_view bytes, std::string& out) {
    out.reserve(bytes.size() + bytes.size() / 8);
    char* in = const_cast<char*>(bytes.data());  // iconv's type; it does not write there
    std::size_t inLeft = bytes.size();
    std::array<char, std::size_t{1} << 16> block{};
    while (inLeft > 0) {
      char* to = block.data();
      std::size_t toLeft = block.size();
      const std::size_t done = iconv(handle_, &in, &inLeft, &to, &toLeft);
      out.append(block.data(), block.size() - toLeft);
      if (done == static_cast<std::size_t>(-1) && errno != E2BIG) return bytes.size() - inLeft;
    }
    return bytes.size();
  }

 private:
  iconv_t handle_;
};

}  // namespace

std::string ConvertToUtf8(std::string_view bytes, const std::string& charset, int firstLine) {
  Converter converter(charset);
  std::string out;
  const std::size_t converted = converter.Convert(bytes, out);
  if (converted < bytes.size()) {
    const auto line = firstLine + std::count(bytes.begin(), bytes.begin() + converted, '\n');
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(bytes[converted]));
    throw ImportRefusal(
        static_cast<int>(line),
        std::string("a byte ") + byte + " that the character set " + charset + " does not have");
  }
  return out;
}

}  // namespace lw
