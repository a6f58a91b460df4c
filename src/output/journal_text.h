// The year as a plain-text accounting journal that ledger and hledger read: one
// transaction per entry, its category account against assets:cash.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "book/records.h"
#include "output/report_selection.h"

namespace lw {

struct JournalBook {
  std::string year;  // "2026", the year of every date
  char dateOrder = 'A';
  char currencySymbol = '$';
  std::string userName;  // code page 437, padded or not
};

// The account of a category name: "expenses:" or "income:" goes in front. Blanks run
// together (two end an account name), ":" would make a sub-account and ";" a comment.
std::string JournalAccountName(std::string_view cp437Name);

// The journal in UTF-8 with LF ends, transactions by date, entries of one day in the
// order they were added. An expense posts to expenses:NAME, income to income:NAME, an
// open item is pending with a zero amount on expenses:NAME; a code without a category,
// or a category without a name, is named by its code, and a name two codes share gets
// the code after it. The category code stands in the transaction's code field, which
// also keeps a note that begins with "(", "*" or "!" a description. An entry whose
// stored date has no month is left out with a comment line; a day past its month's
// end is moved to the nearest day of the month, with the stored date in a comment.
std::string JournalText(std::string_view records, const std::vector<CategoryRecord>& categories,
                        const JournalBook& book);

// The same journal of a year file's counted records written to `to` in pieces as it is
// made, so that a year's journal is never held whole.
void WriteJournal(std::string_view records, const std::vector<CategoryRecord>& categories,
                  const JournalBook& book, std::ostream& to);

}  // namespace lw
