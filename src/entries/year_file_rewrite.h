// Putting a whole new content in the place of a record file in one step, so that a kill
// or a full disk leaves either the old file or the new one, never a part of either.
#pragma once

#include <string_view>

#include "iface10/session.h"

namespace lw {

// Writes `records` to the scratch file `scratchName` in the working directory, flushes it
// and renames it over `target`. A read-only target raises failure 75 before anything is
// written; the scratch file is gone on every way out.
void RewriteRecordFile(Session& session, std::string_view target, std::string_view scratchName,
                       int recordSize, std::string_view records);

}  // namespace lw
