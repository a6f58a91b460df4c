// The order of the year file: the sort key of an entry and the stable order of many keys.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "book/book.h"
#include "book/records.h"

namespace lw {

// Year, month, day and the two code characters' decimal codes, written as one string
// of digits and read as a number.
double EntrySortKey(const Book& book, const EntryRecord& entry);
// The same key of record k (from 1) of a year file's bytes, without decoding the record.
double RecordSortKey(const Book& book, std::string_view records, int k);
// The keys of all the whole records in `records`, in their order.
std::vector<double> RecordSortKeys(const Book& book, std::string_view records);
// Positions from 0 in descending key order, equal keys in their order.
std::vector<std::size_t> OrderByKey(const std::vector<double>& sortKeys);
}  // namespace lw
