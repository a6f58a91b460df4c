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

}  // namespace lw
