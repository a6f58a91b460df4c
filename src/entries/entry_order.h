// The ordered insertion of one entry and the category name lookup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "book/entry_keys.h"
#include "core/records.h"
#include "iface10/session.h"

namespace lw {

void InsertEntryInOrder(Session& session, const EntryRecord& entry);
// True, after the message box, when the year file already holds the most entries it can.
bool RefuseFullYear(Session& session);
// `name` receives the 16-character name of the first category coded `code` exactly;
// it keeps its value when none is.
void LookupCategoryName(Session& session, const std::string& code, std::string& name);

}  // namespace lw
