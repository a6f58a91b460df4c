// Loading a text file into the browser's work file in one read and one write.
#include "screens/tools/text_browser_pages.h"

#include <algorithm>
#include <cstring>

#include "book/text_file.h"
#include "platform/failure.h"
#include "platform/scratch_names.h"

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

// Records gathered in a buffer that goes to the work file whenever it is full, so a long
// file costs a few large writes and no copy of the whole work file in memory.
class RecordWriter {
 public:
  explicit RecordWriter(RecordFile& file) : file_(file), buffer_(kChunkBytes, '\0') {}
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  // The next record's 80 bytes, which the caller fills whole.
  char* Next() {
    if (used_ == buffer_.size()) Flush();
    char* record = buffer_.data() + used_;
    used_ += kBrowserLineWidth;
    return record;
  }
  void Flush() {
    if (used_ == 0) return;
    file_.WriteRecords(nextRecord_, std::string_view(buffer_.data(), used_));
    nextRecord_ += static_cast<int>(used_ / kBrowserLineWidth);
    used_ = 0;
  }

 private:
  static constexpr std::size_t kChunkBytes = 1024 * kBrowserLineWidth;
  RecordFile& file_;
  std::string buffer_;
  std::size_t used_ = 0;
  int nextRecord_ = 1;
};

}  // namespace

std::string BrowserPages::Load(const std::string& fileName) {
  Close();
  const std::string bytes = ReadTextFile(files_, fileName);
  if (bytes.empty()) throw Failure(failures::kInputPastEnd, files_.Resolve(fileName));
  const TextEncoding encoding = EncodingOf(bytes);

  TextLines lines(bytes);
  std::string_view line;
  lines.Next(line);
  std::string title = ScreenTextOfLine(line, encoding);

  scratch_.emplace(files_.WorkingDir() / scratch_names::kBrowserText);
  records_.emplace(files_.CreateEmpty(scratch_->Path(), kBrowserLineWidth));

  // A line that is only a form feed keeps its number but is not stored: it reads back as
  // codes 0, and at the end of the file it is not counted.
  RecordWriter writer(*records_);
  int formFeedsPending = 0;
  while (lines.Next(line)) {
    if (line == kFormFeedLine) {
      ++formFeedsPending;
      continue;
    }
    for (; formFeedsPending > 0; --formFeedsPending)
      std::memset(writer.Next(), 0, kBrowserLineWidth);
    FillRecord(writer.Next(), line, encoding);
  }
  writer.Flush();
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
