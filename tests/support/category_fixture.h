// A year on a fresh working directory with helpers for the category screens: numbered
// categories, the category file read back, and the keys that point at a list row.
#pragma once

#include <string>
#include <vector>

#include "platform/keys.h"
#include "support/entries_fixture.h"

namespace lw {

inline CategoryRecord MakeCategory(const std::string& code, const std::string& name) {
  CategoryRecord category;
  category.code = FitText(code, 2);
  category.name = FitText(name, 16);
  return category;
}

// Category k (from 1) of a numbered file: codes AA, AB, ... in order, names "Category 01".
inline CategoryRecord NumberedCategory(int k) {
  const std::string code{static_cast<char>('A' + (k - 1) / 26),
                         static_cast<char>('A' + (k - 1) % 26)};
  return MakeCategory(code, std::string("Category ") + (k < 10 ? "0" : "") + std::to_string(k));
}

// The category line as the lists show it: the code, a blank and ten characters of the name.
inline std::string CategoryLine(const CategoryRecord& category) {
  return category.code + " " + category.name.substr(0, 10);
}

class CategoryTest : public EntriesTest {
 protected:
  void WriteNumberedCategories(int n) {
    std::vector<CategoryRecord> categories;
    for (int k = 1; k <= n; ++k) categories.push_back(NumberedCategory(k));
    WriteCategories(categories);
  }

  std::string CategoryBytes() const { return files.ReadWhole("2026CATS.DAT"); }

  // Code and trimmed name of every category on disk, "FD Food", in file order.
  std::vector<std::string> CategoriesOnDisk() const {
    const std::string bytes = CategoryBytes();
    std::vector<std::string> out;
    for (std::size_t at = 0; at + CategoryRecord::kSize <= bytes.size();
         at += CategoryRecord::kSize) {
      const CategoryRecord category =
          DecodeCategory(std::string_view(bytes).substr(at, CategoryRecord::kSize));
      out.push_back(category.code + " " +
                    category.name.substr(0, category.name.find_last_not_of(' ') + 1));
    }
    return out;
  }

  // Codes of the year's entries in record order.
  std::vector<std::string> EntryCodes() const {
    std::vector<std::string> codes;
    for (const EntryRecord& entry : ReadEntries()) codes.push_back(entry.categoryCode);
    return codes;
  }

  void PushAll(const std::vector<Key>& keys) {
    for (const Key key : keys) console.PushKey(key);
  }

  // Moves the pointer from the list's top row to `row` and presses Enter.
  void PushEnterOnRow(int top, int row) {
    PushAll(std::vector<Key>(static_cast<std::size_t>(row - top), keys::kDown));
    console.PushKey(keys::kEnter);
  }

  // Cells of a row as it was before key read `read` (from 0).
  std::string TextBefore(std::size_t read, int row, int column, int width) const {
    return Cells(console.RowBefore(read, row), column, width);
  }
};

}  // namespace lw
