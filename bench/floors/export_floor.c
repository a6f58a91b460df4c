/* The floor of --export 1 12: the book read, and a quoted line for every entry of months 1
 * to 12, CR LF ended, as often as its code is listed (once for a code without a category):
 * each line put straight into the output, its fields copied whole where they are plain. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "floor_book.h"

enum {
  kDayAndMonth = 6,
  /* A line at its longest: each code of the text fields three bytes of UTF-8. */
  kLineMost = 1 + kDayAndMonth * 3 + 16 + 2 * 3 + 3 + 22 + 3 + kNoteWidth * 3 + 3,
};

/* "00" to "99", two digits a move. */
static const char kPairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243"
    "4445464748495051525354555657585960616263646566676869707172737475767778798081828384858687"
    "888990919293949596979899";

/* The amount as the program prints it: the sign position, the whole digits (none before
 * the point of a value below one), up to four decimals without their trailing zeros, and
 * a blank. */
static char* put_amount(char* at, int64_t raw) {
  const uint64_t magnitude = raw < 0 ? 0 - (uint64_t)raw : (uint64_t)raw;
  uint64_t whole = magnitude / kScale;
  unsigned part = (unsigned)(magnitude % kScale);
  *at++ = raw < 0 ? '-' : ' ';
  if (whole > 0 || part == 0) {
    char digits[20];
    char* from = digits + sizeof digits;
    for (; whole >= 10; whole /= 100) {
      from -= 2;
      memcpy(from, kPairs + 2 * (whole % 100), 2);
    }
    if (whole > 0 || from == digits + sizeof digits) *--from = (char)('0' + whole);
    const size_t length = (size_t)(digits + sizeof digits - from);
    memcpy(at, from, length);
    at += length;
  }
  if (part == 0) {
    *at++ = ' ';
    return at;
  }
  *at = '.';
  memcpy(at + 1, kPairs + 2 * (part / 100), 2);
  memcpy(at + 3, kPairs + 2 * (part % 100), 2);
  int decimals = 4;
  for (; part % 10 == 0; part /= 10) --decimals;
  at += 1 + decimals;
  *at++ = ' ';
  return at;
}

/* True when the note is plain ASCII without a double quote, eight bytes a test. */
static int plain_note(const char* note) {
  uint64_t bad = 0;
  for (int at = 0; at < kNoteWidth; at += 8) {
    uint64_t word;
    memcpy(&word, note + at, 8);
    const uint64_t quote = word ^ 0x2222222222222222u;
    const uint64_t low = word & 0x7F7F7F7F7F7F7F7Fu;
    bad |= word | (low + 0x0101010101010101u) | ~(low + 0x6060606060606060u);
    bad |= (quote - 0x0101010101010101u) & ~quote;
  }
  return (bad & 0x8080808080808080u) == 0;
}

int main(void) {
  struct floor_book book;
  if (floor_open_book(&book) != 0) return 1;
  unsigned char* listed = calloc(kCodes, 1);
  if (listed == NULL) return 1;
  for (size_t at = 0; at + kCategorySize <= book.categories.size; at += kCategorySize) {
    ++listed[floor_code_index(book.categories.data + at)];
  }
  /* The year and the field break after it, moved in one piece of fixed size. */
  char yearPiece[16] = {0};
  const size_t year = strlen(book.year);
  memcpy(yearPiece, book.year, year);
  memcpy(yearPiece + year, "\",\"", 3);
  const size_t monthAt = book.order == 'E' ? 3 : 0;
  struct floor_out out = {NULL, 0, 0};
  for (size_t at = 0; at + kEntrySize <= book.entries.size; at += kEntrySize) {
    const char* record = book.entries.data + at;
    const int month = (record[monthAt] - '0') * 10 + (record[monthAt + 1] - '0');
    if (month < 1 || month > 12) continue;
    const int times = listed[floor_code_index(record + kCodeOffset)];
    for (int turn = 0; turn < (times > 0 ? times : 1); ++turn) {
      floor_reserve(&out, kLineMost);
      char* to = out.data + out.used;
      *to++ = '"';
      memcpy(to, record, kDayAndMonth);
      memcpy(to + kDayAndMonth, yearPiece, sizeof yearPiece);
      to += kDayAndMonth + year;
      memcpy(to + 3, record + kCodeOffset, 2);
      memcpy(to + 5, "\",\"", 3);
      to = put_amount(to + 8, floor_amount(record));
      memcpy(to, "\",\"", 3);
      to += 3;
      const char* note = record + kNoteOffset;
      if (plain_note(note)) {
        memcpy(to, note, kNoteWidth);
        to += kNoteWidth;
      } else {
        char blanked[kNoteWidth];
        for (int i = 0; i < kNoteWidth; ++i) blanked[i] = note[i] == '"' ? ' ' : note[i];
        out.used = (size_t)(to - out.data);
        floor_put_cp437(&out, blanked, kNoteWidth);
        to = out.data + out.used;
      }
      memcpy(to, "\"\r\n", 3);
      out.used = (size_t)(to + 3 - out.data);
    }
  }
  return floor_finish(&out);
}
