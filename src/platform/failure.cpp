// Failure texts and the mapping from operating-system errors.
#include "platform/failure.h"

#include <cerrno>
#include <string>

namespace lw {

// Turns failure numbers into texts and exceptions, and errno values into those same numbers. Code
// that has just seen a system call fail passes errno to ThrowFromErrno, which maps it and throws a
// Failure; the Failure looks up its text here while it builds its message. The case numbers must
// agree with the constants in the header, since callers throw by constant and the text is found by
// number.
std::string_view FailureText(int number) {
  switch (number) {
    case 5:
      return "Illegal function call";
    case 6:
      return "Overflow";
    case 7:
      return "Out of memory";
    case 11:
      return "Division by zero";
    case 24:
      return "Device timeout";
    case 25:
      return "Device fault";
    case 27:
      return "Out of paper";
    case 52:
      return "Bad file name or number";
    case 53:
      return "File not found";
    case 54:
      return "Bad file mode";
    case 55:
      return "File already open";
    case 57:
      return "Device I/O error";
    case 58:
      return "File already exists";
    case 61:
      return "Disk full";
    case 62:
      return "Input past end of file";
    case 63:
      return "Bad record number";
    case 64:
      return "Bad file name";
    case 67:
      return "Too many files";
    case 68:
      return "Device unavailable";
    case 70:
      return "Permission denied";
    case 71:
      return "Disk not ready";
    case 72:
      return "Disk-media error";
    case 74:
      return "Rename across disks";
    case 75:
      return "Path/File access error";
    case 76:
      return "Path not found";
    default:
      return "Unprintable error";
  }
}

Failure::Failure(int number)
    : std::runtime_error("Error " + std::to_string(number) + ": " +
                         std::string(FailureText(number))),
      number_(number) {}

// The message is the one the number alone gives, such as "Error 53: File not found"; the path and
// errno are reached only through Path() and SystemError().
Failure::Failure(int number, std::filesystem::path path, int systemError) : Failure(number) {
  path_ = std::move(path);
  systemError_ = systemError;
}

int FailureNumberFromErrno(int err, bool forOutput) {
  switch (err) {
    case ENOENT:
      // When a file is being created its own absence is no error, so ENOENT then means that a
      // folder on the way is missing.
      return forOutput ? failures::kPathNotFound : failures::kFileNotFound;
    case ENOTDIR:
      return failures::kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      // Refused access gives 75 here, never 70, whether the cause is the permission bits, a
      // read-only disk or a folder in place of a file.
      return failures::kPathFileAccessError;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return failures::kDiskFull;
    case ENAMETOOLONG:
    case EINVAL:
      return forOutput ? failures::kBadFileNameOrNumber : failures::kBadFileName;
    case EMFILE:
    case ENFILE:
      return failures::kTooManyFiles;
    case EXDEV:
      return failures::kRenameAcrossDisks;
    case EEXIST:
      return failures::kFileAlreadyExists;
    case ENOMEM:
      return failures::kOutOfMemory;
    case ENXIO:
    case ENODEV:
      return failures::kDeviceUnavailable;
    default:
      // An errno without a case of its own, EIO among them, ends up as 57.
      return failures::kDeviceIoError;
  }
}

void ThrowFromErrno(int err, bool forOutput) {
  throw Failure(FailureNumberFromErrno(err, forOutput));
}

void ThrowFromErrno(int err, bool forOutput, const std::filesystem::path& path) {
  throw Failure(FailureNumberFromErrno(err, forOutput), path, err);
}

}  // namespace lw
