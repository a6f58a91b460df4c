/* The floor of --report S|F 1 12: the book read, each category's sums out and in, a
 * summary line each with its share and bar, the open items, and with F every entry
 * under its category. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "floor_book.h"

enum { kBarWidth = 33 };
static const char kRule[] =
    "------------------------------------------------------------------------------\n";

static void put_summary(struct floor_out* out, const struct floor_book* book, const int64_t* sums,
                        size_t n, int64_t total, const char* caption) {
  floor_puts(out, "\n --- Summary of money that went ");
  floor_puts(out, caption);
  floor_puts(out, " ---\n\n Category              Sub Total             Graph\n\n");
  char share[32];
  for (size_t k = 0; k < n; ++k) {
    /* The name keeps its trailing blanks so that the amounts stay in one column. */
    floor_put_cp437(out, book->categories.data + k * kCategorySize + 2, kNameWidth);
    floor_putc(out, book->symbol);
    floor_putc(out, ' ');
    floor_put_amount(out, sums[k], 14, 1);
    /* With no money in this direction every share is 0 rather than a division by zero. */
    const double part = total == 0 ? 0.0 : 100.0 * (double)sums[k] / (double)total;
    /* snprintf runs before floor_put is entered, so share is already filled when it is copied; its
       result is the length without the terminator. */
    floor_put(out, share, (size_t)snprintf(share, sizeof share, " (%6.2f %%) ", part));
    for (int bar = (int)(part * kBarWidth); bar > 0; --bar) floor_putc(out, '|');
    floor_putc(out, '\n');
  }
  floor_puts(out, "\n Total Money ");
  floor_puts(out, caption);
  floor_puts(out, " -> ");
  floor_putc(out, book->symbol);
  floor_put_amount(out, total, 0, 1);
  floor_puts(out, "\n\n");
}

/* The amount is passed in already made positive by the caller, so it can differ in sign from the
   one in the record. */
static void put_entry(struct floor_out* out, const struct floor_book* book, const char* record,
                      int64_t amount) {
  floor_putc(out, ' ');
  floor_put(out, record, 8);
  floor_puts(out, "  ");
  floor_putc(out, book->symbol);
  floor_put_amount(out, amount, 14, 1);
  floor_puts(out, "  ");
  floor_put_cp437(out, record + kNoteOffset, kNoteWidth);
  floor_putc(out, '\n');
}

