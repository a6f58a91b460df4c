// The order of the category file: how its codes compare.
#pragma once

#include <string>
#include <string_view>

namespace lw {

// A code as the category order compares it: a to z made capitals, other bytes kept.
std::string UpperCode(std::string_view code);

}  // namespace lw
