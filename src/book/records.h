// The fixed-length records of the year files, the settings file and the macro scratch
// file, each written and read byte by byte in little-endian order.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "book/book.h"
#include "book/money.h"

namespace lw {

// Record numbers and counts are 16-bit: a file holds at most this many records.
constexpr int kMaxRecords = 32767;

// Text fields are held at their full width: written left-justified, padded with blanks
// and cut at the width; read back with their padding.
std::string FitText(std::string_view text, std::size_t width);

struct EntryRecord {
  static constexpr int kSize = 58;
  // Where the fields after the date lie, for walks that read them in place.
  static constexpr std::size_t kCodeAt = 8;
  static constexpr std::size_t kAmountAt = 10;
  static constexpr std::size_t kNoteAt = 18;
  std::string entryDate = std::string(8, ' ');     // offset 0
  std::string categoryCode = std::string(2, ' ');  // offset 8
  Money amount;                                    // offset 10
  std::string note = std::string(40, ' ');         // offset 18
};

struct CategoryRecord {
  static constexpr int kSize = 18;
  std::string code = std::string(2, ' ');   // offset 0
  std::string name = std::string(16, ' ');  // offset 2
};

struct MacroLine {
  static constexpr int kSize = 80;
  std::string text = std::string(80, ' ');
};

struct Reminder {
  std::string date = std::string(10, '\0');  // "MM-DD-YYYY"
  std::string text = std::string(40, '\0');
};

struct SettingsRecord {
  static constexpr int kSize = 690;
  std::string userName = std::string(28, '\0');     // 0
  std::string reserved28 = std::string(3, '\0');    // 28
  std::int16_t passcode = 0;                        // 31
  std::string reserved33 = std::string(30, '\0');   // 33
  std::string scratchPath = std::string(30, '\0');  // 63
  std::string reserved93 = std::string(1, '\0');    // 93
  char currencySymbol = '\0';                       // 94
  char dateOrder = '\0';                            // 95
  std::array<std::int16_t, 16> colors{};            // 96
  std::array<Reminder, 10> reminders{};             // 128
  std::int16_t reminderMode = 0;                    // 628
  std::string lastUseDate = std::string(10, '\0');  // 630
  std::int16_t printLinesPerPage = 0;               // 640
  std::string reserved642 = std::string(8, '\0');   // 642
  std::string reserved650 = std::string(40, '\0');  // 650
};

std::string EncodeEntry(const EntryRecord& entry);
// The same record appended to `out`, from its fields as they stand: for many records at
// once without a string per field.
void AppendEntry(std::string& out, std::string_view date, std::string_view code, Money amount,
                 std::string_view note);
EntryRecord DecodeEntry(std::string_view bytes);  // shorter input reads as zero bytes
std::string EncodeCategory(const CategoryRecord& category);
CategoryRecord DecodeCategory(std::string_view bytes);
std::string EncodeMacroLine(const MacroLine& line);
MacroLine DecodeMacroLine(std::string_view bytes);
std::string EncodeSettings(const SettingsRecord& settings);
SettingsRecord DecodeSettings(std::string_view bytes);

// The amount of a record that the bytes hold only in part: the missing bytes read as zero.
Money PartialEntryAmountAt(std::string_view fileBytes, std::size_t recordStart);

// Reads only the amount of an entry's bytes (offset 10), for sums over a whole file. Inline,
// since sums run over every record of a year: a whole amount on a little-endian host is
// loaded as it stands.
inline Money EntryAmountAt(std::string_view fileBytes, std::size_t recordStart) {
  constexpr std::size_t kAmountBytes = 8;
  if constexpr (std::endian::native == std::endian::little) {
    if (recordStart + EntryRecord::kAmountAt + kAmountBytes <= fileBytes.size()) {
      std::int64_t raw = 0;
      std::memcpy(&raw, fileBytes.data() + recordStart + EntryRecord::kAmountAt, kAmountBytes);
      return Money::FromRaw(raw);
    }
  }
  return PartialEntryAmountAt(fileBytes, recordStart);
}

// Every counted record of a record file, created empty when missing. A partial last record
// that the count's rounding includes is filled with zero bytes; one it drops is left out.
std::string ReadRecords(Book& book, std::string_view name, int recordSize);
// The same, with the bytes past the counted records (a partial record the count drops)
// in `tail`.
std::string ReadRecords(Book& book, std::string_view name, int recordSize, std::string& tail);

// The counted records as ReadRecords gives them, read where they lie for a walk over the
// whole file: a large file mapped for reading, a small one, or one whose count's rounding
// adds a partial record, copied.
class RecordBytes {
 public:
  RecordBytes() = default;
  explicit RecordBytes(std::string copy) : copy_(std::move(copy)) {}
  RecordBytes(FileMapping mapping, std::size_t counted)
      : mapping_(std::move(mapping)), counted_(counted) {}

  std::string_view View() const {
    return counted_ > 0 ? mapping_.Bytes().substr(0, counted_) : std::string_view(copy_);
  }
  // Read as the bytes they are wherever records are taken as a string_view.
  operator std::string_view() const { return View(); }

 private:
  FileMapping mapping_;
  std::size_t counted_ = 0;  // of the mapping; 0 when the records are the copy
  std::string copy_;
};

RecordBytes ReadRecordsInPlace(const RecordFile& file);
// Of the file `name`, created empty when missing.
RecordBytes ReadRecordsInPlace(Book& book, std::string_view name, int recordSize);

// Record k (from 1) of what ReadRecords returned.
std::string_view RecordAt(std::string_view records, int recordSize, int k);

// Number of records of a file: its length over the record size, halves to even;
// a missing file counts 0.
int RecordCount(const Book& book, std::string_view fileName, int recordSize);

}  // namespace lw
