/* The floor of --export 1 12: the book read, and a quoted line for every entry of a
 * category in months 1 to 12, CR LF ended. */
#include <stdlib.h>
#include <string.h>

#include "floor_book.h"

int main(void) {
  struct floor_book book;
  if (floor_open_book(&book) != 0) return 1;
  unsigned char* listed = calloc(kCodes, 1);
  for (size_t at = 0; at + kCategorySize <= book.categories.size; at += kCategorySize) {
    listed[floor_code_index(book.categories.data + at)] = 1;
  }
  struct floor_out out = {NULL, 0, 0};
  char note[kNoteWidth];
  for (size_t at = 0; at + kEntrySize <= book.entries.size; at += kEntrySize) {
    const char* record = book.entries.data + at;
    const int month = floor_month(record);
    if (month < 1 || month > 12 || !listed[floor_code_index(record + kCodeOffset)]) continue;
    floor_putc(&out, '"');
    floor_put(&out, record, 6);
    floor_puts(&out, book.year);
    floor_puts(&out, "\",\"");
    floor_put_cp437(&out, record + kCodeOffset, 2);
    floor_puts(&out, "\",\" ");
    floor_put_amount(&out, floor_amount(record), 0, 0);
    floor_puts(&out, " \",\"");
    memcpy(note, record + kNoteOffset, kNoteWidth);
    for (int i = 0; i < kNoteWidth; ++i) {
      if (note[i] == '"') note[i] = ' ';
    }
    floor_put_cp437(&out, note, kNoteWidth);
    floor_puts(&out, "\"\r\n");
  }
  return floor_finish(&out);
}
