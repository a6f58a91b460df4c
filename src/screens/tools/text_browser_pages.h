// The browser's work file "temptext.@@@": the browsed file's lines after the title as
// records of 80 characters, so a page fetches only its own lines.
#pragma once

#include <optional>
#include <string>

#include "platform/files.h"
#include "ui/session.h"

namespace lw {

constexpr int kBrowserLineWidth = 80;

// The records of one browsed file; the work file lives from Load to Close.
class BrowserPages {
 public:
  explicit BrowserPages(const FileSystem& files) : files_(files) {}

  // Reads `fileName` whole and writes its lines after the first to a new work file;
  // returns the first line as screen text. An empty file fails with 62.
  std::string Load(const std::string& fileName);
  // Line `line` (from 1) as 80 screen characters; past the end, 80 codes 0.
  std::string Fetch(int line) const;
  // Lines `first` to `first + count - 1` of those stored, one after the other, in `into`
  // (shorter if the work file is).
  void FetchRange(int first, int count, std::string& into) const;
  int LastLine() const { return lastLine_; }
  // Closes and removes the work file.
  void Close();

 private:
  const FileSystem& files_;
  std::optional<RecordFile> records_;
  std::optional<ScratchFile> scratch_;
  int lastLine_ = 0;
};

}  // namespace lw
