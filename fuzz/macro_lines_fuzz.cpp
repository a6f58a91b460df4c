// A macro file of any bytes: its data lines, their 80-character records and the entries
// the groups of three lines make, as a play reads them.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "book/blanks.h"
#include "book/macro_lines.h"
#include "book/number_reading.h"
#include "book/number_text.h"
#include "book/records.h"
#include "fuzz_support.h"
#include "platform/cp437.h"
#include "platform/failure.h"

namespace {

using lw::fuzz::Require;

// Checks one group of three lines. An amount that overflows makes no entry, so there is nothing
// further to compare.
void CheckEntry(const std::string& date, std::string_view code, std::string_view amount,
                std::string_view note) {
  lw::EntryRecord entry;
  try {
    entry = lw::MacroEntry(date, code, amount, note);
  } catch (const lw::Failure& failure) {
    Require(failure.Number() == lw::failures::kOverflow, "an amount line fails only with 6");
    return;
  }
  Require(entry.entryDate == lw::FitText(date, 8), "the entry takes the play's date");
  Require(entry.categoryCode.size() == 2 &&
              std::none_of(entry.categoryCode.begin(), entry.categoryCode.end(),
                           [](char c) { return c >= 'a' && c <= 'z'; }),
          "the code is two characters, upper-cased");
  // This second reading stands outside the try, so an overflow here that MacroEntry had not
  // reported would stop the run.
  Require(entry.amount == lw::ReadAmount(lw::TrimBlanks(amount)), "the amount is the line read");
  Require(entry.note == lw::FitText(note, 40), "the note is the line's first 40 characters");
  // Date, code, amount and note must survive the fixed-width record, whatever bytes the lines
  // brought.
  const lw::EntryRecord back = lw::DecodeEntry(lw::EncodeEntry(entry));
  Require(back.entryDate == entry.entryDate && back.categoryCode == entry.categoryCode &&
              back.amount == entry.amount && back.note == entry.note,
          "an entry reads back as it was written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = lw::MacroDataLines(bytes);
  // "a\nb" has one line end and two lines, hence the one added below.
  const auto lineEnds = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  Require(lines.size() <= lineEnds + 1, "no more data lines than lines");
  std::string records;
  for (const std::string& line : lines) {
    Require(!line.empty() && line.front() != '\'', "a data line is neither empty nor a comment");
    Require(line.size() <= lw::MacroLine::kSize, "a data line is cut at 80 characters");
    Require(line.find('\n') == std::string::npos, "a data line holds no line end");
    // Bytes that are not valid UTF-8 count as code page 437 already, so each line must be found
    // unchanged in the input. Valid UTF-8 is left out, as its lines may have been converted.
    if (!lw::IsValidUtf8(bytes)) {
      Require(bytes.find(line) != std::string_view::npos, "a line of code page 437 is its bytes");
    }
    // Fitting each line to 80 characters makes the joined records addressable by number: record 4
    // starts at byte 240.
    const std::string record = lw::EncodeMacroLine(lw::MacroLine{lw::FitText(line, 80)});
    Require(record.size() == lw::MacroLine::kSize, "a macro record is 80 bytes");
    Require(lw::DecodeMacroLine(record).text == lw::FitText(line, 80),
            "a macro record reads back as it was written");
    records += record;
  }
  const int m = static_cast<int>(lines.size());
  const auto line = [&](int p) {
    // Positions count from 1, and one past the last line gives an empty view instead of a read
    // beyond the records.
    return p <= m ? lw::RecordAt(records, lw::MacroLine::kSize, p) : std::string_view();
  };
  // A group needs its code and amount lines, but the note may be missing. With 5 lines, p = 4
  // makes an entry with an empty note; with 4 lines the last one stands alone and is passed over.
  for (int p = 1; p < m; p += 3) CheckEntry("12-24-26", line(p), line(p + 1), line(p + 2));
  return 0;
}
