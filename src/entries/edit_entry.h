// Editing, stepping through and deleting entries of the year file.
#pragma once

#include "iface10/session.h"

namespace lw {

// PgUp and PgDn change the caller's `recno`.
void EditEntry(Session& session, int& recno);
void DeleteEntry(Session& session, int recno);

}  // namespace lw
