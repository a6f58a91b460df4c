// The backup copies of the data folder's files, told a line at a time.
#include "book/backup_copies.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/failure.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return out;
}

// The files of the working folder with the extension, as a copy of "*.dat" finds them.
std::vector<std::string> FilesEndingIn(const fs::path& folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code kindError;
    if (it->is_regular_file(kindError) && Lower(name).ends_with(extension)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string CopiedCount(int copied) {
  return "        " + std::to_string(copied) + " file(s) copied";
}

}  // namespace

int CopyFilesEndingIn(Book& book, const fs::path& target, std::string_view extension,
                      const CopyLine& tell) {
  int copied = 0;
  int failed = 0;
  for (const std::string& name : FilesEndingIn(book.files.WorkingDir(), extension)) {
    try {
      book.files.CopyFile(name, (target / name).string());
      tell(name);
      ++copied;
    } catch (const Failure& failure) {
      tell(name + "  Error " + std::to_string(failure.Number()) + " " +
           std::string(failure.Text()));
      ++failed;
    }
  }
  tell(CopiedCount(copied));
  return failed;
}

}  // namespace lw
