// `ledgerwick --journal [--year YYYY]`: the year as a journal for ledger and hledger on
// standard output.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/civil_date.h"
#include "platform/files.h"

namespace lw {

struct JournalArguments {
  std::optional<std::string> year;
};

// Writes the journal and gives the exit status: 0, 1 when the year cannot be read, 2 for
// bad arguments (the reason on `err`). Creates no file.
int RunJournalCommand(const JournalArguments& arguments, const FileSystem& files,
                      const CivilDate& today, std::ostream& out, std::ostream& err);

}  // namespace lw
