// The settings file "PERSONAL.DAT": its one record read, written whole, created on the
// first start, and the values the running program copies out of it.
#pragma once

#include "core/records.h"
#include "iface10/session.h"

namespace lw {

inline constexpr const char* kSettingsFileName = "PERSONAL.DAT";

// Opens the settings file (creating it empty when missing); true when it holds nothing,
// which is the first start.
bool SettingsFileEmpty(Session& session);

// Record 1; the bytes a short file lacks read as zero bytes.
SettingsRecord LoadSettings(Session& session);

// Writes record 1 through a scratch file renamed over the settings file in one step, so
// a kill leaves the old file or the new one whole; the bytes after record 1 are kept.
void SaveSettings(Session& session, const SettingsRecord& record);

// 690 zero bytes with the values a new record is given.
SettingsRecord CreateSettingsRecord(char dateOrder);

// The session's copies: userName untrimmed, scratchPath trimmed, the colours in range.
void CopySettingsValues(Session& session, const SettingsRecord& record);

}  // namespace lw
