// Reading, writing and creating the settings record, and copying the book's values out.
#include "book/settings_file.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/scratch_names.h"

namespace lw {

namespace {

// Zero bytes count as blanks: a record written elsewhere may hold them for an unset path.
std::string TrimPath(std::string_view text) {
  constexpr std::string_view kBlank(" \0", 2);
  const auto begin = text.find_first_not_of(kBlank);
  if (begin == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(kBlank);
  return std::string(text.substr(begin, end - begin + 1));
}

}  // namespace

int ColorLimit(std::size_t role) {
  // Background roles alternate with the foregrounds up to the warning box.
  const bool background = role < 12 && role % 2 == 1;
  return background ? 7 : 15;
}

std::string ReadSettingsBytes(const Book& book) {
  // Never opened for writing: a run that ends before the save leaves no file behind.
  if (!book.files.Exists(kSettingsFileName)) return {};
  return book.files.ReadWhole(kSettingsFileName);
}

bool LacksDateOrder(std::string_view bytes) {
  constexpr std::size_t kDateOrderOffset = 95;
  return bytes.size() <= kDateOrderOffset;
}

SettingsRecord CompleteSettings(std::string_view bytes, char dateOrder, const std::string& today) {
  SettingsRecord created = CreateSettingsRecord(dateOrder);
  created.lastUseDate = today;
  std::string whole = EncodeSettings(created);
  whole.replace(0, std::min(bytes.size(), whole.size()), bytes.substr(0, whole.size()));
  return DecodeSettings(whole);
}

SettingsRecord LoadSettings(const Book& book, const std::string& today) {
  return CompleteSettings(ReadSettingsBytes(book), book.dateOrder, today);
}

void SaveSettings(Book& book, const SettingsRecord& record) {
  std::string bytes = EncodeSettings(record);
  const std::string old = ReadSettingsBytes(book);
  if (old.size() > bytes.size()) bytes += old.substr(bytes.size());
  book.files.ReplaceContents(kSettingsFileName, scratch_names::kSettings, bytes);
}

SettingsRecord CreateSettingsRecord(char dateOrder) {
  SettingsRecord record;  // every field starts as zero bytes
  record.passcode = 0;
  record.userName = FitText("Your Name (run SETUP)", 28);
  record.dateOrder = dateOrder;
  for (std::size_t i = 0; i < kFactoryColors.size(); ++i) {
    record.colors[i] = static_cast<std::int16_t>(kFactoryColors[i]);
  }
  record.currencySymbol = '$';
  record.reserved33 = std::string(30, ' ');
  record.scratchPath = std::string(30, ' ');
  record.reminders[0].date = "00-00-0000";
  record.reminders[0].text = FitText("your mom's birthday (for example)", 40);
  record.reserved650 = std::string(40, ' ');
  return record;
}

std::string ScratchPathOf(const SettingsRecord& record) {
  // The record holds code page 437; the file system takes UTF-8.
  return Cp437ToUtf8(TrimPath(record.scratchPath));
}

void CopyBookSettings(Book& book, const SettingsRecord& record) {
  book.userName = record.userName;
  book.scratchPath = ScratchPathOf(record);
  book.currencySymbol = record.currencySymbol;
  book.dateOrder = record.dateOrder;
  book.printLinesPerPage = record.printLinesPerPage;
}

}  // namespace lw
