// The folder's years.
#include "book/folder_years.h"

#include <algorithm>
#include <system_error>

namespace lw {

std::vector<YearFiles> YearsInFolder(const FileSystem& files) {
  std::vector<YearFiles> years;
  std::error_code ec;
  // The error-code forms do not throw for a folder that cannot be read; the loop ends and the
  // years found so far are returned.
  for (std::filesystem::directory_iterator it(files.WorkingDir(), ec), end; !ec && it != end;
       it.increment(ec)) {
    // Kept apart from `ec`, so that one entry whose kind cannot be told is skipped without ending
    // the loop.
    std::error_code kindError;
    if (!it->is_regular_file(kindError)) continue;
    const auto named = YearFiles::FromName(it->path().filename().string());
    if (named && named->kind == YearFileKind::kEntries) years.push_back(named->year);
  }
  const auto byDigits = [](const YearFiles& a, const YearFiles& b) {
    return a.Digits() < b.Digits();
  };
  // The sort must come first, because std::unique drops only equal neighbours.
  std::sort(years.begin(), years.end(), byDigits);
  // Two spellings of one name are one year.
  years.erase(std::unique(years.begin(), years.end()), years.end());
  return years;
}

}  // namespace lw
