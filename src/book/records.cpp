// The record layouts, written and read byte by byte in little-endian order so that files
// of the original layout read back unchanged whatever the host's struct layout.
#include "book/records.h"

#include <algorithm>

namespace lw {

namespace {

// The widths in field order place the date at 0, the code at 8, the amount at 10 and the note at
// 18, 58 bytes in all. AppendEntry writes to these offsets as plain numbers, so a changed width
// has to be changed there too.
constexpr std::size_t kEntryBytes = 8 + 2 + 8 + 40;
constexpr std::size_t kCategoryBytes = 2 + 16;
constexpr std::size_t kReminderBytes = 10 + 40;
// Added up to the reminders this gives 128 bytes, the ten reminders bring it to 628, and the five
// fields after them end at 690.
constexpr std::size_t kSettingsBytes =
    28 + 3 + 2 + 30 + 30 + 1 + 1 + 1 + 16 * 2 + 10 * kReminderBytes + 2 + 10 + 2 + 8 + 40;
// A width changed on one side only stops the build here. The sums say nothing about the order of
// the fields, which the encoders and decoders must keep alike by themselves.
static_assert(kEntryBytes == EntryRecord::kSize);
static_assert(kCategoryBytes == CategoryRecord::kSize);
static_assert(MacroLine::kSize == 80);
static_assert(kSettingsBytes == SettingsRecord::kSize);

// Writes fields one after the other into a buffer of the record's size.
class RecordWriter {
 public:
  explicit RecordWriter(std::size_t size) : bytes_(size, '\0') {}
  void Text(std::string_view text, std::size_t width) {
    // The text is fitted to exactly `width` bytes first, so the replacement never shifts the
    // fields behind it or changes the buffer's length.
    bytes_.replace(offset_, width, FitText(text, width));
    offset_ += width;
  }
  void Integer(std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
      // The lowest byte goes first: 0x0102 in two bytes is stored as 02 01.
      bytes_[offset_ + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    offset_ += width;
  }
  // A negative value keeps its two's complement bits: -2 becomes 0xFFFE, stored as FE FF.
  void Int16(std::int16_t value) { Integer(static_cast<std::uint16_t>(value), 2); }
  // Moves the buffer out, so it can be called only on a writer that is given up.
  std::string Finish() && { return std::move(bytes_); }

 private:
  std::string bytes_;
  std::size_t offset_ = 0;
};

// Reads fields one after the other; bytes missing from a short buffer read as zero bytes.
class RecordReader {
 public:
  RecordReader(std::string_view bytes, std::size_t size)
      : bytes_(bytes.substr(0, std::min(bytes.size(), size))) {
    // With the buffer at full size, fields whose widths add up to no more than `size` can be read
    // without a length check.
    bytes_.resize(size, '\0');
  }
  std::string Text(std::size_t width) {
    std::string text = bytes_.substr(offset_, width);
    offset_ += width;
    return text;
  }
  std::uint64_t Integer(std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
      // The byte is made unsigned before it is widened; as a negative char, 0x80 and above would
      // set all the higher bits of the value as well.
      value |= std::uint64_t{static_cast<unsigned char>(bytes_[offset_ + i])} << (8 * i);
    }
    offset_ += width;
    return value;
  }
  std::int16_t Int16() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(Integer(2))); }
  std::int64_t Int64() { return static_cast<std::int64_t>(Integer(8)); }

 private:
  std::string bytes_;
  std::size_t offset_ = 0;
};

}  // namespace

// Cuts a long text and fills a short one with blanks: "A" at width 2 becomes "A ", "ABC" becomes
// "AB".
std::string FitText(std::string_view text, std::size_t width) {
  std::string fitted(text.substr(0, std::min(text.size(), width)));
  fitted.resize(width, ' ');
  return fitted;
}

std::string EncodeEntry(const EntryRecord& entry) {
  std::string out;
  out.reserve(kEntryBytes);
  AppendEntry(out, entry.entryDate, entry.categoryCode, entry.amount, entry.note);
  return out;
}

