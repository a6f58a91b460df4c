// The descriptions of a statement that its reader puts together (a payee and a memo, a
// name and a remittance text), gathered end to end and given to the statement at the end,
// where its rows' views into them stay valid.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "statements/bank_statement.h"

namespace lw {

class DescriptionBuffer {
 public:
  // The description of the row of `statement.rows` appended last.
  void Add(std::string_view description);

  // Moves the descriptions into `statement` and points its rows at them.
  void GiveTo(Statement& statement);

 private:
  std::string bytes_;
  std::vector<std::pair<std::size_t, std::size_t>> at_;  // each row's in `bytes_`
};

}  // namespace lw
