// Record files, case-blind names, scratch files and the one-step replacement.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/failure.h"
#include "platform/scratch_names.h"

namespace lw {

namespace fs = std::filesystem;

namespace {

// Files the program creates hold a person's money records: readable by the owner only.
constexpr mode_t kPrivateMode = 0600;

// Records in `length` bytes, rounded to the nearest: at 10 bytes a record, 26 bytes give 3, while
// the ties 25 and 35 give 2 and 4. `recordSize` must be above zero, as it is the divisor.
int RoundedCount(std::uintmax_t length, int recordSize) {
  const std::uintmax_t size = static_cast<std::uintmax_t>(recordSize);
  std::uintmax_t count = length / size;
  const std::uintmax_t rest = length % size;
  // Halves go to the even count.
  if (rest * 2 > size || (rest * 2 == size && count % 2 == 1)) ++count;
  return static_cast<int>(std::min<std::uintmax_t>(count, 0x7fffffff));
}

// Folds only ASCII A to Z and leaves other bytes as they are, so the result does not depend on the
// locale.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

void FsyncPath(const fs::path& path, bool directory) {
  const int fd = ::open(path.c_str(), directory ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
  if (fd < 0) ThrowFromErrno(errno, true, path);
  const int rc = ::fsync(fd);
  const int err = errno;
  ::close(fd);
  // fsync gives EINVAL for a file that does not support syncing; that is let pass, while other
  // errors throw.
  if (rc != 0 && err != EINVAL) ThrowFromErrno(err, true, path);
}

// Live scratch files, kept where a signal handler can reach them without allocating.
constexpr int kScratchSlots = 8;
constexpr std::size_t kScratchPathMax = 4096;
std::array<std::atomic<bool>, kScratchSlots> scratchInUse{};
std::array<std::array<char, kScratchPathMax>, kScratchSlots> scratchPaths{};

}  // namespace

RecordFile::RecordFile(int fd, fs::path path, int recordSize, const FaultHook* hook)
    : fd_(fd), path_(std::move(path)), recordSize_(recordSize), hook_(hook) {}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      recordSize_(other.recordSize_),
      hook_(other.hook_),
      knownLength_(other.knownLength_) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    recordSize_ = other.recordSize_;
    hook_ = other.hook_;
    knownLength_ = other.knownLength_;
  }
  return *this;
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

void RecordFile::Before(FileOp op) const {
  if (hook_ && *hook_) (*hook_)(op, path_);
}

std::uintmax_t RecordFile::Length() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) ThrowFromErrno(errno, false, path_);
  return static_cast<std::uintmax_t>(st.st_size);
}

int RecordFile::Count() const {
  return RoundedCount(Length(), recordSize_);
}

// Fills `size` bytes from `offset`, or as many as the file holds there; gives the count.
std::size_t RecordFile::ReadAt(off_t offset, char* data, std::size_t size) const {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd_, data + done, size - done, offset + static_cast<off_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowFromErrno(errno, false, path_);
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

std::string RecordFile::Read(int k) const {
  if (k < 1) throw Failure(failures::kBadRecordNumber);
  std::string bytes(static_cast<std::size_t>(recordSize_), '\0');
  // Record 3 of 100-byte records starts at byte 200. The count read is not needed, because the
  // buffer is already filled with zeros and these pad a short or absent record.
  ReadAt(static_cast<off_t>(k - 1) * recordSize_, bytes.data(), bytes.size());
  return bytes;
}

void RecordFile::ReadRange(int k, int n, std::string& into) const {
  if (k < 1 || n < 0) throw Failure(failures::kBadRecordNumber);
  into.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(recordSize_));
  // Shrinks to what was read, which may end inside a record: four 100-byte records asked from
  // record 1 of a 250-byte file leave 250 bytes.
  into.resize(ReadAt(static_cast<off_t>(k - 1) * recordSize_, into.data(), into.size()));
}

std::string RecordFile::ReadAll() const {
  std::string bytes(static_cast<std::size_t>(Length()), '\0');
  bytes.resize(ReadAt(0, bytes.data(), bytes.size()));
  return bytes;
}

FileMapping RecordFile::MapAll() const {
  return {fd_, static_cast<std::size_t>(Length()), path_};
}

void RecordFile::Write(int k, std::string_view bytes) {
  WriteRecords(k, bytes);
}

