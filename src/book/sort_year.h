// The sort of the year file: newest first, equal keys in their old order, written to a
// scratch file that takes the year file's place in one step.
#pragma once

#include <functional>

#include "book/book.h"

namespace lw {

// What the sort shows while it works and whether it is asked to stop: the screen passes
// its progress bar and the Esc key, the command line nothing.
struct SortActivity {
  // Phases 0 to 3 of a year of `count` records.
  std::function<void(int count, int phase)> phase;
  std::function<bool()> stopRequested;

  void ShowPhase(int count, int which) const {
    if (phase) phase(count, which);
  }
  bool StopRequested() const { return stopRequested && stopRequested(); }
};

// Sorts the open year; false when a stop was asked for before the year was written.
bool SortYearFile(Book& book, const SortActivity& activity);

}  // namespace lw
