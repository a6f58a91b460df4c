// The code page 437 table both ways, held whole against glibc's table of the code page
// and, for the codes that table gives as control characters, the glyphs of the IBM PC.
#include "platform/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lw {
namespace {

// Converts single code page 437 bytes to UTF-8 through iconv.
class IconvFromCp437 {
 public:
  IconvFromCp437() : cd_(::iconv_open("UTF-8", "CP437")) {}
  IconvFromCp437(const IconvFromCp437&) = delete;
  IconvFromCp437& operator=(const IconvFromCp437&) = delete;
  ~IconvFromCp437() {
    if (Opened()) ::iconv_close(cd_);
  }
  // (iconv_t)-1 is how iconv_open says it failed.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  bool Opened() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Empty when iconv cannot convert the code.
  std::string Utf8Of(std::uint8_t code) {
    char in = static_cast<char>(code);
    std::array<char, 8> out{};
    char* inAt = &in;
    char* outAt = out.data();
    std::size_t inLeft = 1;
    std::size_t outLeft = out.size();
    if (::iconv(cd_, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1)) return {};
    return std::string(out.data(), out.size() - outLeft);
  }

 private:
  iconv_t cd_;
};

// The characters of a UTF-8 text, each as its own bytes.
std::vector<std::string> SplitUtf8(const std::string& text) {
  std::vector<std::string> glyphs;
  for (const char byte : text) {
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) glyphs.emplace_back();
    glyphs.back() += byte;
  }
  return glyphs;
}

std::string Utf8OfUnicode(char32_t ch) {
  std::string out;
  AppendUtf8(out, ch);
  return out;
}

TEST(Cp437, TextCodesMatchIconvBothWays) {
  IconvFromCp437 iconv;
  ASSERT_TRUE(iconv.Opened()) << "iconv has no CP437";
  for (int value = 32; value < 256; ++value) {
    if (value == 127) continue;
    const auto code = static_cast<std::uint8_t>(value);
    SCOPED_TRACE(value);
    const std::string utf8 = iconv.Utf8Of(code);
    ASSERT_FALSE(utf8.empty());
    EXPECT_EQ(Cp437ToUtf8(std::string(1, static_cast<char>(code))), utf8);
    EXPECT_EQ(Utf8OfUnicode(Cp437ToUnicode(code)), utf8);
    EXPECT_EQ(Utf8ToCp437(utf8), std::string(1, static_cast<char>(code)));
  }
}

TEST(Cp437, ControlCodesAreThePcGlyphsBothWaysAndZeroIsABlank) {
  const std::vector<std::string> low = SplitUtf8("☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼");
  ASSERT_EQ(low.size(), 31u);
  std::vector<std::pair<std::uint8_t, std::string>> glyphs;
  for (std::size_t i = 0; i < low.size(); ++i) {
    glyphs.emplace_back(static_cast<std::uint8_t>(i + 1), low[i]);
  }
  glyphs.emplace_back(127, "⌂");
  for (const auto& [code, glyph] : glyphs) {
    SCOPED_TRACE(static_cast<int>(code));
    EXPECT_EQ(Cp437ToUtf8(std::string(1, static_cast<char>(code))), glyph);
    EXPECT_EQ(Utf8OfUnicode(Cp437ToUnicode(code)), glyph);
    EXPECT_EQ(Utf8ToCp437(glyph), std::string(1, static_cast<char>(code)));
  }
  EXPECT_EQ(Cp437ToUnicode(0), U' ');
  EXPECT_EQ(Cp437ToUtf8(std::string(1, '\0')), " ");
}

}  // namespace
}  // namespace lw
