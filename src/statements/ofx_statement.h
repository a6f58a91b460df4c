// OFX and QFX statements (OFX 1 SGML and OFX 2 XML; a bank's extra tags passed over):
// the transactions of every bank and credit-card statement in the file as statement rows.
#pragma once

#include <string_view>

#include "statements/bank_statement.h"

namespace lw {

// Each STMTTRN as a row on the line of its tag: DTPOSTED's day (its time and time zone
// dropped), TRNAMT as signed, NAME with MEMO after it when MEMO adds something. A STMTTRN
// without a date or amount that reads is a bad row. A file that is no OFX statement,
// damaged, or whose statements are in two currencies raises ImportRefusal. The options
// concern columns of CSV and are not used.
Statement ReadOfxStatement(std::string_view bytes, const StatementOptions& options);

}  // namespace lw