void RecordFile::WriteRecords(int k, std::string_view bytes) {
  if (k < 1) throw Failure(failures::kBadRecordNumber);
  Before(FileOp::kWrite);
  const off_t offset = static_cast<off_t>(k - 1) * recordSize_;
  // The length before the write is needed to undo an append that fails part-way. A handle that
  // tracks its own length is spared the fstat; if the length stays -1, the undo is left out.
  off_t lengthBefore = knownLength_;
  if (lengthBefore < 0) {
    struct stat st {};
    lengthBefore = ::fstat(fd_, &st) == 0 ? st.st_size : -1;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put =
        ::pwrite(fd_, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (put > 0) {
      done += static_cast<std::size_t>(put);
      continue;
    }
    if (put < 0 && errno == EINTR) continue;
    // A write that makes no progress and gives no error is treated as a full disk, which also
    // keeps the loop from running on forever.
    const int err = put == 0 ? ENOSPC : errno;
    // A disk that fills part-way through an append leaves no part of a record or a line:
    // the file goes back to its length before.
    if (lengthBefore >= 0 && offset + static_cast<off_t>(done) > lengthBefore) {
      (void)!::ftruncate(fd_, lengthBefore);
    }
    // The tracked length may no longer hold after a failure, so later writes ask the system for
    // it.
    knownLength_ = -1;
    // A file that could only be opened for reading refuses writes as a read-only file.
    if (err == EBADF) throw Failure(failures::kPathFileAccessError, path_, EROFS);
    ThrowFromErrno(err, true, path_);
  }
  // The larger of the two is kept, since rewriting an early record does not shorten the file: with
  // 300 known, a write ending at 100 leaves 300.
  if (knownLength_ >= 0) knownLength_ = std::max(knownLength_, offset + static_cast<off_t>(done));
}

void RecordFile::Flush() {
  Before(FileOp::kFlush);
  if (::fsync(fd_) != 0 && errno != EINVAL) ThrowFromErrno(errno, true);
  Before(FileOp::kFlushed);
}

// Creates no file, only enters the path in a free slot for the signal handler. If the path is too
// long or no slot is free, slot_ stays -1: the destructor still removes the file, but a fatal
// signal does not.
ScratchFile::ScratchFile(fs::path path) : path_(std::move(path)) {
  const std::string& text = path_.native();
  if (text.size() >= kScratchPathMax) return;
  for (int i = 0; i < kScratchSlots; ++i) {
    bool expected = false;
    if (scratchInUse[i].load()) continue;
    // The path goes in before the flag is set, so a handler that sees the flag finds a complete
    // path, with its terminating zero.
    std::memcpy(scratchPaths[i].data(), text.c_str(), text.size() + 1);
    if (scratchInUse[i].compare_exchange_strong(expected, true)) {
      slot_ = i;
      return;
    }
  }
}

ScratchFile::~ScratchFile() {
  if (slot_ < 0 && path_.empty()) return;
  std::error_code ignored;
  // The slot is still held here, so a signal arriving before the removal still finds the file. An
  // error is dropped, as a destructor must not throw.
  if (!path_.empty()) fs::remove(path_, ignored);
  Release();
}

void ScratchFile::Release() {
  KeepThroughSignals();
  path_.clear();
}

void ScratchFile::KeepThroughSignals() {
  if (slot_ >= 0) scratchInUse[slot_].store(false);
  slot_ = -1;
}

void RemoveScratchFilesInSignal() {
  for (int i = 0; i < kScratchSlots; ++i) {
    if (scratchInUse[i].load()) ::unlink(scratchPaths[i].data());
  }
}

FileSystem::FileSystem(fs::path workingDir) : workingDir_(std::move(workingDir)) {}

void FileSystem::Before(FileOp op, const fs::path& path) const {
  if (hook_) hook_(op, path);
}

// Case is ignored in the last part of the name only; the folders before it must be spelled as on
// disk. If the folder cannot be opened for listing, the name comes back as spelled, and the
// failure shows when the file is used.
fs::path FileSystem::Resolve(std::string_view name) const {
  if (name.empty()) throw Failure(failures::kBadFileName);
  fs::path spelled(name);
  if (spelled.is_relative()) spelled = workingDir_ / spelled;
  std::error_code ec;
  if (fs::exists(spelled, ec)) return spelled;
  const fs::path dir = spelled.parent_path();
  const std::string wanted = Lower(spelled.filename().native());
  std::vector<fs::path> matches;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (Lower(it->path().filename().native()) == wanted) matches.push_back(it->path());
  }
  if (matches.empty()) return spelled;
  // Listing order is not fixed, so sorting makes the choice repeatable: where DATA.TXT and
  // Data.txt both exist, data.txt gives DATA.TXT, as capitals sort first.
  std::sort(matches.begin(), matches.end());
  return matches.front();
}

// A link that leads nowhere counts as there, so that it is reported when opened rather
// than replaced by a new file.
bool FileSystem::Exists(std::string_view name) const {
  std::error_code ec;
  return fs::exists(fs::symlink_status(Resolve(name), ec));
}

std::uintmax_t FileSystem::Length(std::string_view name) const {
  std::error_code ec;
  const auto size = fs::file_size(Resolve(name), ec);
  return ec ? 0 : size;
}

int FileSystem::CountRecords(std::string_view name, int recordSize) const {
  return RoundedCount(Length(name), recordSize);
}

RecordFile FileSystem::Open(std::string_view name, int recordSize) const {
  const fs::path path = Resolve(name);
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    Before(FileOp::kCreate, path);
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kPrivateMode);
  }
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    // A read-only file can still be read; writes then fail with 75.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (fd < 0) ThrowFromErrno(errno, true, path);
  // The handle keeps a pointer to this object's hook, so the FileSystem must outlive it and stay
  // where it is in memory. A hook set later also applies to files already open.
  return RecordFile(fd, path, recordSize, &hook_);
}

