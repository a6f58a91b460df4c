// What stands among a statement's rows without being one: totals and balances before the
// first dated row or after the last, section titles ("Pending Transactions"), the header
// once more.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "statements/bank_csv.h"

namespace lw {

struct RowLayout {
  int dateColumn = 0;
  std::size_t fieldsNeeded = 0;  // to reach every column taken
  std::string_view headerDate;   // the header's name of the date column; empty without one
};

// Takes out of `rows` those that are none, and gives their lines: a row whose date field
// holds no digit and that stands before the first row whose date field holds one or after
// the last, or that has fewer fields than the columns need, or whose date field is the
// header's. A row without a date amid dated rows of full width is left: a row whose date
// does not read.
std::vector<int> PassOverNonRows(const CsvTable& table, std::vector<CsvRow>& rows,
                                 const RowLayout& layout);

}  // namespace lw
