// The category picker and the category maintenance screens.
#pragma once

#include <string>

#include "iface10/session.h"

namespace lw {

// The picker; with name "firstscreen" and mode 250 it only draws the side panel.
// `name` and `code` receive the chosen category's 16-character name and 2-character
// code and keep the caller's values when nothing is chosen.
void PickCategory(Session& session, std::string& name, std::string& code, int mode);
void AddCategory(Session& session);
void EditCategory(Session& session);
void RemoveCategory(Session& session);
void RecodeEntries(Session& session, const std::string& oldName, const std::string& oldCode,
                   const std::string& newName, const std::string& newCode);
void RemoveCategoryEntries(Session& session, const std::string& name, const std::string& code);
void SortCategories(Session& session);

}  // namespace lw