// Writes straight into the end of `out`, without a string per field. The views must not point into
// `out`, since growing it can move its bytes.
void AppendEntry(std::string& out, std::string_view date, std::string_view code, Money amount,
                 std::string_view note) {
  const std::size_t start = out.size();
  out.resize(start + kEntryBytes, ' ');  // the text fields' padding
  char* record = out.data() + start;
  // copy takes at most the given count and stops at the end of a shorter text, which leaves the
  // blanks already there as padding.
  date.copy(record, 8);
  code.copy(record + 8, 2);
  const auto raw = static_cast<std::uint64_t>(amount.raw);
  for (std::size_t i = 0; i < 8; ++i) record[10 + i] = static_cast<char>((raw >> (8 * i)) & 0xFF);
  note.copy(record + 18, 40);
}

// Texts come back at full width with their blanks; in a record cut short, the missing part of a
// text is zero bytes, not blanks.
EntryRecord DecodeEntry(std::string_view bytes) {
  RecordReader in(bytes, kEntryBytes);
  EntryRecord entry;
  entry.entryDate = in.Text(8);
  entry.categoryCode = in.Text(2);
  entry.amount = Money::FromRaw(in.Int64());
  entry.note = in.Text(40);
  return entry;
}

std::string EncodeCategory(const CategoryRecord& category) {
  RecordWriter out(kCategoryBytes);
  out.Text(category.code, 2);
  out.Text(category.name, 16);
  return std::move(out).Finish();
}

CategoryRecord DecodeCategory(std::string_view bytes) {
  RecordReader in(bytes, kCategoryBytes);
  CategoryRecord category;
  category.code = in.Text(2);
  category.name = in.Text(16);
  return category;
}

std::string EncodeMacroLine(const MacroLine& line) {
  RecordWriter out(MacroLine::kSize);
  out.Text(line.text, MacroLine::kSize);
  return std::move(out).Finish();
}

MacroLine DecodeMacroLine(std::string_view bytes) {
  RecordReader in(bytes, MacroLine::kSize);
  return MacroLine{in.Text(MacroLine::kSize)};
}

// DecodeSettings must read the same fields in the same order and widths, as no field carries a
// mark of its own.
std::string EncodeSettings(const SettingsRecord& settings) {
  RecordWriter out(kSettingsBytes);
  out.Text(settings.userName, 28);
  out.Text(settings.reserved28, 3);
  out.Int16(settings.passcode);
  out.Text(settings.reserved33, 30);
  out.Text(settings.scratchPath, 30);
  out.Text(settings.reserved93, 1);
  out.Text(std::string_view(&settings.currencySymbol, 1), 1);
  out.Text(std::string_view(&settings.dateOrder, 1), 1);
  for (std::int16_t color : settings.colors) out.Int16(color);
  for (const Reminder& reminder : settings.reminders) {
    out.Text(reminder.date, 10);
    out.Text(reminder.text, 40);
  }
  out.Int16(settings.reminderMode);
  out.Text(settings.lastUseDate, 10);
  out.Int16(settings.printLinesPerPage);
  out.Text(settings.reserved642, 8);
  out.Text(settings.reserved650, 40);
  return std::move(out).Finish();
}

SettingsRecord DecodeSettings(std::string_view bytes) {
  RecordReader in(bytes, kSettingsBytes);
  SettingsRecord settings;
  settings.userName = in.Text(28);
  settings.reserved28 = in.Text(3);
  settings.passcode = in.Int16();
  settings.reserved33 = in.Text(30);
  settings.scratchPath = in.Text(30);
  settings.reserved93 = in.Text(1);
  // The reader always yields one character here, a zero byte if the buffer is too short, so the
  // index is valid.
  settings.currencySymbol = in.Text(1)[0];
  settings.dateOrder = in.Text(1)[0];
  for (std::int16_t& color : settings.colors) color = in.Int16();
  for (Reminder& reminder : settings.reminders) {
    reminder.date = in.Text(10);
    reminder.text = in.Text(40);
  }
  settings.reminderMode = in.Int16();
  settings.lastUseDate = in.Text(10);
  settings.printLinesPerPage = in.Int16();
  settings.reserved642 = in.Text(8);
  settings.reserved650 = in.Text(40);
  return settings;
}

