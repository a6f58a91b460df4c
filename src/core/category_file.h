// Whole-file work on the record files behind the category screens: reading every record
// in one go and putting a new content in a file's place in one step.
#pragma once

#include <string>
#include <string_view>

#include "iface10/session.h"

namespace lw {

// Every counted record of a record file, created empty when missing. A partial last record
// that the count's rounding includes is filled with zero bytes; one it drops is left out.
std::string ReadRecords(Session& session, std::string_view name, int recordSize);
// The same, with the bytes past the counted records (a partial record the count drops)
// in `tail`.
std::string ReadRecords(Session& session, std::string_view name, int recordSize, std::string& tail);

// Record k (from 1) of what ReadRecords returned.
std::string_view RecordAt(std::string_view records, int recordSize, int k);

// A code as the category order compares it: a to z made capitals, other bytes kept.
std::string UpperCode(std::string_view code);

}  // namespace lw
