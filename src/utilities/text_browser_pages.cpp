// Loading a text file into the browser's work file in one read and one write.
#include "utilities/text_browser_pages.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/failure.h"
#include "platform/scratch_names.h"
#include "utilities/text_file.h"

namespace lw {

namespace {

constexpr std::string_view kFormFeedLine = "\f";

// Writes the record of a line: its first 80 screen characters, blank-filled.
void FillRecord(char* record, std::string_view line, TextEncoding encoding) {
  std::string decoded;
  if (encoding == TextEncoding::kUtf8) {
    decoded = ScreenTextOfLine(line, encoding);
    line = decoded;
  }
  const std::size_t size = std::min<std::size_t>(line.size(), kBrowserLineWidth);
  std::memcpy(record, line.data(), size);
  std::memset(record + size, ' ', kBrowserLineWidth - size);
}

}  // namespace

std::string BrowserPages::Load(const std::string& fileName) {
  Close();
  const std::string bytes = ReadTextFile(files_, fileName);
  if (bytes.empty()) throw Failure(failures::kInputPastEnd, files_.Resolve(fileName));
  const TextEncoding encoding = EncodingOf(bytes);

  TextLines lines(bytes);
  std::string_view line;
  lines.Next(line);
  const std::string title = ScreenTextOfLine(line, encoding);

  // A line that is only a form feed keeps its number but is not stored: it reads back as
  // codes 0, and at the end of the file it is not counted.
  // Every record is written whole below, so the buffer starts uninitialised.
  const std::unique_ptr<char[]> records(new char[(CountLineEnds(bytes) + 1) * kBrowserLineWidth]);
  std::size_t used = 0;
  std::size_t stored = 0;
  while (lines.Next(line)) {
    char* record = records.get() + used;
    used += kBrowserLineWidth;
    if (line == kFormFeedLine) {
      std::memset(record, 0, kBrowserLineWidth);
      continue;
    }
    FillRecord(record, line, encoding);
    stored = used;
  }

  scratch_.emplace(files_.WorkingDir() / scratch_names::kBrowserText);
  records_.emplace(files_.CreateEmpty(scratch_->Path(), kBrowserLineWidth));
  if (stored > 0) records_->WriteRecords(1, std::string_view(records.get(), stored));
  lastLine_ = records_->Count();
  return title;
}

std::string BrowserPages::Fetch(int line) const {
  if (!records_ || line < 1 || line > lastLine_) return std::string(kBrowserLineWidth, '\0');
  return records_->Read(line);
}

void BrowserPages::Close() {
  records_.reset();
  if (scratch_) {
    files_.Remove(scratch_->Path());
    scratch_->Release();
    scratch_.reset();
  }
  lastLine_ = 0;
}

}  // namespace lw
