// How a long report run shows that it is working: the screen passes the progress bar and
// the working face, the command line nothing.
#pragma once

#include <functional>
#include <string>

namespace lw {

struct ReportActivity {
  std::function<void(const std::string& caption, int current, int count)> progress;
  std::function<void()> working;

  void Progress(const std::string& caption, int current, int count) const {
    if (progress) progress(caption, current, count);
  }
  void Working() const {
    if (working) working();
  }
};

}  // namespace lw
