// An ISO 20022 account statement (camt.053) or account report (camt.052) read as statement
// rows: each entry's booking date, its amount signed by its credit or debit mark, and a
// note of the other party's name and the remittance text.
#pragma once

#include <string_view>

#include "statements/bank_statement.h"

namespace lw {

// Reads the entries of every BkToCstmrStmt/Stmt or BkToCstmrAcctRpt/Rpt, whatever prefix
// the elements' names carry. XML that does not parse is refused with the parser's message
// and its line; so is a file with no such statement, and one whose amounts are in more
// than one currency. An entry without a date, an amount or a mark that reads is a bad row.
// Dates are ISO dates, so `options` changes nothing.
Statement ReadCamtStatement(std::string_view bytes, const StatementOptions& options);

}  // namespace lw
