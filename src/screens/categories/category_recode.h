// A category's entries recoded or removed on the screen: the counts, messages and error box
// around the book's operations.
#pragma once

#include <optional>
#include <string>

#include "ui/session.h"

namespace lw {

// Gives every entry coded `oldCode` the new code. With `newCategoryFile`, that category
// file is put in place together with the entries, so a failure or a kill at any step
// leaves both old or both new. True when the change was written.
bool RecodeEntries(Session& session, const std::string& oldName, const std::string& oldCode,
                   const std::string& newName, const std::string& newCode,
                   const std::optional<std::string>& newCategoryFile = std::nullopt);
void RemoveCategoryEntries(Session& session, const std::string& name, const std::string& code);

}  // namespace lw
