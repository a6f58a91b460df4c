// Entries put into the year in key order: one in its place, or several in one replacement
// in the order that inserting them one after another gives.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "book/book.h"
#include "book/records.h"

namespace lw {

// The year's records with `entries` inserted as one ordered insertion after another would
// leave them, on a year in any order: each goes in front of the first record not above
// its key, so equal keys end up newest first.
std::string RecordsWithEntriesInOrder(const Book& book, std::string_view records,
                                      const std::vector<EntryRecord>& entries);
// The same with the entries as their encoded records, end to end.
std::string RecordsWithRecordsInOrder(const Book& book, std::string_view records,
                                      std::string_view added);

// The year's records with one entry in front of the first record not above its key, so
// that it goes in front of its equals on a year in any order; `working` is told once for
// every record looked at or passed, so a screen can show that it works.
std::string RecordsWithEntryInPlace(const Book& book, std::string records, const EntryRecord& entry,
                                    const std::function<void()>& working);

// Writes the year file with `entries` inserted, as one complete replacement: a failure
// leaves the year file as it was.
void InsertEntriesInOrder(Book& book, const std::vector<EntryRecord>& entries);

}  // namespace lw
