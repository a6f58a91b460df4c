// Failures with their fixed numbers and texts, raised by file, device and arithmetic operations.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lw {

namespace failures {
constexpr int kIllegalFunctionCall = 5;
constexpr int kOverflow = 6;
constexpr int kOutOfMemory = 7;
constexpr int kDivisionByZero = 11;
constexpr int kDeviceTimeout = 24;
constexpr int kDeviceFault = 25;
constexpr int kOutOfPaper = 27;
constexpr int kBadFileNameOrNumber = 52;
constexpr int kFileNotFound = 53;
constexpr int kBadFileMode = 54;
constexpr int kFileAlreadyOpen = 55;
constexpr int kDeviceIoError = 57;
constexpr int kFileAlreadyExists = 58;
constexpr int kDiskFull = 61;
constexpr int kInputPastEnd = 62;
constexpr int kBadRecordNumber = 63;
constexpr int kBadFileName = 64;
constexpr int kTooManyFiles = 67;
constexpr int kDeviceUnavailable = 68;
constexpr int kPermissionDenied = 70;
constexpr int kDiskNotReady = 71;
constexpr int kDiskMediaError = 72;
constexpr int kRenameAcrossDisks = 74;
constexpr int kPathFileAccessError = 75;
constexpr int kPathNotFound = 76;
}  // namespace failures

// The fixed text of a failure number; an unknown number gives "Unprintable error".
std::string_view FailureText(int number);

// A failure may name the file it happened on and the system's own error, so that a
// message outside the screens can say which file and what went wrong.
class Failure : public std::runtime_error {
 public:
  explicit Failure(int number);
  Failure(int number, std::filesystem::path path, int systemError = 0);
  int Number() const { return number_; }
  std::string_view Text() const { return FailureText(number_); }
  const std::filesystem::path& Path() const { return path_; }
  int SystemError() const { return systemError_; }

 private:
  int number_;
  std::filesystem::path path_;
  int systemError_ = 0;
};

// Maps an operating-system error (errno) to its failure number. `forOutput` tells a
// name that cannot be created (52) from one that cannot be found.
int FailureNumberFromErrno(int err, bool forOutput);

[[noreturn]] void ThrowFromErrno(int err, bool forOutput);
[[noreturn]] void ThrowFromErrno(int err, bool forOutput, const std::filesystem::path& path);

}  // namespace lw
