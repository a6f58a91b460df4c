/*
 * Maps fixed-record data files into memory, picks fields out of them and formats text and amounts
 * into one output buffer. The settings step comes first, because it takes from the clock the year
 * that names the category and entry files. Records are read in place, so a mapping must outlive
 * pointers into it. Output functions reserve room before writing; a full buffer is written out and
 * reused, and the caller must end with floor_finish to send the rest.
 */
#include "floor_book.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

static const uint16_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

struct floor_bytes floor_read(const char* path) {
  struct floor_bytes bytes = {NULL, 0};
  const int fd = open(path, O_RDONLY);
  if (fd < 0) return bytes;
  struct stat st;
  /* mmap rejects a zero length, so an empty file gives the same result as an unreadable one. */
  if (fstat(fd, &st) == 0 && st.st_size > 0) {
    /* Mapped with its pages populated: the file's cache read where it lies, no copy and
     * no fault per page. */
    void* data = mmap(NULL, (size_t)st.st_size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (data != MAP_FAILED) {
      bytes.data = data;
      bytes.size = (size_t)st.st_size;
    }
  }
  close(fd);
  return bytes;
}

void floor_release(struct floor_bytes bytes) {
  if (bytes.data != NULL) munmap((void*)bytes.data, bytes.size);
}

struct floor_bytes floor_year_file(const char* year, const char* kind) {
  char name[32];
  snprintf(name, sizeof name, "%s%s.DAT", year, kind);
  return floor_read(name);
}

int floor_read_settings(struct floor_book* book) {
  const struct floor_bytes settings = floor_read("PERSONAL.DAT");
  /* Byte 95 is the last one read below; a missing file arrives here with size 0. */
  if (settings.size < 96) return 1;
  memcpy(book->user, settings.data, 28);
  book->user[28] = '\0';
  book->symbol = settings.data[94];
  book->order = settings.data[95];
  floor_release(settings);
  const time_t now = time(NULL);
  struct tm local;
  localtime_r(&now, &local);
  snprintf(book->year, sizeof book->year, "%04d", local.tm_year + 1900);
  return 0;
}

/* Fails only on the settings. A missing category or entry file leaves an empty range, which
   callers walk as zero records. */
int floor_open_book(struct floor_book* book) {
  if (floor_read_settings(book) != 0) return 1;
  book->categories = floor_year_file(book->year, "CATS");
  book->entries = floor_year_file(book->year, "LWK");
  return 0;
}

uint16_t* floor_category_slots(const struct floor_book* book) {
  uint16_t* slot = calloc(kCodes, sizeof *slot);
  if (slot == NULL) abort();
  const size_t n = book->categories.size / kCategorySize;
  for (size_t k = 0; k < n; ++k) {
    /* The number is k + 1 so that the zeros from calloc mean no category. When a code occurs
       twice, the later record wins. */
    slot[floor_code_index(book->categories.data + k * kCategorySize)] = (uint16_t)(k + 1);
  }
  return slot;
}

size_t floor_trimmed(const char* text, size_t size) {
  while (size > 0 && text[size - 1] == ' ') --size;
  return size;
}

int64_t floor_amount(const char* record) {
  int64_t raw;
  /* Offset 10 in a 58-byte record is not aligned for an int64_t, hence the copy. */
  memcpy(&raw, record + kAmountOffset, sizeof raw);
  return raw;
}

int floor_month(const char* record) {
  /* Digits are not checked: two blanks give -176, so callers test for 1 to 12 before indexing by
     month. */
  return (record[0] - '0') * 10 + (record[1] - '0');
}

size_t floor_code_index(const char* code) {
  /* The unsigned casts keep bytes from 0x80 up from turning negative. "AB" gives 0x4142, and the
     result is always below kCodes. */
  return (size_t)(unsigned char)code[0] << 8 | (unsigned char)code[1];
}

/* A buffer of a chunk, made at the first output. */
void floor_make_room(struct floor_out* out, size_t more) {
  if (out->data == NULL) {
    out->data = malloc(kOutChunk);
    if (out->data == NULL) abort();
    out->capacity = kOutChunk;
  }
  if (out->used + more <= out->capacity) return;
  if (floor_finish(out) != 0) exit(1);
  /* floor_finish leaves used as it was; without this reset the same bytes would go out again. */
  out->used = 0;
}

void floor_put(struct floor_out* out, const char* text, size_t size) {
  while (size > 0) {
    const size_t piece = size < kOutChunk ? size : kOutChunk;
    floor_reserve(out, piece);
    memcpy(out->data + out->used, text, piece);
    out->used += piece;
    text += piece;
    size -= piece;
  }
}

void floor_put_cp437(struct floor_out* out, const char* text, size_t size) {
  /* A character takes at most three bytes in UTF-8. The text is not split, so size * 3 must fit in
     one chunk. */
  floor_reserve(out, size * 3);
  char* at = out->data + out->used;
  /* ASCII, by far the most of it, is copied as it stands, eight bytes at a time. */
  size_t plain = 0;
  for (uint64_t word; plain + 8 <= size; plain += 8) {
    memcpy(&word, text + plain, 8);
    /* A set top bit marks a non-ASCII byte somewhere in the word; the loop below then takes over
       from the start of that word, and also handles a tail shorter than eight bytes. */
    if (word & 0x8080808080808080u) break;
  }
  memcpy(at, text, plain);
  at += plain;
  for (size_t i = plain; i < size; ++i) {
    const unsigned char c = (unsigned char)text[i];
    if (c < 0x80) {
      *at++ = (char)c;
      continue;
    }
    const unsigned point = kCp437High[c - 0x80];
    /* Below 0x800 two bytes suffice: 0x00FC becomes C3 BC, while 0x2588 needs three, E2 96 88. */
    if (point < 0x800) {
      *at++ = (char)(0xC0 | point >> 6);
    } else {
      *at++ = (char)(0xE0 | point >> 12);
      *at++ = (char)(0x80 | (point >> 6 & 0x3F));
    }
    *at++ = (char)(0x80 | (point & 0x3F));
  }
  out->used = (size_t)(at - out->data);
}

/* Digits of `units` hundredths (decimals 2) or units (decimals 0) right to left. */
static void floor_put_digits(struct floor_out* out, int negative, uint64_t value, int decimals,
                             int width, int grouped) {
  char digits[40];
  char* const end = digits + sizeof digits;
  char* at = end;
  /* Running to at least decimals + 1 places puts a zero before the point: 5 with two decimals
     gives 0.05. Grouped, 1234567 gives 12,345.67. A result longer than width is never cut. */
  for (int place = 0; place < decimals + 1 || value != 0; ++place) {
    if (decimals > 0 && place == decimals) *--at = '.';
    if (grouped && place > decimals && (place - decimals) % 3 == 0) *--at = ',';
    *--at = (char)('0' + value % 10);
    value /= 10;
  }
  if (negative) *--at = '-';
  const int length = (int)(end - at);
  const size_t pad = width > length ? (size_t)(width - length) : 0;
  floor_reserve(out, pad + (size_t)length);
  memset(out->data + out->used, ' ', pad);
  memcpy(out->data + out->used + pad, at, (size_t)length);
  out->used += pad + (size_t)length;
}

void floor_put_amount(struct floor_out* out, int64_t raw, int width, int grouped) {
  const int negative = raw < 0;
  /* Subtracting in unsigned arithmetic also holds for INT64_MIN, whose negation would overflow.
     Digits beyond hundredths are then dropped, not rounded. */
  const uint64_t magnitude = negative ? 0 - (uint64_t)raw : (uint64_t)raw;
  floor_put_digits(out, negative, magnitude / (kScale / 100), 2, width, grouped);
}

void floor_put_whole(struct floor_out* out, int64_t raw, int width) {
  const int negative = raw < 0;
  const uint64_t magnitude = negative ? 0 - (uint64_t)raw : (uint64_t)raw;
  uint64_t whole = magnitude / kScale;
  const uint64_t rest = magnitude % kScale;
  /* 25000 gives 2 and 35000 gives 4. A negative amount that rounds to 0 loses its sign below. */
  if (rest > kScale / 2 || (rest == kScale / 2 && whole % 2 == 1)) ++whole;
  floor_put_digits(out, negative && whole != 0, whole, 0, width, 1);
}

int floor_finish(struct floor_out* out) {
  size_t done = 0;
  while (done < out->used) {
    const ssize_t wrote = write(STDOUT_FILENO, out->data + done, out->used - done);
    if (wrote <= 0) return 1;
    done += (size_t)wrote;
  }
  return 0;
}
