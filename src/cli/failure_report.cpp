// Failure messages for standard error.
#include "cli/failure_report.h"

#include <cstring>

namespace lw {
namespace {

// Builds the text shown for a Failure: its path, number and wording, the system's reason and a
// line of advice. Advice maps groups of failure numbers to one sentence and gives an empty view
// for the rest, which DescribeFailure takes as no advice line.
std::string_view Advice(int number) {
  switch (number) {
    case failures::kPathFileAccessError:
    case failures::kPermissionDenied:
      return "Check that you may read and write the file and its folder (ls -l, chmod u+rw).";
    case failures::kFileNotFound:
    case failures::kPathNotFound:
      return "Check that the folder exists and that Ledgerwick is started in it.";
    case failures::kDiskFull:
      return "Free some space on the disk, then start Ledgerwick again.";
    case failures::kDeviceIoError:
    case failures::kDiskMediaError:
      return "The disk reports an error: copy your files to a safe place before going on.";
    case failures::kTooManyFiles:
    case failures::kOutOfMemory:
      return "Close other programs, then start Ledgerwick again.";
    default:
      return {};
  }
}

}  // namespace

// The parts that may be absent are the path, the system's words and the advice. With all present
// it reads "Ledgerwick: PATH: Error N: TEXT (REASON)" and below it the advice, indented by two
// blanks; the result always ends with a line end.
std::string DescribeFailure(const Failure& failure) {
  std::string text = "Ledgerwick: ";
  if (!failure.Path().empty()) text += failure.Path().string() + ": ";
  text += "Error " + std::to_string(failure.Number()) + ": " + std::string(failure.Text());
  // Zero means that no system error was recorded, and the brackets are then left out.
  if (failure.SystemError() != 0)
    text += std::string(" (") + std::strerror(failure.SystemError()) + ")";
  text += '\n';
  if (const std::string_view advice = Advice(failure.Number()); !advice.empty()) {
    text += "  ";
    text += advice;
    text += '\n';
  }
  return text;
}

}  // namespace lw
