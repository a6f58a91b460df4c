// The lines of a macro file and the entries its groups of three make.
#include "book/macro_lines.h"

#include <algorithm>

#include "book/blanks.h"
#include "book/number_reading.h"
#include "book/number_text.h"
#include "platform/cp437.h"

namespace lw {
namespace {

// Characters below 128, control characters included, stay the codes they are; the rest
// are decoded to their code page 437 codes, those without one dropped.
std::string DecodeLine(std::string_view line) {
  std::string out;
  while (!line.empty()) {
    const auto wide = std::find_if(line.begin(), line.end(),
                                   [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    out.append(line.begin(), wide);
    const auto narrow =
        std::find_if(wide, line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    out += Utf8ToCp437(std::string_view(wide, narrow));
    line.remove_prefix(static_cast<std::size_t>(narrow - line.begin()));
  }
  return out;
}

}  // namespace

std::vector<std::string> MacroDataLines(std::string_view fileBytes) {
  const bool utf8 = IsValidUtf8(fileBytes);
  // An editor's byte order mark is no character of the first line.
  if (utf8 && fileBytes.starts_with("\xEF\xBB\xBF")) fileBytes.remove_prefix(3);
  std::vector<std::string> lines;
  while (!fileBytes.empty()) {
    const std::size_t end = fileBytes.find('\n');
    std::string_view line = fileBytes.substr(0, end);
    fileBytes.remove_prefix(end == std::string_view::npos ? fileBytes.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::string text = utf8 ? DecodeLine(line) : std::string(line);
    if (text.empty() || text.front() == '\'') continue;
    if (text.size() > MacroLine::kSize) text.resize(MacroLine::kSize);
    lines.push_back(std::move(text));
  }
  return lines;
}

EntryRecord MacroEntry(const std::string& date, std::string_view codeLine,
                       std::string_view amountLine, std::string_view noteLine) {
  std::string code = TrimBlanks(codeLine);
  for (char& c : code) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  EntryRecord entry;
  entry.entryDate = FitText(date, 8);
  entry.categoryCode = FitText(code, 2);
  entry.amount = ReadAmount(TrimBlanks(amountLine));
  entry.note = FitText(noteLine, 40);
  return entry;
}

}  // namespace lw
