// The notes of a statement that has a column for the other party and one for the text:
// the name, a blank and the text, in bytes of their own.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "statements/bank_csv.h"

namespace lw {

struct JoinedNotes {
  std::shared_ptr<std::string> bytes = std::make_shared<std::string>();
  std::vector<std::pair<std::size_t, std::size_t>> notes;  // where each row's is in `bytes`

  std::string_view Note(std::size_t row) const {
    return std::string_view(*bytes).substr(notes[row].first, notes[row].second);
  }
};

// One note per row, blanks around each part dropped: the name alone when the text is empty
// or the same, the text alone when the name is empty.
JoinedNotes JoinNotes(const CsvTable& table, const std::vector<CsvRow>& rows, int nameColumn,
                      int textColumn);

}  // namespace lw
