// A statement's rows as short texts, "line:year-month-day raw-amount description", so that a
// reader's test compares them all in one expectation.
#pragma once

#include <string>
#include <vector>

#include "statements/bank_statement.h"

namespace lw {

inline std::vector<std::string> Rows(const Statement& statement) {
  std::vector<std::string> rows;
  for (const StatementRow& row : statement.rows) {
    rows.push_back(std::to_string(row.line) + ":" + std::to_string(row.date.year) + "-" +
                   std::to_string(row.date.month) + "-" + std::to_string(row.date.day) + " " +
                   std::to_string(row.amount.raw) + " " + std::string(row.description));
  }
  return rows;
}

}  // namespace lw
