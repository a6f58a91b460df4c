// The ordered insertion of one entry, shown as it works, and the full year refused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "book/entry_keys.h"
#include "book/records.h"
#include "ui/session.h"

namespace lw {

void InsertEntryInOrder(Session& session, const EntryRecord& entry);
// True, after the message box, when the year file already holds the most entries it can.
bool RefuseFullYear(Session& session);

}  // namespace lw
