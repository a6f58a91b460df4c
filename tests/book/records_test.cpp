// Record layouts pinned byte by byte, decoding of short buffers, every byte value through
// the text fields, and record counts of files on disk.
#include "book/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/temp_directory.h"

namespace lw {
namespace {

// Holds the stored form of entries, categories, macro lines and settings to fixed sizes, offsets
// and byte orders. Expected images are written by hand with Bytes, put into buffers with Place and
// compared through ExpectPinned, so encoders and decoders are checked apart and cannot hide a
// shared mistake. Short buffers must decode as if the missing bytes were zero, and the reading of
// whole files follows the same rule. The later tests write real files in a temporary directory and
// go through FileSystem and Book to check record counts, reading by copy or in place, and how long
// such bytes stay valid.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes += static_cast<char>(value);
  return bytes;
}

// Overwrites as many bytes as it is given, so later offsets do not move. The buffer must already
// reach past the run: a run crossing the end would lengthen it, and an offset beyond the end
// throws.
void Place(std::string& buffer, std::size_t offset, std::string_view bytes) {
  buffer.replace(offset, bytes.size(), bytes);
}

// A run of bytes expected from an offset on; the length of the run decides how much is compared.
struct Pinned {
  std::size_t offset;
  std::string bytes;
};

// Only the listed runs are compared. Bytes between them, or after the last one, go unchecked,
// which is why callers also assert the encoded size.
void ExpectPinned(const std::string& encoded, const std::vector<Pinned>& pins) {
  for (const Pinned& pin : pins) {
    SCOPED_TRACE("offset " + std::to_string(pin.offset));
    EXPECT_EQ(encoded.substr(pin.offset, pin.bytes.size()), pin.bytes);
  }
}

TEST(FitText, PadsWithBlanksAndCutsAtTheWidth) {
  struct Case {
    std::string text;
    std::size_t width;
    std::string expected;
  };
  // Cutting drops characters from the right and leaves leading blanks alone. A zero byte counts as
  // an ordinary character; the explicit lengths are needed because a plain literal would end at
  // it.
  const std::vector<Case> cases = {
      {"ab", 4, "ab  "}, {"abcdef", 4, "abcd"},
      {"", 2, "  "},     {"abcd", 4, "abcd"},
      {" x ", 2, " x"},  {std::string("a\0b", 3), 4, std::string("a\0b ", 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\" in " + std::to_string(c.width));
    EXPECT_EQ(FitText(c.text, c.width), c.expected);
  }
}

TEST(EntryLayout, ExpenseOf12_50IsPinnedAtOffset10) {
  EntryRecord entry;
  entry.entryDate = "04-03-99";
  entry.categoryCode = "FO";
  entry.amount = Money::FromRaw(-125000);
  entry.note = FitText("Bread", 40);
  const std::string encoded = EncodeEntry(entry);
  // The record is 8 bytes of date, 2 of code, 8 of amount and 40 of note. ASSERT stops the test
  // here on a wrong size, before substr is asked for offsets that may not exist.
  ASSERT_EQ(encoded.size(), 58u);
  ExpectPinned(encoded, {
                            {0, "04-03-99"},
                            {8, "FO"},
                            {10, Bytes({0xB8, 0x17, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
                            {18, "Bread" + std::string(35, ' ')},
                        });
}

TEST(EntryLayout, AmountsAreLittleEndianTwosComplement) {
  struct Case {
    std::int64_t raw;
    std::string bytes;
  };
  // 0x0102030405060708 has eight different bytes, so any swapped pair shows. The two limits check
  // that the sign bit lands in the last byte.
  const std::vector<Case> cases = {
      {0, Bytes({0, 0, 0, 0, 0, 0, 0, 0})},
      {125000, Bytes({0x48, 0xE8, 0x01, 0, 0, 0, 0, 0})},
      {-1, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
      {0x0102030405060708, Bytes({8, 7, 6, 5, 4, 3, 2, 1})},
      {INT64_MIN, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80})},
      {INT64_MAX, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    EntryRecord entry;
    entry.amount = Money::FromRaw(c.raw);
    EXPECT_EQ(EncodeEntry(entry).substr(10, 8), c.bytes);
    // Decoding starts from a record built by hand, not from the encoder's output, so two opposite
    // mistakes in byte order cannot cancel out.
    std::string record(58, ' ');
    Place(record, 10, c.bytes);
    EXPECT_EQ(DecodeEntry(record).amount.raw, c.raw);
  }
}

TEST(EntryLayout, ShortFieldsArePaddedAndLongOnesCut) {
  EntryRecord entry;
  entry.entryDate = "1-2";
  entry.categoryCode = "F";
  entry.note = std::string(50, 'n');
  // Fields are fitted to their width when encoded, so what comes back is not what was set: "F"
  // returns with a blank, and 50 letters return as 40.
  const EntryRecord back = DecodeEntry(EncodeEntry(entry));
  EXPECT_EQ(back.entryDate, "1-2     ");
  EXPECT_EQ(back.categoryCode, "F ");
  EXPECT_EQ(back.note, std::string(40, 'n'));
}

TEST(EntryLayout, ShortBufferReadsMissingBytesAsZero) {
  EntryRecord entry;
  entry.entryDate = "04-03-99";
  entry.categoryCode = "FO";
  entry.amount = Money::FromRaw(-125000);
  entry.note = FitText("Bread", 40);
  const std::string full = EncodeEntry(entry);
  struct Case {
    std::size_t length;
    std::string entryDate;
    std::int64_t raw;
    std::string note;
  };
  // At length 14 only four of the amount's eight bytes exist, B8 17 FE FF. With zeros above them
  // the value is 0x00000000FFFE17B8, a large positive number: the sign is lost with the missing
  // bytes. Missing text becomes zero bytes, not the blanks that the encoder pads with.
  const std::vector<Case> cases = {
      {0, std::string(8, '\0'), 0, std::string(40, '\0')},
      {5, std::string("04-03\0\0\0", 8), 0, std::string(40, '\0')},
      {14, "04-03-99", 0x00000000FFFE17B8, std::string(40, '\0')},
      {20, "04-03-99", -125000, "Br" + std::string(38, '\0')},
      {58, "04-03-99", -125000, FitText("Bread", 40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const EntryRecord back = DecodeEntry(std::string_view(full).substr(0, c.length));
    EXPECT_EQ(back.entryDate, c.entryDate);
    EXPECT_EQ(back.amount.raw, c.raw);
    EXPECT_EQ(back.note, c.note);
  }
}

TEST(EntryLayout, LongerBufferReadsOnlyItsOwnRecord) {
  EntryRecord first;
  first.note = FitText("first", 40);
  EntryRecord second;
  second.note = FitText("second", 40);
  // The second record follows directly at byte 58, so a note read too far, or from the wrong
  // record, would differ.
  const EntryRecord back = DecodeEntry(EncodeEntry(first) + EncodeEntry(second));
  EXPECT_EQ(back.note, FitText("first", 40));
}

TEST(CategoryLayout, CodeThenName) {
  CategoryRecord category;
  category.code = "GR";
  category.name = FitText("Groceries", 16);
  const std::string encoded = EncodeCategory(category);
  EXPECT_EQ(encoded, "GRGroceries       ");
  // The six bytes given hold the code and four letters of the name; the other 12 of its 16 bytes
  // come back as zeros.
  const CategoryRecord back = DecodeCategory("FOFood");
  EXPECT_EQ(back.code, "FO");
  EXPECT_EQ(back.name, "Food" + std::string(12, '\0'));
}

TEST(MacroLineLayout, EightyBytesPaddedWithBlanks) {
  EXPECT_EQ(EncodeMacroLine(MacroLine{"FO"}), "FO" + std::string(78, ' '));
  EXPECT_EQ(EncodeMacroLine(MacroLine{std::string(90, 'x')}), std::string(80, 'x'));
  // Decoding does not trim or pad with blanks, so a line shorter than 80 bytes ends in zero bytes
  // that a caller has to expect.
  EXPECT_EQ(DecodeMacroLine("-12.5").text, "-12.5" + std::string(75, '\0'));
}

TEST(TextFields, EveryByteValueSurvivesARoundTrip) {
  // The loop covers zero, control bytes and those above 0x7F, which are negative where char is
  // signed. Text must pass through the record layer as raw bytes: trimming or converting
  // characters there would break some of these values.
  for (int value = 0; value < 256; ++value) {
    SCOPED_TRACE(value);
    const char c = static_cast<char>(value);
    EntryRecord entry;
    entry.entryDate = std::string(8, c);
    entry.categoryCode = std::string(2, c);
    entry.note = std::string(40, c);
    const EntryRecord entryBack = DecodeEntry(EncodeEntry(entry));
    EXPECT_EQ(entryBack.entryDate, entry.entryDate);
    EXPECT_EQ(entryBack.categoryCode, entry.categoryCode);
    EXPECT_EQ(entryBack.note, entry.note);

    const CategoryRecord category{std::string(2, c), std::string(16, c)};
    const CategoryRecord categoryBack = DecodeCategory(EncodeCategory(category));
    EXPECT_EQ(categoryBack.code, category.code);
    EXPECT_EQ(categoryBack.name, category.name);

    EXPECT_EQ(DecodeMacroLine(EncodeMacroLine(MacroLine{std::string(80, c)})).text,
              std::string(80, c));

    SettingsRecord settings;
    settings.userName = std::string(28, c);
    settings.currencySymbol = c;
    settings.dateOrder = c;
    settings.reminders[4].text = std::string(40, c);
    const SettingsRecord settingsBack = DecodeSettings(EncodeSettings(settings));
    EXPECT_EQ(settingsBack.userName, settings.userName);
    EXPECT_EQ(settingsBack.currencySymbol, c);
    EXPECT_EQ(settingsBack.dateOrder, c);
    EXPECT_EQ(settingsBack.reminders[4].text, settings.reminders[4].text);
  }
}

// Builds settings with recognisable values in the reserved fields as well, so a field that is
// dropped or moved shows. Only the first and last reminders are set; the eight between keep their
// defaults, which the pinned bytes expect to be zero. The result must stay in step with
// SampleSettingsBytes, which spells out the same record by hand.
SettingsRecord SampleSettings() {
  SettingsRecord settings;
  settings.userName = FitText("Ann Example", 28);
  settings.reserved28 = Bytes({1, 2, 3});
  settings.passcode = 1234;
  settings.reserved33 = std::string(30, ' ');
  settings.scratchPath = FitText("/tmp/", 30);
  settings.reserved93 = Bytes({0x7F});
  settings.currencySymbol = '\x9C';
  settings.dateOrder = 'E';
  settings.colors = {4, 7, 0, 7, 15, 1, 11, 1, 15, 5, 15, 4, 15, 12, 7, 14};
  settings.reminders[0] = {"12-25-2026", FitText("Christmas", 40)};
  settings.reminders[9] = {"01-01-2027", FitText("New year", 40)};
  settings.reminderMode = 2;
  settings.lastUseDate = "05-17-2026";
  settings.printLinesPerPage = 60;
  settings.reserved642 = std::string(8, '\x11');
  settings.reserved650 = std::string(40, ' ');
  return settings;
}

const std::vector<Pinned>& SampleSettingsBytes() {
  // The runs touch each other without a gap: 28 bytes from 0, 3 from 28, and so on up to 40 from
  // 650, which ends at 690. That lets one table check the encoder completely and also build a full
  // image for the decoder. Eight unset reminders of 50 bytes make the 400 zeros at 178.
  static const std::vector<Pinned> pins = {
      {0, "Ann Example" + std::string(17, ' ')},
      {28, Bytes({1, 2, 3})},
      {31, Bytes({0xD2, 0x04})},
      {33, std::string(30, ' ')},
      {63, "/tmp/" + std::string(25, ' ')},
      {93, Bytes({0x7F})},
      {94, Bytes({0x9C})},
      {95, "E"},
      {96, Bytes({4,  0, 7, 0, 0,  0, 7, 0, 15, 0, 1,  0, 11, 0, 1,  0,
                  15, 0, 5, 0, 15, 0, 4, 0, 15, 0, 12, 0, 7,  0, 14, 0})},
      {128, "12-25-2026Christmas" + std::string(31, ' ')},
      {178, std::string(400, '\0')},
      {578, "01-01-2027New year" + std::string(32, ' ')},
      {628, Bytes({2, 0})},
      {630, "05-17-2026"},
      {640, Bytes({60, 0})},
      {642, std::string(8, '\x11')},
      {650, std::string(40, ' ')},
  };
  return pins;
}

TEST(SettingsLayout, EveryFieldIsPinnedAtItsOffset) {
  const std::string encoded = EncodeSettings(SampleSettings());
  ASSERT_EQ(encoded.size(), 690u);
  ExpectPinned(encoded, SampleSettingsBytes());
}

TEST(SettingsLayout, DecodesFieldsFromTheirOffsets) {
  std::string buffer(690, '\0');
  for (const Pinned& pin : SampleSettingsBytes()) Place(buffer, pin.offset, pin.bytes);
  const SettingsRecord expected = SampleSettings();
  const SettingsRecord settings = DecodeSettings(buffer);
  EXPECT_EQ(settings.userName, expected.userName);
  EXPECT_EQ(settings.reserved28, expected.reserved28);
  EXPECT_EQ(settings.passcode, 1234);
  EXPECT_EQ(settings.scratchPath, expected.scratchPath);
  EXPECT_EQ(settings.reserved93, expected.reserved93);
  EXPECT_EQ(settings.currencySymbol, '\x9C');
  EXPECT_EQ(settings.dateOrder, 'E');
  EXPECT_EQ(settings.colors, expected.colors);
  for (std::size_t slot = 0; slot < 10; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(settings.reminders[slot].date, expected.reminders[slot].date);
    EXPECT_EQ(settings.reminders[slot].text, expected.reminders[slot].text);
  }
  EXPECT_EQ(settings.reminderMode, 2);
  EXPECT_EQ(settings.lastUseDate, "05-17-2026");
  EXPECT_EQ(settings.printLinesPerPage, 60);
  EXPECT_EQ(settings.reserved642, expected.reserved642);
  EXPECT_EQ(settings.reserved650, expected.reserved650);
  // Encoding the decoded record again must give the same 690 bytes. This also covers reserved33,
  // which is not compared on its own above.
  EXPECT_EQ(EncodeSettings(settings), buffer);
}

TEST(SettingsLayout, WholeNumbersAreSigned16BitLittleEndian) {
  struct Case {
    std::int16_t value;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {0, Bytes({0, 0})},           {1234, Bytes({0xD2, 0x04})},   {-2, Bytes({0xFE, 0xFF})},
      {32767, Bytes({0xFF, 0x7F})}, {-32768, Bytes({0x00, 0x80})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SettingsRecord settings;
    settings.passcode = c.value;
    settings.reminderMode = c.value;
    settings.printLinesPerPage = c.value;
    settings.colors[15] = c.value;
    const std::string encoded = EncodeSettings(settings);
    // Colours start at 96 and take two bytes each, so the last, number 15, is at 96 + 30 = 126 and
    // ends where the reminders begin.
    ExpectPinned(encoded, {{31, c.bytes}, {126, c.bytes}, {628, c.bytes}, {640, c.bytes}});
    const SettingsRecord back = DecodeSettings(encoded);
    EXPECT_EQ(back.passcode, c.value);
    EXPECT_EQ(back.colors[15], c.value);
    EXPECT_EQ(back.reminderMode, c.value);
    EXPECT_EQ(back.printLinesPerPage, c.value);
  }
}

TEST(SettingsLayout, ShortBufferLeavesLaterFieldsZero) {
  const std::string encoded = EncodeSettings(SampleSettings());
  // 97 bytes end just after the low byte at offset 96. The first colour is 4, so its missing high
  // byte makes no difference; the second was 7 and now reads as 0.
  const SettingsRecord settings = DecodeSettings(std::string_view(encoded).substr(0, 97));
  EXPECT_EQ(settings.dateOrder, 'E');
  EXPECT_EQ(settings.colors[0], 4);  // the low byte of the first colour made it
  EXPECT_EQ(settings.colors[1], 0);
  EXPECT_EQ(settings.reminders[0].date, std::string(10, '\0'));
  EXPECT_EQ(settings.lastUseDate, std::string(10, '\0'));
  EXPECT_EQ(settings.printLinesPerPage, 0);
}

TEST(EntryAmountAt, ReadsTheAmountOfARecordInAWholeFile) {
  std::string file;
  for (std::int64_t raw : {-125000, 0, 987654321}) {
    EntryRecord entry;
    entry.amount = Money::FromRaw(raw);
    file += EncodeEntry(entry);
  }
  const std::string cut = file.substr(0, 58 + 14);  // the second amount half there
  struct Case {
    std::string_view bytes;
    std::size_t start;
    std::int64_t raw;
  };
  // The rows hold views into the two strings above, which must outlive the table and stay
  // unchanged while it is used. A start at 174 is exactly the end of the three records and gives 0
  // instead of failing.
  const std::vector<Case> cases = {
      {file, 0, -125000}, {file, 58, 0}, {file, 116, 987654321}, {file, 174, 0},  // past the end
      {cut, 0, -125000},  {cut, 58, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bytes.size()) + " bytes from " + std::to_string(c.start));
    EXPECT_EQ(EntryAmountAt(c.bytes, c.start).raw, c.raw);
  }
  // Three of the amount's bytes are there, B8 17 FE, and the rest count as zero, giving 0xFE17B8.
  std::string partial = file.substr(0, 58) + std::string(10, ' ') + Bytes({0xB8, 0x17, 0xFE});
  EXPECT_EQ(EntryAmountAt(partial, 58).raw, 0xFE17B8);
}

TEST(RecordCount, LengthOverSizeWithHalvesToEven) {
  struct Case {
    std::size_t length;
    int recordSize;
    int expected;
  };
  // 29 bytes are half a record and round to the even 0, while 30 already count as one. 87 bytes
  // are 1.5 records and give 2; 145 are 2.5 and also give 2; 203 are 3.5 and give 4. A count can
  // therefore include a last record that is not complete.
  const std::vector<Case> cases = {
      {0, 58, 0},   {29, 58, 0},  {30, 58, 1},  {58, 58, 1},   {87, 58, 2},
      {116, 58, 2}, {145, 58, 2}, {146, 58, 3}, {203, 58, 4},  {9, 18, 0},
      {27, 18, 2},  {36, 18, 2},  {45, 18, 2},  {690, 690, 1}, {345, 690, 0},
  };
  // Locals are destroyed in reverse order, so the book goes first, then the file system, and the
  // directory they work in last.
  TempDirectory dir;
  FileSystem files(dir.Path());
  Book book(files);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + " bytes of " + std::to_string(c.recordSize));
    dir.WriteFile("2026LWK.DAT", std::string(c.length, 'x'));
    EXPECT_EQ(RecordCount(book, "2026LWK.DAT", c.recordSize), c.expected);
  }
  // A file that does not exist counts as empty.
  EXPECT_EQ(RecordCount(book, "1999LWK.DAT", 58), 0);
  EXPECT_EQ(dir.Listing(), "2026LWK.DAT");  // counting creates nothing
}

// Bytes that differ from record to record and within one, so that a record read from the
// wrong place shows.
std::string Patterned(std::size_t length) {
  std::string bytes(length, '\0');
  // Within a record each byte is 7 more than the one before, modulo 251, and i / 58 adds one per
  // record. Record 0 starts with 0 and record 1 with (406 + 1) % 251 = 156; since 251 is prime,
  // starting bytes repeat only after 251 records.
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 7 + i / 58) % 251);
  return bytes;
}

// Small files are copied and large ones mapped: both read as the counted records, a partial
// last record that the count keeps filled with zero bytes and one it drops left in the tail.
TEST(ReadRecords, InPlaceOrCopiedTheyAreTheCountedRecords) {
  struct Case {
    std::size_t length;
    std::size_t counted;
  };
  // The last two lengths are 65482 and 65598 bytes, one just below and one just above 65536.
  const std::vector<Case> cases = {
      {0, 0},
      {58 * 3, 58 * 3},
      {58 * 3 + 29, 58 * 4},  // a half to the even count
      {58 * 3 + 30, 58 * 4},
      {58 * 2 + 29, 58 * 2},
      {58 * 2000, 58 * 2000},
      {58 * 2000 + 20, 58 * 2000},
      {58 * 2000 + 40, 58 * 2001},
      {58 * 1129, 58 * 1129},
      {58 * 1131, 58 * 1131},
  };
  TempDirectory dir;
  FileSystem files(dir.Path());
  Book book(files);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + " bytes");
    const std::string file = Patterned(c.length);
    dir.WriteFile("2026LWK.DAT", file);
    // The counted length may lie beyond the end of the file, so the real bytes are taken first and
    // zeros fill the rest: 203 bytes become 232, the last 29 of them zero.
    std::string expected = file.substr(0, std::min(c.length, c.counted));
    expected.resize(c.counted, '\0');
    // The string starts with old content, so a reader that leaves it alone when there is no tail
    // would fail the check.
    std::string tail = "left from before";
    // The name is given in lower case while the file was written in upper case; both must reach
    // the same file.
    EXPECT_EQ(ReadRecords(book, "2026lwk.dat", EntryRecord::kSize, tail), expected);
    EXPECT_EQ(tail, c.length > c.counted ? file.substr(c.counted) : "");
    const RecordBytes inPlace = ReadRecordsInPlace(book, "2026lwk.dat", EntryRecord::kSize);
    EXPECT_EQ(inPlace.View(), expected);
    const RecordBytes readOnly = ReadRecordsInPlace(files.OpenToRead("2026LWK.DAT", 58));
    EXPECT_EQ(std::string_view(readOnly), expected);
  }
  // Unlike RecordCount, reading through the book creates a missing file.
  EXPECT_EQ(ReadRecordsInPlace(book, "1999LWK.DAT", EntryRecord::kSize).View(), "");
  EXPECT_EQ(dir.Listing(), "1999LWK.DAT 2026LWK.DAT");  // made empty, as ReadRecords does
}

// The records read in place are those of the file as it was read: a replacement renamed
// over it later leaves them as they were, and they outlive the object they were moved from.
TEST(ReadRecords, InPlaceTheyStayThoseOfTheFileAsRead) {
  TempDirectory dir;
  FileSystem files(dir.Path());
  Book book(files);
  // 174000 bytes, well above the larger sizes in the table before.
  const std::string before = Patterned(58 * 3000);
  dir.WriteFile("2026LWK.DAT", before);
  RecordBytes moved = ReadRecordsInPlace(book, "2026LWK.DAT", EntryRecord::kSize);
  const RecordBytes read = std::move(moved);
  {
    ScratchFile scratch(dir / "LWK.$$$");
    RecordFile out = files.CreateEmpty(scratch.Path(), 1);
    out.WriteRecords(1, std::string(58 * 10, 'n'));
    files.ReplaceWithScratch(scratch, "2026LWK.DAT");
  }
  // Confirms that the new content is really in place; without this, the unchanged bytes checked
  // next would prove nothing.
  EXPECT_EQ(dir.ReadFile("2026LWK.DAT"), std::string(58 * 10, 'n'));
  EXPECT_EQ(read.View(), before);
}

}  // namespace
}  // namespace lw
