// The list of categories that the edit and removal screens choose from: 18 categories a
// page on rows 4 to 21, and row 22 for the first one of the next page.
#pragma once

#include <string>

#include "ui/session.h"

namespace lw {

struct CategoryListLook {
  std::string title;  // at row 3, column 63
  ColorRole fg;
  ColorRole bg;
  // The removal list starts again from its first page on a key it does not use; the
  // edit list ignores such a key.
  bool restartOnOtherKey;
};

// Lists categories first..last from row 4, column 65, as the picker and both lists do;
// `first` is raised to 1 and `last` lowered to the count.
void ListCategoryPage(Session& session, int& first, int& last);

// The record number of the chosen category, or 0 when the user left with Esc or Left.
int ChooseCategory(Session& session, const CategoryListLook& look);

}  // namespace lw
