// Loading a text file into the browser's work file: the file read where it lies, its lines
// written in large pieces.
#include "screens/tools/text_browser_pages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "book/text_file.h"
#include "platform/failure.h"
#include "platform/scratch_names.h"

namespace lw {

namespace {

constexpr std::string_view kFormFeedLine = "\f";

constexpr std::array<char, kBrowserLineWidth> kBlankLine = [] {
  std::array<char, kBrowserLineWidth> blanks{};
  blanks.fill(' ');
  return blanks;
}();

bool IsAsciiByte(char c) {
  return static_cast<unsigned char>(c) < 0x80;
}

// The file's encoding, worked out the first time a line needs it: bytes below 128 read
// the same in every encoding, and most files hold nothing else.
class FileEncoding {
 public:
  explicit FileEncoding(std::string_view bytes) : bytes_(bytes) {}

  // A line as screen text.
  std::string ScreenText(std::string_view line) {
    if (std::all_of(line.begin(), line.end(), IsAsciiByte)) return std::string(line);
    return ScreenTextOfLine(line, Encoding());
  }

  TextEncoding Encoding() {
    if (!known_) encoding_ = EncodingOf(bytes_);
    known_ = true;
    return encoding_;
  }

 private:
  std::string_view bytes_;
  bool known_ = false;
  TextEncoding encoding_ = TextEncoding::kAscii;
};

// Writes a record: the first 80 bytes of `text`, blank-filled, and perhaps up to 80 bytes
// after it too. `textEnd` ends the bytes that may be read after the text.
inline void CopyPadded(char* record, std::string_view text, const char* textEnd) {
  const std::size_t size = std::min<std::size_t>(text.size(), kBrowserLineWidth);
  // Copies of a fixed length compile to a few wide moves: the text with what follows it,
  // then the blanks over everything past the text.
  if (textEnd - text.data() >= kBrowserLineWidth) {
    std::memcpy(record, text.data(), kBrowserLineWidth);
  } else {
    std::memcpy(record, text.data(), size);
  }
  std::memcpy(record + size, kBlankLine.data(), kBrowserLineWidth);
}

// Whether the bytes of `text` that its record keeps hold one of 128 or more. The 80 bytes
// from its start are read a word at a time when `textEnd` leaves them, and looked at one
// by one only when one of them is high, which may be one past the text.
bool KeepsHighByte(std::string_view text, const char* textEnd) {
  if (textEnd - text.data() >= kBrowserLineWidth) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::uint64_t bits = 0;
    for (std::size_t at = 0; at < kBrowserLineWidth; at += sizeof bits) {
      std::uint64_t word = 0;
      std::memcpy(&word, text.data() + at, sizeof word);
      bits |= word;
    }
    if ((bits & kHighBits) == 0) return false;
  }
  const std::string_view kept = text.substr(0, kBrowserLineWidth);
  return !std::all_of(kept.begin(), kept.end(), IsAsciiByte);
}

// Writes the record of a line: its first 80 screen characters, blank-filled. The 80 bytes
// after the record may be written too: they are the next record's, filled after this one.
// A line whose first 80 bytes are below 128 shows them whatever the encoding.
void FillRecord(char* record, std::string_view line, const char* textEnd, FileEncoding& encoding) {
  if (KeepsHighByte(line, textEnd) && encoding.Encoding() == TextEncoding::kUtf8) {
    const std::string decoded = ScreenTextOfLine(line, TextEncoding::kUtf8);
    CopyPadded(record, decoded, decoded.data() + decoded.size());
  } else {
    CopyPadded(record, line, textEnd);
  }
}

// Records gathered in a buffer that goes to the work file whenever it is full, so a long
// file costs a few large writes and no copy of the whole work file in memory.
class RecordWriter {
 public:
  // The buffer has a record's room past its last record for FillRecord's blanks.
  explicit RecordWriter(RecordFile& file)
      : file_(file), buffer_(kChunkBytes + kBrowserLineWidth, '\0') {}
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  // The next record's 80 bytes, which the caller fills whole; it may write up to a
  // record past them, where the record after it goes.
  char* Next() {
    if (used_ == kChunkBytes) Flush();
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
  const TextFileBytes file = ReadTextFileInPlace(files_, fileName);
  const std::string_view bytes = file.View();
  if (bytes.empty()) throw Failure(failures::kInputPastEnd, files_.Resolve(fileName));
  FileEncoding encoding(bytes);

  TextLines lines(bytes);
  std::string_view line;
  lines.Next(line);
  std::string title = encoding.ScreenText(line);

  scratch_.emplace(files_.WorkingDir() / scratch_names::kBrowserText);
  records_.emplace(files_.CreateEmpty(scratch_->Path(), kBrowserLineWidth));

  // A line that is only a form feed keeps its number but is not stored: it reads back as
  // codes 0, and at the end of the file it is not counted.
  const char* const textEnd = bytes.data() + bytes.size();
  RecordWriter writer(*records_);
  int formFeedsPending = 0;
  while (lines.Next(line)) {
    if (line == kFormFeedLine) {
      ++formFeedsPending;
      continue;
    }
    for (; formFeedsPending > 0; --formFeedsPending)
      std::memset(writer.Next(), 0, kBrowserLineWidth);
    FillRecord(writer.Next(), line, textEnd, encoding);
  }
  writer.Flush();
  lastLine_ = records_->Count();
  return title;
}

std::string BrowserPages::Fetch(int line) const {
  if (!records_ || line < 1 || line > lastLine_) return std::string(kBrowserLineWidth, '\0');
  return records_->Read(line);
}

void BrowserPages::FetchRange(int first, int count, std::string& into) const {
  into.clear();
  if (records_) records_->ReadRange(first, count, into);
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
