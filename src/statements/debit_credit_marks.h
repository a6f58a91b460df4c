// The marks a statement's column sets beside an unsigned amount to say which way it went:
// D/C, Af/Bij, D/K, S/H, DBIT/CRDT, Debit/Credit and the like.
#pragma once

#include <string_view>
#include <vector>

#include "statements/bank_csv.h"

namespace lw {

enum class DebitCreditMark { kNone, kDebit, kCredit };

// The mark `text` is, blind to case and the blanks around it; kNone for any other text.
DebitCreditMark ReadDebitCreditMark(std::string_view text);

// Whether the column holds a mark in some of `rows` and nothing else but empty fields.
bool HoldsOnlyMarks(const CsvTable& table, const std::vector<CsvRow>& rows, int column);

}  // namespace lw
