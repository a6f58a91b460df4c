// The UTF-8 of report text agrees with the code page table for every code at every
// place of the eight-byte steps, appended or put in place; report text in blocks.
#include "output/report_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"

namespace lw {
namespace {

TEST(ReportTextTest, EveryCodeAtEveryPlaceIsWrittenAsTheTableSays) {
  for (int code = 0; code < 256; ++code) {
    for (std::size_t place = 0; place < 19; ++place) {
      std::string text(19, 'a');
      text[place] = static_cast<char>(code);
      std::string out = "x";
      AppendAsUtf8(out, text);
      ASSERT_EQ(out, "x" + Cp437ToUtf8(text)) << "code " << code << " at " << place;
    }
  }
}

// Put into a buffer, text is what appending it gives: runs of glyphs, runs of plain ASCII
// that cross the eight-byte steps or not, and each code's room never overrun.
TEST(ReportTextTest, PutTextIsAppendedText) {
  std::vector<std::string> texts = {"", "plain", std::string(40, 'n'), "\x01\x02\x03"};
  for (int code = 0; code < 256; ++code) {
    texts.push_back(std::string(9, static_cast<char>(code)) + "ab" + static_cast<char>(code));
  }
  for (const std::string& text : texts) {
    std::string expected = "x";
    AppendAsUtf8(expected, text);
    std::string buffer(1 + text.size() * kUtf8PerCode + 1, '#');
    buffer[0] = 'x';
    char* const end = PutAsUtf8(buffer.data() + 1, text);
    ASSERT_EQ(std::string(buffer.data(), end), expected);
    EXPECT_EQ(buffer.back(), '#') << expected;  // past its room nothing is written
  }
}

// A report's lines reach a sink in pieces of at most the piece size, a line longer than
// that whole; joined, they are the text gathered without a sink.
TEST(ReportTextTest, TextBlocksHandOnWholeLinesInBoundedPieces) {
  std::vector<std::string> lines;
  lines.reserve(10001);
  for (int k = 0; k < 5000; ++k) lines.push_back("line " + std::to_string(k) + " \xC4\xCD");
  const std::string overlong(TextBlock::kPieceSize + 10, 'L');
  lines.push_back(overlong);
  for (int k = 0; k < 5000; ++k) lines.push_back("after " + std::to_string(k));
  std::vector<std::string> pieces;
  const TextSink sink = [&](std::string_view piece) { pieces.emplace_back(piece); };
  TextBlock streamed(&sink, 0);
  TextBlock whole(nullptr, 0);
  for (const std::string& line : lines) {
    streamed.AddLine(line, "\r\n");
    whole.AddLine(line, "\r\n");
  }
  EXPECT_EQ(std::move(streamed).Finish(), "");
  std::string joined;
  for (const std::string& piece : pieces) {
    EXPECT_TRUE(piece.size() <= TextBlock::kPieceSize || piece == overlong + "\r\n")
        << piece.size();
    EXPECT_TRUE(piece.ends_with("\r\n"));
    joined += piece;
  }
  EXPECT_GE(pieces.size(), 4U);
  const std::string text = std::move(whole).Finish();
  EXPECT_EQ(joined, text);
  std::string expected;
  for (const std::string& line : lines) expected += Cp437ToUtf8(line) + "\r\n";
  EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace lw
