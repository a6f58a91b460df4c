// Editing, stepping through and deleting entries of the year file.
#pragma once

#include "book/records.h"
#include "ui/session.h"

namespace lw {

// PgUp and PgDn change the caller's `recno`.
void EditEntry(Session& session, int& recno);
void DeleteEntry(Session& session, int recno);
// The same, for the entry that was shown: after the question, just before the write, an
// entry that has moved from `recno` is refused and nothing is deleted.
void DeleteEntry(Session& session, int recno, const EntryRecord& shown);

}  // namespace lw
