/* The floor of --yearly: every year file of the folder read, oldest first, each code's sum
 * by year, and a row per code of its years side by side, then income, expenses and the
 * net, in whole units. */
#include <dirent.h>
#include <stdlib.h>
#include <string.h>

#include "floor_book.h"

enum { kMaxYears = 64 };

/* The elements are terminated four-character names, so for years in digits text order is also time
   order. */
static int compare_years(const void* a, const void* b) {
  return strcmp((const char*)a, (const char*)b);
}

int main(void) {
  struct floor_book book;
  if (floor_open_book(&book) != 0) return 1;
  char years[kMaxYears][5];
  int count = 0;
  DIR* folder = opendir(".");
  if (folder == NULL) return 1;
  for (struct dirent* item; (item = readdir(folder)) != NULL && count < kMaxYears;) {
    /* The length test comes first, so that d_name + 4 lies inside the name. The four leading
       characters are not checked to be digits. */
    if (strlen(item->d_name) == 11 && strcmp(item->d_name + 4, "LWK.DAT") == 0) {
      memcpy(years[count], item->d_name, 4);
      years[count++][4] = '\0';
    }
  }
  closedir(folder);
  /* readdir promises no order, and the columns and the choice of names below rely on oldest first. */
  qsort(years, (size_t)count, sizeof years[0], compare_years);
  /* Each code's row number from 1, in the order met; a column per year. */
  uint16_t* row = calloc(kCodes, sizeof *row);
  char codes[kCodes / 8][2];
  const char* names[kCodes / 8];
  int rows = 0;
  int64_t(*sums)[kMaxYears] = calloc(kCodes / 8, sizeof *sums);
  /* Rows are income, expenses and net, in the order of kTotals. */
  int64_t totals[3][kMaxYears] = {{0}};
  for (int y = 0; y < count; ++y) {
    /* This mapping is kept because names points into it until the rows are printed. Later years
       come last, so a renamed code shows its newest name. */
    const struct floor_bytes names_of_year = floor_year_file(years[y], "CATS");
    for (size_t at = 0; at + kCategorySize <= names_of_year.size; at += kCategorySize) {
      const size_t code = floor_code_index(names_of_year.data + at);
      /* A code gets its row when first met and keeps it in later years, so its sums share one row. */
      if (row[code] == 0 && rows < kCodes / 8) {
        memcpy(codes[rows], names_of_year.data + at, 2);
        row[code] = (uint16_t)++rows;
      }
      names[row[code] - 1] = names_of_year.data + at + 2;
    }
    const struct floor_bytes entries = floor_year_file(years[y], "LWK");
    for (size_t at = 0; at + kEntrySize <= entries.size; at += kEntrySize) {
      const char* record = entries.data + at;
      const int month = floor_month(record);
      if (month < 1 || month > 12) continue;
      const int64_t amount = floor_amount(record);
      const uint16_t r = row[floor_code_index(record + kCodeOffset)];
      /* An entry whose code has had no category so far counts only in the totals. */
      if (r != 0) sums[r - 1][y] += amount;
      totals[amount > 0 ? 0 : 1][y] += amount;
      totals[2][y] += amount;
    }
    free(entries.data);
  }
  struct floor_out out = {NULL, 0, 0};
  floor_puts(&out, "Years side by side for ");
  floor_put_cp437(&out, book.user, floor_trimmed(book.user, strlen(book.user)));
  floor_puts(&out, ", in whole $\n\nCategory            ");
  for (int y = 0; y < count; ++y) {
    /* Eight blanks and the four-character year match the 12-wide amounts below. */
    floor_puts(&out, "        ");
    floor_puts(&out, years[y]);
  }
  floor_putc(&out, '\n');
  /* 20 is the label: code, blank, 16-character name, blank. Three years give a rule of 56. */
  for (int i = 0; i < 20 + 12 * count; ++i) floor_putc(&out, '-');
  floor_putc(&out, '\n');
  /* In code order. */
  for (size_t code = 0; code < kCodes; ++code) {
    if (row[code] == 0) continue;
    const int r = row[code] - 1;
    floor_put_cp437(&out, codes[r], 2);
    floor_putc(&out, ' ');
    floor_put_cp437(&out, names[r], kNameWidth);
    floor_putc(&out, ' ');
    for (int y = 0; y < count; ++y) floor_put_whole(&out, sums[r][y], 12);
    floor_putc(&out, '\n');
  }
  static const char* const kTotals[] = {"Income              ", "Expenses            ",
                                        "Net                 "};
  floor_putc(&out, '\n');
  for (int t = 0; t < 3; ++t) {
    floor_puts(&out, kTotals[t]);
    for (int y = 0; y < count; ++y) floor_put_whole(&out, totals[t][y], 12);
    floor_putc(&out, '\n');
  }
  return floor_finish(&out);
}