RecordFile FileSystem::CreateEmpty(const fs::path& path, int recordSize) const {
  // A leftover of the name goes first, the name itself and never what a link there points
  // at; the file is then made new, so nothing is ever written through a planted link.
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) Remove(path);
  Before(FileOp::kCreate, path);
  const int fd =
      ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateMode);
  if (fd < 0) ThrowFromErrno(errno, true, path);
  // Private whatever the umask takes away.
  if (::fchmod(fd, kPrivateMode) != 0) {
    const int err = errno;
    ::close(fd);
    ThrowFromErrno(err, true, path);
  }
  RecordFile file(fd, path, recordSize, &hook_);
  // Only this handle writes the new file, so it can keep the length itself.
  file.knownLength_ = 0;
  return file;
}

void FileSystem::CheckWritable(std::string_view target) const {
  struct stat st {};
  if (::stat(Resolve(target).c_str(), &st) != 0) return;
  // No write bit counts as read-only even for root, who could otherwise rename over it.
  if ((st.st_mode & 0222) == 0)
    throw Failure(failures::kPathFileAccessError, Resolve(target), EACCES);
}

// The order matters: the contents reach the disk before the target's name points at them, and the
// folder is flushed last so that the rename itself survives a crash. A failure before the rename
// leaves the target's contents as they were; if the folder flush fails, this throws although the
// new file is already in place.
void FileSystem::ReplaceWithScratch(ScratchFile& scratch, std::string_view target) const {
  CheckWritable(target);
  SealScratch(scratch, target);
  const fs::path targetPath = RenameOver(scratch.Path(), target);
  scratch.Release();
  FlushFolder(targetPath.parent_path());
}

void FileSystem::ReplaceContents(std::string_view target, std::string_view scratchName,
                                 std::string_view contents) const {
  CheckWritable(target);
  // Beside the target, so the rename stays on its file system wherever it lives.
  ScratchFile scratch(Resolve(target).parent_path() / scratchName);
  {
    // With records of one byte, record 1 starts at byte 0, so a single call writes the whole
    // contents. The inner block closes the handle before the rename.
    RecordFile out = CreateEmpty(scratch.Path(), 1);
    if (!contents.empty()) out.WriteRecords(1, contents);
  }
  ReplaceWithScratch(scratch, target);
}

void FileSystem::CopyFile(std::string_view from, std::string_view to) const {
  // Read before the scratch file is made, so a missing source fails with nothing created. The copy
  // takes the permission bits of an existing target, not those of the source; a new one stays
  // owner-only.
  const std::string bytes = ReadWhole(from);
  const fs::path targetPath = Resolve(to);
  ScratchFile scratch(targetPath.parent_path() / scratch_names::kCopy);
  RecordFile out = CreateEmpty(scratch.Path(), 1);
  if (!bytes.empty()) out.WriteRecords(1, bytes);
  ReplaceWithScratch(scratch, to);
}

void FileSystem::SealScratch(const ScratchFile& scratch, std::string_view target) const {
  Before(FileOp::kFlush, scratch.Path());
  FsyncPath(scratch.Path(), false);
  Before(FileOp::kFlushed, scratch.Path());
  struct stat st {};
  if (::stat(Resolve(target).c_str(), &st) == 0) {
    // The mask drops the file type and keeps the permission bits: 0100644 becomes 0644. Without a
    // target the scratch file keeps the bits it was made with.
    if (::chmod(scratch.Path().c_str(), st.st_mode & 07777) != 0) {
      ThrowFromErrno(errno, true, scratch.Path());
    }
  }
}

fs::path FileSystem::RenameOver(const fs::path& from, std::string_view target) const {
  // Resolving finds the name as it stands on disk, so replacing BOOK.DAT where only book.dat
  // exists does not leave two files.
  fs::path targetPath = Resolve(target);
  Before(FileOp::kRename, targetPath);
  if (::rename(from.c_str(), targetPath.c_str()) != 0) ThrowFromErrno(errno, true, targetPath);
  return targetPath;
}

void FileSystem::FlushFolder(const fs::path& folder) const {
  // The parent of a bare file name is empty, which open would refuse; the process's current folder
  // is meant then.
  const fs::path path = folder.empty() ? fs::path(".") : folder;
  Before(FileOp::kFlush, folder);
  FsyncPath(path, true);
  Before(FileOp::kFlushed, folder);
}

void FileSystem::Remove(const fs::path& path) const {
  Before(FileOp::kRemove, path);
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowFromErrno(errno, true, path);
}

RecordFile FileSystem::OpenToRead(std::string_view name, int recordSize) const {
  const fs::path path = Resolve(name);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // `false` makes a missing file fail with 53, file not found; as output it would be 76, path not
  // found.
  if (fd < 0) ThrowFromErrno(errno, false, path);
  return RecordFile(fd, path, recordSize, &hook_);
}

std::string FileSystem::ReadWhole(std::string_view name) const {
  return OpenToRead(name, 1).ReadAll();
}

}  // namespace lw
