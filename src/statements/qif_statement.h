// A Quicken interchange file (QIF) read as statement rows: the records of its bank, credit
// card and cash sections, each a row dated by D, of the amount T, noted by payee and memo.
#pragma once

#include <string_view>

#include "statements/bank_statement.h"

namespace lw {

// Reads the records of the !Type:Bank, !Type:CCard and !Type:Cash sections; the other
// sections (investments, categories, classes, memorized records, the !Account list) are
// passed over, and a file with none of the three is refused. Dates are month-first unless
// `options.dateOrder` says otherwise. A record that is not ended by "^" before the next
// section or the end of the file is refused with its line, as the file may have been cut
// short; a record without a date or an amount that reads is a bad row.
Statement ReadQifStatement(std::string_view bytes, const StatementOptions& options);

}  // namespace lw
