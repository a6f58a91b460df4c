// The UTF-8 of report text agrees with the code page table for every code at every
// place of the eight-byte steps.
#include "output/report_text.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace lw
