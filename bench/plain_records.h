// The floors' view of the entry records, read straight from their bytes: the amount, a
// sort key of the date, the code as a table index, an amount as text.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace lw {

inline constexpr std::size_t kPlainEntrySize = 58;
inline constexpr std::size_t kPlainCodeOffset = 8;
inline constexpr std::size_t kPlainAmountOffset = 10;
inline constexpr std::size_t kPlainNoteOffset = 18;
inline constexpr std::size_t kPlainNoteWidth = 40;
inline constexpr std::size_t kPlainCodes = 1 << 16;
inline constexpr std::int64_t kPlainScale = 10000;  // raw units to a currency unit

inline std::int64_t PlainAmount(const char* record) {
  std::int64_t raw = 0;
  std::memcpy(&raw, record + kPlainAmountOffset, sizeof raw);
  return raw;
}

// "MM-DD-YY" as YYMMDD, newest largest.
inline int PlainDateKey(const char* record) {
  const auto digit = [record](int at) { return record[at] - '0'; };
  return ((digit(6) * 10 + digit(7)) * 100 + digit(0) * 10 + digit(1)) * 100 + digit(3) * 10 +
         digit(4);
}

// The two code bytes as one index below kPlainCodes.
inline std::size_t PlainCodeIndex(const char* code) {
  return static_cast<unsigned char>(code[0]) << 8 | static_cast<unsigned char>(code[1]);
}

// Appends the raw amount in currency units with two decimals, "-1234.56", with thousands
// commas when `grouped`, right-aligned in `width`.
inline void AppendPlainDigits(std::string& out, std::int64_t raw, bool grouped, int width) {
  char digits[40];
  char* end = digits + sizeof digits;
  char* at = end;
  const bool negative = raw < 0;
  std::uint64_t cents =
      (negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw)) /
      (kPlainScale / 100);
  for (int place = 0; place < 3 || cents != 0; ++place) {
    if (place == 2) *--at = '.';
    if (grouped && place > 2 && (place - 2) % 3 == 0) *--at = ',';
    *--at = static_cast<char>('0' + cents % 10);
    cents /= 10;
  }
  if (negative) *--at = '-';
  const auto length = static_cast<int>(end - at);
  if (length < width) out.append(static_cast<std::size_t>(width - length), ' ');
  out.append(at, end);
}

inline void AppendPlainAmount(std::string& out, std::int64_t raw) {
  AppendPlainDigits(out, raw, false, 0);
}

// With thousands commas, right-aligned in `width`.
inline void AppendGroupedAmount(std::string& out, std::int64_t raw, int width) {
  AppendPlainDigits(out, raw, true, width);
}

}  // namespace lw
