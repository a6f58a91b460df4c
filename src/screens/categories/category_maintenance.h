// The category maintenance screens: a category added, edited or removed.
#pragma once

#include <string>

#include "ui/session.h"

namespace lw {

void AddCategory(Session& session);
void EditCategory(Session& session);
// A category edit as it was put in place, for a screen that holds an entry of that code.
struct CategoryRecode {
  std::string oldCode;
  std::string newCode;
  std::string newName;
};
// The same edit; true, with `recode` filled in, when the category and its entries were
// written.
bool EditCategory(Session& session, CategoryRecode& recode);
void RemoveCategory(Session& session);

}  // namespace lw
