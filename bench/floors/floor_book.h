/* What the command-line floors share: a folder's files read whole, the book's settings,
 * and standard output gathered in one buffer and written at the end. Each floor does the
 * least of its form's work, with none of the program's layers. */
#ifndef LEDGERWICK_FLOOR_BOOK_H
#define LEDGERWICK_FLOOR_BOOK_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

enum {
  kEntrySize = 58,
  kCodeOffset = 8,
  kAmountOffset = 10,
  kNoteOffset = 18,
  kNoteWidth = 40,
  kCategorySize = 18,
  kNameWidth = 16,
  kCodes = 1 << 16,
};
#define kScale 10000 /* raw units to a currency unit */

struct floor_bytes {
  const char* data;
  size_t size;
};

struct floor_book {
  char user[29];
  char symbol;
  char order;
  char year[12]; /* "2026" */
  struct floor_bytes categories;
  struct floor_bytes entries;
};

struct floor_out {
  char* data;
  size_t used;
  size_t capacity;
};

/* The whole file, mapped for reading; an empty one when it cannot be read. */
struct floor_bytes floor_read(const char* path);
void floor_release(struct floor_bytes bytes);
/* The settings and the clock's year alone, for a job that reads other years' files. */
int floor_read_settings(struct floor_book* book);
/* The settings and the year's two files of the clock's year in the working folder. */
int floor_open_book(struct floor_book* book);
/* Each code's category number from 1 in the file's order, 0 for a code without one. */
uint16_t* floor_category_slots(const struct floor_book* book);
/* The year's file of `kind` ("LWK", "CATS", "BUDG"). */
struct floor_bytes floor_year_file(const char* year, const char* kind);

/* The length of the text without its trailing blanks. */
size_t floor_trimmed(const char* text, size_t size);
int64_t floor_amount(const char* record);
int floor_month(const char* record);
size_t floor_code_index(const char* code);

enum { kOutChunk = 1 << 16 };

/* Room for `more` bytes (at most a chunk): what was gathered goes out first when full.
 * Inline, since a floor puts a few bytes at a time. */
void floor_make_room(struct floor_out* out, size_t more);
static inline void floor_reserve(struct floor_out* out, size_t more) {
  if (out->used + more > out->capacity) floor_make_room(out, more);
}
static inline void floor_putc(struct floor_out* out, char c) {
  floor_reserve(out, 1);
  out->data[out->used++] = c;
}
static inline void floor_pad(struct floor_out* out, size_t count) {
  floor_reserve(out, count);
  memset(out->data + out->used, ' ', count);
  out->used += count;
}
void floor_put(struct floor_out* out, const char* text, size_t size);
static inline void floor_puts(struct floor_out* out, const char* text) {
  floor_put(out, text, strlen(text));
}
/* Code page 437 text as UTF-8. */
void floor_put_cp437(struct floor_out* out, const char* text, size_t size);
/* The raw amount with two decimals, thousands commas when `grouped`, right-aligned. */
void floor_put_amount(struct floor_out* out, int64_t raw, int width, int grouped);
/* The raw amount in whole units, halves to even, with commas, right-aligned. */
void floor_put_whole(struct floor_out* out, int64_t raw, int width);
/* Writes what is gathered to standard output; the exit status. Output goes out a chunk
 * at a time, so a floor holds no more of it than a stream would. */
int floor_finish(struct floor_out* out);

#endif
