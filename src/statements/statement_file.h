// A statement or rules file read whole, with the size limit that keeps an import's memory
// bounded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace lw {

// A statement larger than this is refused before it is read.
inline constexpr std::uintmax_t kLargestStatementFile = 64u << 20;

// The bytes of a plain file of at most kLargestStatementFile. One that cannot be read, a
// pipe or device (which could wait for ever), or a larger one raises ImportRefusal
// (line 0) with the reason.
std::string ReadStatementFile(const std::filesystem::path& path);

}  // namespace lw
