// The cells of the screens' tables of amounts: a right-aligned column of a fixed width.
#pragma once

#include <optional>
#include <string>

#include "book/money.h"

namespace lw {

// "-1,234.50"; the overflow mark for a figure past the range of an amount.
std::string CentsText(std::optional<Money> value);

// `text` right-aligned in `width` characters; a text too wide for them fills them with
// "*", so that a figure is never shown cut.
std::string RightAligned(const std::string& text, std::size_t width);

}  // namespace lw
