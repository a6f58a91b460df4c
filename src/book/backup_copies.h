// The backup copies: every file of the data folder with one extension copied into a target
// folder, a line told for each file and the count at the end.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "book/book.h"

namespace lw {

using CopyLine = std::function<void(const std::string& line)>;

// Copies the files whose names end in `extension` (lower case, matched without regard to
// case) as a copy command would: their names in order, each told to `tell` as copied or
// with its failure, then the count. Returns how many failed.
int CopyFilesEndingIn(Book& book, const std::filesystem::path& target, std::string_view extension,
                      const CopyLine& tell);

}  // namespace lw
