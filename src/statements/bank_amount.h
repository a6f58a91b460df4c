// Amounts as statements write them, read exactly into Money.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "book/money.h"
#include "statements/bank_csv.h"

namespace lw {

// An amount as banks write it: a sign in front or behind, or parentheses; a currency
// symbol or code at either end; thousands grouped by '.', ',', blanks or apostrophes.
// `decimalSeparator` decides a lone separator followed by three digits.
std::optional<Money> ReadBankAmount(std::string_view text, char decimalSeparator);

// A debit's or a credit's field, which may be blank (zero); `present` tells whether it
// holds a digit.
std::optional<Money> ReadOptionalAmount(std::string_view text, char decimalSeparator,
                                        bool& present);

// What the amount of a lone separator followed by three digits means: the decimal
// separator that the amounts without that doubt use most, else the one the delimiter
// suggests.
char FindDecimalSeparator(const CsvTable& table, const std::vector<int>& columns, char delimiter);

}  // namespace lw
