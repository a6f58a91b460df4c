// Rows passed over by their shape alone: a digit in the date field tells a row, whose
// date may yet not read, from a line of words ("Total", "Closing balance", "Saldo").
#include "statements/statement_layout.h"

#include <algorithm>

#include "book/ascii_digit.h"

namespace lw {

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::vector<int> PassOverNonRows(const CsvTable& table, std::vector<CsvRow>& rows,
                                 const RowLayout& layout) {
  std::vector<char> dated(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string_view date = table.Field(rows[i], layout.dateColumn);
    dated[i] = static_cast<char>(std::any_of(date.begin(), date.end(), IsDigit));
  }
  const auto first = std::find(dated.begin(), dated.end(), 1);
  const auto firstDated = static_cast<std::size_t>(first - dated.begin());
  const auto afterLastDated =
      static_cast<std::size_t>(std::find(dated.rbegin(), dated.rend(), 1).base() - dated.begin());
  const bool anyDated = first != dated.end();
  std::vector<int> passed;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Only a row without a digit in its date is asked what else it is.
    auto passedOver = [&] {
      const bool outside = anyDated && (i < firstDated || i >= afterLastDated);
      const bool narrow = rows[i].count < layout.fieldsNeeded;
      return outside || narrow ||
             (!layout.headerDate.empty() &&
              Trimmed(table.Field(rows[i], layout.dateColumn)) == layout.headerDate);
    };
    if (dated[i] == 0 && passedOver()) {
      passed.push_back(rows[i].line);
    } else {
      rows[kept++] = rows[i];
    }
  }
  rows.resize(kept);
  return passed;
}

}  // namespace lw
