// A text file of any bytes loaded into the browser: NUL bytes, invalid UTF-8, long
// lines, form feeds and CRs without an LF.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "book/records.h"
#include "book/text_file.h"
#include "fuzz_support.h"
#include "platform/cp437.h"
#include "platform/failure.h"
#include "platform/scratch_names.h"
#include "screens/tools/text_browser_pages.h"

namespace {

using lw::fuzz::Require;

constexpr const char* kFileName = "BROWSED.TXT";

// The lines of a text split here the plain way: at every LF, a CR before it dropped.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  // The lines are views into `bytes`, which must stay alive and unchanged for as long as they are
  // used.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = start;
    while (end < bytes.size() && bytes[end] != '\n') ++end;
    std::string_view line = bytes.substr(start, end - start);
    // Only a CR directly before an LF is dropped. A CR at the end of a last line without an LF
    // stays part of the line.
    if (end < bytes.size() && line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    // Stepping past the LF means a final LF opens no further line: "a\n" is one line, and "\n\n"
    // is two empty ones.
    start = end + 1;
  }
  return lines;
}

lw::TextEncoding ExpectedEncoding(std::string_view bytes) {
  // Plain ASCII is also valid UTF-8, so it has to be told apart first.
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; }))
    return lw::TextEncoding::kAscii;
  return lw::IsValidUtf8(bytes) ? lw::TextEncoding::kUtf8 : lw::TextEncoding::kCp437;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lw::fuzz::FuzzInput input(data, size);
  // Some inputs stand for a file of very long lines.
  const int copies = (input.Byte() & 0x80) != 0 ? 64 : 1;
  std::string bytes;
  const std::string_view piece = input.Rest();
  for (int i = 0; i < copies; ++i) bytes += piece;

  const std::vector<std::string_view> expected = SplitLines(bytes);
  std::vector<std::string_view> lines;
  lw::TextLines splitter(bytes);
  for (std::string_view line; splitter.Next(line);) lines.push_back(line);
  Require(lines == expected, "a text splits into its lines at LF, a CR before it left out");
  const lw::TextEncoding encoding = lw::EncodingOf(bytes);
  Require(encoding == ExpectedEncoding(bytes), "a text is ASCII, valid UTF-8 or code page 437");

  const std::filesystem::path& folder = lw::fuzz::FuzzFolder();
  lw::fuzz::WriteFileBytes(folder / kFileName, bytes);
  lw::FileSystem files(folder);
  lw::BrowserPages pages(files);
  std::string title;
  try {
    title = pages.Load(kFileName);
  } catch (const lw::Failure& failure) {
    Require(bytes.empty() && failure.Number() == lw::failures::kInputPastEnd,
            "only an empty file fails to load, with 62");
    // An empty file leaves no lines, and the checks below rely on there being at least one.
    return 0;
  }
  Require(!bytes.empty(), "an empty file does not load");
  Require(title.find('\n') == std::string::npos, "the title holds no LF");
  Require(title == lw::ScreenTextOfLine(expected.front(), encoding), "the title is the first line");
  // A form feed alone on a line at the end is not counted.
  std::size_t last = expected.size() - 1;
  while (last > 0 && expected[last] == "\f") --last;
  // Lines are numbered from 0 with the title first, so the last index is also the number of
  // records. For "T\na\n\f\n" the closing form feed is dropped and one record remains.
  Require(pages.LastLine() == static_cast<int>(last), "every line after the title is a record");
  for (int k = 1; k <= pages.LastLine(); ++k) {
    const std::string record = pages.Fetch(k);
    Require(record.size() == lw::kBrowserLineWidth, "a record is 80 characters");
    Require(record.find('\n') == std::string::npos, "a loaded line holds no LF");
    const std::string_view line = expected[static_cast<std::size_t>(k)];
    if (line == "\f") {
      Require(record == std::string(lw::kBrowserLineWidth, '\0'),
              "a form feed line reads as codes 0");
    } else if (encoding == lw::TextEncoding::kUtf8) {
      // Lines with control characters are left out of the exact comparison; for them only the
      // record's width and the absence of an LF are checked.
      const bool plain = std::none_of(line.begin(), line.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
      });
      if (plain)
        Require(record == lw::FitText(lw::Utf8ToCp437(line), lw::kBrowserLineWidth),
                "a line of UTF-8 is its characters' codes, the first 80 of them");
    } else {
      // This branch covers ASCII as well as code page 437, where one byte is one character and no
      // conversion comes before the fitting.
      Require(record == lw::FitText(line, lw::kBrowserLineWidth),
              "a line of single-byte text is its first 80 bytes, blank-filled");
    }
  }
  Require(pages.Fetch(pages.LastLine() + 1) == std::string(lw::kBrowserLineWidth, '\0'),
          "past the end a page reads codes 0");
  // The work file is looked for only after this call, since the pages may use it until they are
  // closed.
  pages.Close();
  Require(!std::filesystem::exists(folder / lw::scratch_names::kBrowserText),
          "closing removes the work file");
  return 0;
}
