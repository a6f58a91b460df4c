/* The floor of --budget: the book and the budget file read, each budget's months from
 * January to the clock's month summed, each code's entries of those months summed, and a
 * line per budget of its budget, actual, what is left and the share used. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "floor_book.h"

enum { kBudgetSize = 2 + 12 * 8 };

int main(void) {
  struct floor_book book;
  if (floor_open_book(&book) != 0) return 1;
  const time_t now = time(NULL);
  struct tm local;
  localtime_r(&now, &local);
  const int last = local.tm_mon + 1;
  const struct floor_bytes budgets = floor_year_file(book.year, "BUDG");
  uint16_t* slot = floor_category_slots(&book);
  int64_t* actual = calloc(kCodes, sizeof *actual);
  for (size_t at = 0; at + kEntrySize <= book.entries.size; at += kEntrySize) {
    const char* record = book.entries.data + at;
    const int month = floor_month(record);
    if (month >= 1 && month <= last)
      actual[floor_code_index(record + kCodeOffset)] += floor_amount(record);
  }
  struct floor_out out = {NULL, 0, 0};
  floor_puts(&out, "Budget ");
  floor_puts(&out, book.year);
  floor_puts(&out, " for ");
  floor_put_cp437(&out, book.user, floor_trimmed(book.user, strlen(book.user)));
  floor_puts(&out, "\n\nCategory                   Budget        Actual          Left   Used\n");
  for (int i = 0; i < 70; ++i) floor_putc(&out, '-');
  floor_putc(&out, '\n');
  char share[16];
  for (size_t at = 0; at + kBudgetSize <= budgets.size; at += kBudgetSize) {
    const char* budget = budgets.data + at;
    int64_t planned = 0;
    for (int month = 0; month < last; ++month) {
      int64_t raw;
      memcpy(&raw, budget + 2 + month * 8, sizeof raw);
      planned += raw;
    }
    const size_t code = floor_code_index(budget);
    floor_put_cp437(&out, budget, 2);
    floor_putc(&out, ' ');
    if (slot[code] != 0) {
      floor_put_cp437(&out, book.categories.data + (slot[code] - 1) * kCategorySize + 2,
                      kNameWidth);
    } else {
      floor_puts(&out, "                ");
    }
    floor_put_amount(&out, planned, 15, 1);
    floor_put_amount(&out, actual[code], 15, 1);
    floor_put_amount(&out, planned - actual[code], 15, 1);
    const double used = planned == 0 ? 0.0 : 100.0 * (double)actual[code] / (double)planned;
    floor_put(&out, share, (size_t)snprintf(share, sizeof share, " %5.0f%%\n", used));
  }
  return floor_finish(&out);
}