int main(int argc, char** argv) {
  if (argc != 2 || (strcmp(argv[1], "S") != 0 && strcmp(argv[1], "F") != 0)) {
    fputs("usage: report_floor S|F\n", stderr);
    return 2;
  }
  const int full = argv[1][0] == 'F';
  struct floor_book book;
  if (floor_open_book(&book) != 0) return 1;
  const size_t n = book.categories.size / kCategorySize;
  uint16_t* slot = floor_category_slots(&book);
  int64_t* out_sums = calloc(n + 1, sizeof *out_sums);
  int64_t* in_sums = calloc(n + 1, sizeof *in_sums);
  /* Entries of category k are counted at k + 1, and k reaches n, so n + 2 elements are needed. */
  uint32_t* first = calloc(n + 2, sizeof *first);
  int64_t total_out = 0;
  int64_t total_in = 0;
  const size_t entries = book.entries.size / kEntrySize;
  /* One walk: the sums, and the count of each category's entries for the grouping. */
  for (size_t i = 0; i < entries; ++i) {
    const char* record = book.entries.data + i * kEntrySize;
    const int month = floor_month(record);
    const uint16_t k = slot[floor_code_index(record + kCodeOffset)];
    /* Entries with an unknown code or month are left out of the totals too, so the shares refer
       only to listed categories. */
    if (k == 0 || month < 1 || month > 12) continue;
    const int64_t amount = floor_amount(record);
    if (amount < 0) {
      /* Money out is kept as a positive sum. Zero amounts take the other branch, where they add
         nothing, but they are still counted below for the open items. */
      out_sums[k - 1] -= amount;
      total_out -= amount;
    } else {
      in_sums[k - 1] += amount;
      total_in += amount;
    }
    ++first[k + 1];
  }
  /* Turns counts into start positions, so that category k fills first[k] up to but not including
     first[k + 1]. With 3 and 2 entries in two categories, 0 0 3 2 becomes 0 0 3 5: positions 0 to
     2, then 3 to 4. */
  for (size_t k = 1; k <= n + 1; ++k) first[k] += first[k - 1];
  /* Holds pointers into the mapped entries, which must stay mapped until printing is over. The
     extra element avoids a request for zero bytes. */
  const char** grouped = malloc((first[n + 1] + 1) * sizeof *grouped);
  uint32_t* next = malloc((n + 1) * sizeof *next);
  /* next moves forward as the groups fill, while first keeps the boundaries for the printing
     loops. */
  memcpy(next, first, (n + 1) * sizeof *next);
  for (size_t i = 0; i < entries; ++i) {
    const char* record = book.entries.data + i * kEntrySize;
    const int month = floor_month(record);
    const uint16_t k = slot[floor_code_index(record + kCodeOffset)];
    /* The condition must match the counting loop's, or a group would run into its neighbour.
       Entries keep their file order within a group. */
    if (k != 0 && month >= 1 && month <= 12) grouped[next[k]++] = record;
  }

  struct floor_out out = {NULL, 0, 0};
  floor_puts(&out, "Cashflow Record for ");
  floor_put_cp437(&out, book.user, floor_trimmed(book.user, strlen(book.user)));
  floor_puts(&out, "\n");
  floor_puts(&out, kRule);
  floor_puts(&out, "For the period 01/");
  floor_put(&out, book.year + 2, 2);
  floor_puts(&out, " through 12/");
  floor_put(&out, book.year + 2, 2);
  floor_puts(&out, ", inclusive.\n");
  floor_puts(&out, kRule);
  put_summary(&out, &book, out_sums, n, total_out, "OUT");
  put_summary(&out, &book, in_sums, n, total_in, "IN");
  floor_puts(&out, kRule);
  floor_puts(&out, "\n --- Open Items ---\n\n Date         Cat   Note\n\n");
  for (size_t k = 0; k < n; ++k) {
    /* k counts from 0 here, so this is category number k + 1 and its range starts at first[k + 1]. */
    for (uint32_t at = first[k + 1]; at < first[k + 2]; ++at) {
      const char* record = grouped[at];
      if (floor_amount(record) != 0) continue;
      floor_putc(&out, ' ');
      floor_put(&out, record, 8);
      floor_puts(&out, "     ");
      floor_put_cp437(&out, record + kCodeOffset, 2);
      floor_puts(&out, "    ");
      floor_put_cp437(&out, record + kNoteOffset, kNoteWidth);
      floor_putc(&out, '\n');
    }
  }
  if (full) {
    for (int sign = -1; sign <= 1; sign += 2) {
      floor_puts(&out, kRule);
      floor_puts(&out, sign < 0 ? "\n --- Money OUT ---\n" : "\n --- Money IN ---\n");
      for (size_t k = 0; k < n; ++k) {
        floor_puts(&out, "\n Category: ");
        floor_put_cp437(&out, book.categories.data + k * kCategorySize + 2, kNameWidth);
        floor_puts(&out, "\n\n");
        for (uint32_t at = first[k + 1]; at < first[k + 2]; ++at) {
          /* Multiplying by sign makes the wanted direction positive: -500 passes in the OUT round
             and fails in the IN round. Zero passes in neither. */
          const int64_t amount = floor_amount(grouped[at]) * sign;
          if (amount > 0) put_entry(&out, &book, grouped[at], amount);
        }
      }
    }
  }
  floor_puts(&out, "\n");
  floor_puts(&out, kRule);
  floor_puts(&out, "  END\n");
  return floor_finish(&out);
}
