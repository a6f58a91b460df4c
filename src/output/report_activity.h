// How a long report run shows that it is working: the screen passes the progress bar and
// the working face, the command line nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace lw {

struct ReportActivity {
  std::function<void(const std::string& caption, int current, int count)> progress;
  // The face stepped once per entry, told `steps` entries at a time.
  std::function<void(std::size_t steps)> working;

  void Progress(const std::string& caption, int current, int count) const {
    if (progress) progress(caption, current, count);
  }
  void Working(std::size_t steps) const {
    if (working) working(steps);
  }
};

}  // namespace lw