Money PartialEntryAmountAt(std::string_view fileBytes, std::size_t recordStart) {
  // Held to the file's length because substr throws when it starts past the end. A file that ends
  // before the amount thus gives zero, and one that ends after its first two bytes, 10 27 in hex,
  // gives a raw value of 10000.
  const std::size_t start = std::min(fileBytes.size(), recordStart + EntryRecord::kAmountAt);
  RecordReader in(fileBytes.substr(start), 8);
  return Money::FromRaw(in.Int64());
}

int RecordCount(const Book& book, std::string_view fileName, int recordSize) {
  return book.files.CountRecords(fileName, recordSize);
}

namespace {

// Below this a mapping costs more than the copy it spares.
constexpr std::uintmax_t kMappedFrom = 64 * 1024;

// The whole of an open file: a large one mapped, a small one copied.
class WholeFile {
 public:
  explicit WholeFile(const RecordFile& file) {
    if (file.Length() >= kMappedFrom) {
      mapping_ = file.MapAll();
    } else {
      copy_ = file.ReadAll();
    }
  }
  // Only one of the two members is ever filled, and a mapping with bytes in it tells which.
  bool Mapped() const { return !mapping_.Bytes().empty(); }
  std::string_view Bytes() const { return Mapped() ? mapping_.Bytes() : std::string_view(copy_); }
  FileMapping TakeMapping() && { return std::move(mapping_); }
  // The first `counted` bytes, a partial last record filled with zero bytes.
  std::string TakeCounted(std::size_t counted) && {
    std::string records = Mapped() ? std::string(Bytes().substr(0, counted)) : std::move(copy_);
    records.resize(counted, '\0');
    return records;
  }

 private:
  FileMapping mapping_;
  std::string copy_;
};

std::size_t CountedBytes(const RecordFile& file) {
  return static_cast<std::size_t>(file.Count()) * static_cast<std::size_t>(file.RecordSize());
}

}  // namespace

// A copy is read straight into its string: mapping the file first and copying from the
// mapping costs more than the zeroed string it spares.
std::string ReadRecords(Book& book, std::string_view name, int recordSize, std::string& tail) {
  const RecordFile file = book.files.Open(name, recordSize);
  const std::size_t counted = CountedBytes(file);
  std::string records = file.ReadAll();
  // The tail has to be taken before the resize cuts it off. With 116 bytes counted, 120 bytes read
  // leave a tail of 4, while 100 read leave none and gain 16 zero bytes.
  tail = records.size() > counted ? records.substr(counted) : std::string();
  records.resize(counted, '\0');
  return records;
}

RecordBytes ReadRecordsInPlace(const RecordFile& file) {
  const std::size_t counted = CountedBytes(file);
  WholeFile whole(file);
  // The mapping ends with the file: a partial record's zero bytes need a copy.
  if (!whole.Mapped() || counted > whole.Bytes().size()) {
    return RecordBytes(std::move(whole).TakeCounted(counted));
  }
  return {std::move(whole).TakeMapping(), counted};
}

RecordBytes ReadRecordsInPlace(Book& book, std::string_view name, int recordSize) {
  return ReadRecordsInPlace(book.files.Open(name, recordSize));
}

std::string ReadRecords(Book& book, std::string_view name, int recordSize) {
  std::string tail;
  return ReadRecords(book, name, recordSize, tail);
}

// `k` counts from 1: with 58-byte records, 2 gives bytes 58 to 115. The result is a view into
// `records` and lasts no longer than its bytes; a `k` of 0 wraps to a huge offset, for which
// substr throws.
std::string_view RecordAt(std::string_view records, int recordSize, int k) {
  const auto size = static_cast<std::size_t>(recordSize);
  return records.substr(static_cast<std::size_t>(k - 1) * size, size);
}

}  // namespace lw
