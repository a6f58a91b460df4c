// The years of the data folder: those that have a year file.
#pragma once

#include <vector>

#include "book/year_files.h"
#include "platform/files.h"

namespace lw {

// Every year whose entries file is in the working folder, whatever the case of its name,
// oldest first.
std::vector<YearFiles> YearsInFolder(const FileSystem& files);

}  // namespace lw
