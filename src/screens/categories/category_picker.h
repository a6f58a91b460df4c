// The category picker: the side panel of categories, a category chosen with the pointer.
#pragma once

#include <string>

#include "ui/session.h"

namespace lw {

enum class PickerMode { kPick, kPanelOnly };

// The picker; with name "firstscreen" and kPanelOnly it only draws the side panel.
// `name` and `code` receive the chosen category's 16-character name and 2-character
// code and keep the caller's values when nothing is chosen.
void PickCategory(Session& session, std::string& name, std::string& code, PickerMode mode);

}  // namespace lw
