// Which kind of statement a file holds, told by its content rather than its name, and the
// statement read by the reader of that kind.
#pragma once

#include <string_view>

#include "statements/bank_statement.h"

namespace lw {

enum class StatementFormat { kCsv, kOfx, kQif, kCamt, kUnknown };

// OFX 1 and 2 and QFX are all kOfx; camt.053 and camt.052 are kCamt. XML of another kind
// is kUnknown; anything else is taken for CSV.
StatementFormat DetectStatementFormat(std::string_view bytes);

// The statement of `bytes`, whatever its kind. A file of no known kind, or one its reader
// cannot read at all, raises ImportRefusal; rows that do not read are listed in `bad`.
Statement ReadAnyStatement(std::string_view bytes, const StatementOptions& options);

}  // namespace lw
