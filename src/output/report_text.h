// Code page 437 text appended as UTF-8, the form of the text the reports write, with a
// fast path for the printable ASCII that most of a report is.
#pragma once

#include <string>
#include <string_view>

namespace lw {

void AppendAsUtf8(std::string& out, std::string_view cp437);

}  // namespace lw
