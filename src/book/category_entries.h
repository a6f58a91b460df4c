// The entries of one category in the year file: found by their code, given a new code or
// removed, each change put in place whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "book/book.h"

namespace lw {

// The year's counted records, the bytes past them, and how many of them have `code`.
struct CodedEntries {
  std::string records;
  std::string tail;
  std::string code;  // two characters
  int count = 0;
};

CodedEntries ReadCodedEntries(Book& book, const std::string& code);

// Puts the year with every entry of `entries.code` under `newCode` in place, together with
// `newCategoryFile` when there is one, so that no entry is left under a code the category
// file no longer has. The year stays as it is when the code does not change or no entry
// has it.
void WriteRecodedEntries(Book& book, CodedEntries entries, const std::string& newCode,
                         const std::optional<std::string>& newCategoryFile);

// Puts the year without the entries of `entries.code` in place.
void WriteWithoutCodedEntries(Book& book, const CodedEntries& entries);

}  // namespace lw
