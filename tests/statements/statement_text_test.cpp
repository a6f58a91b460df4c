// A statement's bytes as UTF-8: UTF-8 as it is, Windows-1252 otherwise, any charset iconv
// knows when it is named.
#include "statements/statement_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "statements/import_refusal.h"

namespace lw {
namespace {

using namespace std::string_literals;

// Runs byte strings through DecodeStatementText, with a charset named or left to be found, and
// compares the UTF-8 that comes out. Rows that must fail are checked by the line the ImportRefusal
// carries. The charset names themselves are tried on IsKnownEncoding at the end.
struct TextCase {
  const char* name;
  std::string bytes;
  std::optional<std::string> encoding;
  std::string text;  // empty for a refusal
  int line = 0;      // the refusal's
};

TEST(DecodeStatementText, ReadsTheCharsetsBanksWriteAndRefusesWhatIsNoText) {
  // The s suffix keeps zero bytes that a plain literal would end at. Literals are split after an
  // escape where the next letter, such as D in Date, would be read as another hex digit. Refusal
  // lines count from 1: in "ok\n\xFF" one newline precedes the bad byte, giving 2.
  const TextCase cases[] = {
      {"Utf8", "Caf\xC3\xA9 \xE2\x82\xAC", std::nullopt, "Caf\xC3\xA9 \xE2\x82\xAC"},
      {"Utf8WithItsMark",
       "\xEF\xBB\xBF"
       "Date",
       std::nullopt, "Date"},
      {"Windows1252", "Caf\xE9 \x80 \x97 \x93q\x94", std::nullopt,
       "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x94 \xE2\x80\x9Cq\xE2\x80\x9D"},
      {"Windows1252UnassignedByte", "a\x81", std::nullopt, "a\xC2\x81"},
      {"Windows1251", "\xCF\xF0\xE8", "WINDOWS-1251", "\xD0\x9F\xD1\x80\xD0\xB8"},
      {"Iso8859_2",
       "\xB3\xF3"
       "d\xBC",
       "ISO-8859-2",
       "\xC5\x82\xC3\xB3"
       "d\xC5\xBA"},
      {"Utf16WithItsMark",
       "\xFF\xFE"
       "a\0\n\0b\0"s,
       "UTF-16", "a\nb"},
      {"NamedUtf8WithItsMark",
       "\xEF\xBB\xBF"
       "a",
       "UTF-8", "a"},
      {"Utf16Unnamed",
       "\xFF\xFE"
       "a\0"s,
       std::nullopt, "", 1},
      {"NotOfTheNamedCharset", "ok\n\xFF", "UTF-8", "", 2},
      {"EndsInsideACharacter", "ok\n\xE2\x82", "UTF-8", "", 2},
      {"ZeroBytesAfterConversion", "a\0\n\0\0\0"s, "UTF-16LE", "", 2},
      {"ZeroBytes", "a\nb\0"s, std::nullopt, "", 2},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Caught inside the loop, a refusal ends its own row and the later ones still run.
    try {
      const std::string text =
          c.encoding ? DecodeStatementText(c.bytes, *c.encoding) : DecodeStatementText(c.bytes);
      EXPECT_EQ(text, c.text);
    } catch (const ImportRefusal& refusal) {
      // A row that expects text fails here when it is refused, and the message shows why.
      EXPECT_EQ(c.text, "") << refusal.what();
      EXPECT_EQ(refusal.line, c.line) << refusal.what();
    }
  }
}

TEST(IsKnownEncoding, TakesTheNamesIconvKnows) {
  EXPECT_TRUE(IsKnownEncoding("WINDOWS-1251"));
  EXPECT_TRUE(IsKnownEncoding("iso-8859-2"));
  EXPECT_FALSE(IsKnownEncoding("NO-SUCH-CHARSET"));
  EXPECT_FALSE(IsKnownEncoding(""));
}

}  // namespace
}  // namespace lw
