// Line ends as statements write them: LF, CR LF, or a CR alone (old Mac files), each one
// line end wherever lines are counted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lw {

// The line ends in `text`.
std::size_t CountLineEnds(std::string_view text);

// Makes every CR of UTF-8 `text` that no LF follows an LF.
void UnifyLineEnds(std::string& text);

// The lines of offsets into one text, counted on from the offset asked before, so that
// offsets asked in the order of the text count it once; one before the last starts over.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text, int firstLine = 1)
      : text_(text), firstLine_(firstLine), line_(firstLine) {}

  // The line of the byte at `offset`; past the end, the last line.
  int LineAt(std::size_t offset);

 private:
  std::string_view text_;
  int firstLine_;
  std::size_t at_ = 0;
  int line_;
};

}  // namespace lw
