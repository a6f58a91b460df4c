// The category picker and the category maintenance screens.
#pragma once

#include <optional>
#include <string>

#include "ui/session.h"

namespace lw {

enum class PickerMode { kPick, kPanelOnly };

// The picker; with name "firstscreen" and kPanelOnly it only draws the side panel.
// `name` and `code` receive the chosen category's 16-character name and 2-character
// code and keep the caller's values when nothing is chosen.
void PickCategory(Session& session, std::string& name, std::string& code, PickerMode mode);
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
// Gives every entry coded `oldCode` the new code. With `newCategoryFile`, that category
// file is put in place together with the entries, so a failure or a kill at any step
// leaves both old or both new. True when the change was written.
bool RecodeEntries(Session& session, const std::string& oldName, const std::string& oldCode,
                   const std::string& newName, const std::string& newCode,
                   const std::optional<std::string>& newCategoryFile = std::nullopt);
void RemoveCategoryEntries(Session& session, const std::string& name, const std::string& code);

}  // namespace lw
