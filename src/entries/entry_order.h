// The order of the year file: the sort key, the ordered insertion, the category name lookup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "iface10/session.h"

namespace lw {

// Year, month, day and the two code characters' decimal codes, written as one string
// of digits and read as a number.
double EntrySortKey(const Session& session, const EntryRecord& entry);
// The same key of record k (from 1) of a year file's bytes, without decoding the record.
double RecordSortKey(const Session& session, std::string_view records, int k);
// The keys of all the whole records in `records`, in their order.
std::vector<double> RecordSortKeys(const Session& session, std::string_view records);
// Positions from 0 in descending key order, equal keys in their order.
std::vector<std::size_t> OrderByKey(const std::vector<double>& sortKeys);
void InsertEntryInOrder(Session& session, const EntryRecord& entry);
// True, after the message box, when the year file already holds the most entries it can.
bool RefuseFullYear(Session& session);
// `name` receives the 16-character name of the first category coded `code` exactly;
// it keeps its value when none is.
void LookupCategoryName(Session& session, const std::string& code, std::string& name);

}  // namespace lw
