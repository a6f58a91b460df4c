/* The floor of --journal: the book read, each category's account once, then every entry
 * from the oldest as a transaction of two postings against assets:cash. */
#include <stdlib.h>
#include <string.h>

#include "floor_book.h"

enum { kAccountWidth = 36 };

int main(void) {
  struct floor_book book;
  if (floor_open_book(&book) != 0) return 1;
  uint16_t* slot = floor_category_slots(&book);
  struct floor_out out = {NULL, 0, 0};
  floor_puts(&out, "; Ledgerwick, the year ");
  floor_puts(&out, book.year);
  floor_puts(&out, " of ");
  floor_put_cp437(&out, book.user, floor_trimmed(book.user, strlen(book.user)));
  floor_putc(&out, '\n');
  /* Walks backwards from the last whole record, ignoring a partial one at the end: 120 bytes round
     down to 116, giving records at 58 and 0. Testing before subtracting keeps the unsigned offset
     from wrapping. */
  for (size_t at = book.entries.size / kEntrySize * kEntrySize; at != 0;) {
    at -= kEntrySize;
    const char* record = book.entries.data + at;
    const int64_t amount = floor_amount(record);
    floor_putc(&out, '\n');
    floor_puts(&out, book.year);
    floor_putc(&out, '-');
    floor_put(&out, record, 2);
    floor_putc(&out, '-');
    /* Month and day sit at bytes 0 and 3; the separator between them is skipped. */
    floor_put(&out, record + 3, 2);
    floor_puts(&out, amount == 0 ? " ! (" : " (");
    floor_put_cp437(&out, record + kCodeOffset, 2);
    floor_puts(&out, ") ");
    floor_put_cp437(&out, record + kNoteOffset, floor_trimmed(record + kNoteOffset, kNoteWidth));
    if (amount == 0) floor_puts(&out, "  ; open item");
    floor_puts(&out, "\n    ");
    const uint16_t k = slot[floor_code_index(record + kCodeOffset)];
    size_t width = 0;
    if (k == 0) {
      floor_puts(&out, "expenses:");
      floor_put_cp437(&out, record + kCodeOffset, 2);
      width = 11;
    } else {
      /* k counts from 1, and the name follows the two code bytes. */
      const char* name = book.categories.data + (k - 1) * kCategorySize + 2;
      const size_t size = floor_trimmed(name, kNameWidth);
      floor_puts(&out, amount > 0 ? "income:" : "expenses:");
      floor_put_cp437(&out, name, size);
      /* Counts the CP437 characters, not the UTF-8 bytes written, so accented names still line up.
         7 and 9 are the lengths of the two prefixes. */
      width = size + (amount > 0 ? 7 : 9);
    }
    floor_pad(&out, width < kAccountWidth ? kAccountWidth - width : 0);
    floor_putc(&out, book.symbol);
    /* The opposite sign makes the two postings cancel: raw 125000 gives -12.50 here and 12.50 for
       cash. */
    floor_put_amount(&out, -amount, 0, 0);
    floor_puts(&out, "\n    assets:cash                         ");
    floor_putc(&out, book.symbol);
    floor_put_amount(&out, amount, 0, 0);
    floor_putc(&out, '\n');
  }
  return floor_finish(&out);
}
