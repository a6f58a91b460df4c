/* The floor of --monthly: the book read, each code's sum by month, and a row of the twelve
 * months and the year per category, then income, expenses and the net, in whole units. */
#include <stdlib.h>
#include <string.h>

#include "floor_book.h"

enum { kMonths = 12 };

static void put_row(struct floor_out* out, const char* label, size_t size, const int64_t* months) {
  floor_put_cp437(out, label, size);
  int64_t total = 0;
  for (int m = 0; m < kMonths; ++m) {
    floor_put_whole(out, months[m], 8);
    /* The total adds raw amounts and is rounded once, so it can differ from the printed months:
       two months of raw 5000 each print 0, but their total prints 1. */
    total += months[m];
  }
  floor_put_whole(out, total, 12);
  floor_putc(out, '\n');
}

int main(void) {
  struct floor_book book;
  if (floor_open_book(&book) != 0) return 1;
  const size_t n = book.categories.size / kCategorySize;
  uint16_t* slot = floor_category_slots(&book);
  /* Row 0 collects entries whose code has no category. It is never printed, yet those entries
     still count in income, expenses and net. */
  int64_t(*sums)[kMonths] = calloc(n + 1, sizeof *sums);
  int64_t income[kMonths] = {0};
  int64_t expenses[kMonths] = {0};
  int64_t net[kMonths] = {0};
  for (size_t at = 0; at + kEntrySize <= book.entries.size; at += kEntrySize) {
    const char* record = book.entries.data + at;
    const int month = floor_month(record);
    if (month < 1 || month > kMonths) continue;
    const int64_t amount = floor_amount(record);
    sums[slot[floor_code_index(record + kCodeOffset)]][month - 1] += amount;
    if (amount > 0) {
      income[month - 1] += amount;
    } else {
      /* Expenses stay negative, so income plus expenses equals net before rounding. */
      expenses[month - 1] += amount;
    }
    net[month - 1] += amount;
  }
  struct floor_out out = {NULL, 0, 0};
  floor_puts(&out, "Month by month ");
  floor_puts(&out, book.year);
  floor_puts(&out, " for ");
  floor_put_cp437(&out, book.user, floor_trimmed(book.user, strlen(book.user)));
  floor_puts(&out,
             ", in whole $\n\nCategory                Jan     Feb     Mar     Apr     May     Jun"
             "     Jul     Aug     Sep     Oct     Nov     Dec       Total\n");
  /* 127 is the 19-character label, twelve columns of 8 and the total's 12. */
  for (int i = 0; i < 127; ++i) floor_putc(&out, '-');
  floor_putc(&out, '\n');
  char label[20];
  for (size_t k = 0; k < n; ++k) {
    const char* category = book.categories.data + k * kCategorySize;
    memcpy(label, category, 2);
    label[2] = ' ';
    memcpy(label + 3, category + 2, kNameWidth);
    /* The label has no terminator; its length of 19 is passed instead. sums[k + 1] skips the row
       for unknown codes. */
    put_row(&out, label, 3 + kNameWidth, sums[k + 1]);
  }
  floor_putc(&out, '\n');
  put_row(&out, "Income             ", 19, income);
  put_row(&out, "Expenses           ", 19, expenses);
  put_row(&out, "Net                ", 19, net);
  return floor_finish(&out);
}
