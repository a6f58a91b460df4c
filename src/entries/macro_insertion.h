// Several entries put into the year file in one replacement, in the order that inserting
// them one after another with InsertEntryInOrder gives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "book/book.h"
#include "core/records.h"

namespace lw {

// The year's records with `entries` inserted as one ordered insertion after another would
// leave them, on a year in any order: each goes in front of the first record not above
// its key, so equal keys end up newest first.
std::string RecordsWithEntriesInOrder(const Book& book, std::string_view records,
                                      const std::vector<EntryRecord>& entries);
// The same with the entries as their encoded records, end to end.
std::string RecordsWithRecordsInOrder(const Book& book, std::string_view records,
                                      std::string_view added);

// Writes the year file with `entries` inserted, as one complete replacement: a failure
// leaves the year file as it was.
void InsertEntriesInOrder(Book& book, const std::vector<EntryRecord>& entries);

}  // namespace lw
