// Character sets through iconv.
#include "statements/charset_text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "statements/bank_csv.h"

namespace lw {

namespace {

class Converter {
 public:
  explicit Converter(const std::string& charset) : handle_(iconv_open("UTF-8", charset.c_str())) {
    if (handle_ == kFailed) {
      throw ImportRefusal(0, "the character set \"" + charset + "\" is not one known");
    }
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() { iconv_close(handle_); }

  // The bytes converted, or where the first one that does not convert stands.
  std::size_t Convert(std::string_view bytes, std::string& out) {
    // No character of these sets takes more than four bytes of UTF-8.
    out.resize(bytes.size() * 4);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    const std::size_t done = iconv(handle_, &in, &inLeft, &to, &toLeft);
    out.resize(out.size() - toLeft);
    return done == static_cast<std::size_t>(-1) ? bytes.size() - inLeft : bytes.size();
  }

 private:
  static inline const iconv_t kFailed = reinterpret_cast<iconv_t>(-1);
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
