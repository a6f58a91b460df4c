// The settings file "PERSONAL.DAT": its one record read, written whole, created on the
// first start, and the values the book copies out of it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "book/book.h"
#include "book/records.h"

namespace lw {

inline constexpr const char* kSettingsFileName = "PERSONAL.DAT";

// The colour numbers a new settings record is given, in the colour roles' stored order.
inline constexpr std::array<int, 16> kFactoryColors = {4,  7, 0,  7, 15, 1,  11, 1,
                                                       15, 5, 15, 4, 15, 12, 7,  14};

// The settings file's bytes as they stand, read without creating it: a missing file is empty.
std::string ReadSettingsBytes(const Book& book);

// True when the bytes end before the date order (an empty file among them): the first-start
// question then gives it.
bool LacksDateOrder(std::string_view bytes);

// The record of the settings file's bytes. Where they end short, even inside a field, the
// bytes of a new record go on: one made with `dateOrder` and last used `today`.
SettingsRecord CompleteSettings(std::string_view bytes, char dateOrder, const std::string& today);

// Record 1, completed as above with the book's date order and `today` ("MM-DD-YYYY").
SettingsRecord LoadSettings(const Book& book, const std::string& today);

// Writes record 1 through a scratch file renamed over the settings file in one step, so
// a kill leaves the old file (or none) or the new one whole; the bytes after record 1 are
// kept.
void SaveSettings(Book& book, const SettingsRecord& record);

// 690 zero bytes with the values a new record is given; its last use is left to the stamp.
SettingsRecord CreateSettingsRecord(char dateOrder);

// The highest colour of a role of the colour table: 7 for a background, 15 otherwise.
int ColorLimit(std::size_t role);

// The scratch path as the run uses it: blanks and zero bytes trimmed.
std::string ScratchPathOf(const SettingsRecord& record);

// The book's copies: userName untrimmed, scratchPath trimmed.
void CopyBookSettings(Book& book, const SettingsRecord& record);

}  // namespace lw
