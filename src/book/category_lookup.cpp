// The lookup of a category's name by its code.
#include "book/category_lookup.h"

#include "book/records.h"

namespace lw {

void LookupCategoryName(Book& book, const std::string& code, std::string& name) {
  // Looking a name up creates no category file.
  if (!book.files.Exists(book.year.Categories())) return;
  const std::string records = ReadRecords(book, book.year.Categories(), CategoryRecord::kSize);
  const int n = static_cast<int>(records.size() / CategoryRecord::kSize);
  for (int k = 1; k <= n; ++k) {
    const CategoryRecord category = DecodeCategory(RecordAt(records, CategoryRecord::kSize, k));
    if (category.code == code) {
      name = category.name;
      return;
    }
  }
}

}  // namespace lw
