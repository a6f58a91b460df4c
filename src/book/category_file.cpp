// The order of the category file.
#include "book/category_file.h"

#include <algorithm>
#include <vector>

#include "book/records.h"
#include "platform/files.h"
#include "platform/scratch_names.h"

namespace lw {

std::string UpperCode(std::string_view code) {
  std::string upper(code);
  for (char& c : upper) {
    // Only the ASCII letters change, whatever the locale: 'b' (98) becomes 98 - 97 + 65 = 66, 'B'.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// Stable, so categories with the same code keep their order.
std::string SortedCategories(std::string_view records, std::string_view tail) {
  const int n = static_cast<int>(records.size() / CategoryRecord::kSize);
  struct Keyed {
    std::string code;
    // A view into the caller's `records`, which must stay alive and unchanged until the sorted
    // text is built.
    std::string_view record;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(static_cast<std::size_t>(n));
  for (int k = 1; k <= n; ++k) {
    const std::string_view record = RecordAt(records, CategoryRecord::kSize, k);
    keyed.push_back({UpperCode(record.substr(0, 2)), record});
  }
  // std::string orders its characters as unsigned bytes, so codes with bytes above 127 come after
  // the ASCII ones.
  const auto byCode = [](const Keyed& a, const Keyed& b) { return a.code < b.code; };
  std::stable_sort(keyed.begin(), keyed.end(), byCode);
  std::string sorted;
  sorted.reserve(records.size() + tail.size());
  for (const Keyed& item : keyed) sorted += item.record;
  sorted += tail;
  return sorted;
}

void SortCategories(Book& book) {
  std::string tail;
  const std::string records =
      ReadRecords(book, book.year.Categories(), CategoryRecord::kSize, tail);
  std::string sorted = SortedCategories(records, tail);
  // Only the record part is compared, since the tail is appended unchanged. An equal result means
  // the order already holds, and the file is not rewritten.
  if (sorted.compare(0, records.size(), records) == 0) return;
  book.files.ReplaceContents(book.year.Categories(), scratch_names::kCategorySort, sorted);
}

}  // namespace lw
