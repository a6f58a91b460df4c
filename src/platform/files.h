// Record files, names matched without regard to case, scratch files and the one-step
// replacement of a year file. Every operation that changes a file passes through one
// hook, so tests can make the k-th write, flush or rename fail or kill the process.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_mapping.h"

namespace lw {

// kFlushed follows a flush that succeeded, so a test can tell it from one that never ran.
enum class FileOp { kCreate, kWrite, kFlush, kRename, kRemove, kFlushed };

using FaultHook = std::function<void(FileOp op, const std::filesystem::path& path)>;

// Records by number from 1 in a file of fixed-length records. The file is open for
// reading and writing while the object lives.
class RecordFile {
 public:
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();

  // The file length divided by the record size, halves rounded to even.
  int Count() const;
  std::uintmax_t Length() const;
  int RecordSize() const { return recordSize_; }
  const std::filesystem::path& Path() const { return path_; }

  // Record k; bytes past the end of the file read as zero bytes.
  std::string Read(int k) const;
  // The whole file as it is on disk.
  std::string ReadAll() const;
  // The same bytes mapped for reading, for a walk over a large file without a copy.
  FileMapping MapAll() const;
  // Up to `n` records from record k into `into`, which is left as long as what the file
  // holds of them (shorter at its end); reusing one buffer spares an allocation per call.
  void ReadRange(int k, int n, std::string& into) const;
  // Writes record k (Count() + 1 appends). `bytes` must be one record long.
  void Write(int k, std::string_view bytes);
  // Writes consecutive records from record k in one go.
  void WriteRecords(int k, std::string_view bytes);
  void Flush();

 private:
  friend class FileSystem;
  RecordFile(int fd, std::filesystem::path path, int recordSize, const FaultHook* hook);
  void Before(FileOp op) const;
  std::size_t ReadAt(off_t offset, char* data, std::size_t size) const;

  int fd_ = -1;
  std::filesystem::path path_;
  int recordSize_ = 1;
  const FaultHook* hook_ = nullptr;
  // The length as this handle left it, for a file only it writes; -1 when not known.
  off_t knownLength_ = -1;
};

// A scratch file that is removed when the object goes away, unless it has been renamed
// over the file it replaces. While it lives, a fatal signal removes it too, unless it is
// kept through signals.
class ScratchFile {
 public:
  explicit ScratchFile(std::filesystem::path path);
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  ~ScratchFile();
  const std::filesystem::path& Path() const { return path_; }
  void Release();  // the file is gone or renamed: nothing left to remove
  // A fatal signal leaves the file from now on, for the next start to use or remove; the
  // object still removes it when it goes away.
  void KeepThroughSignals();

 private:
  std::filesystem::path path_;
  int slot_ = -1;
};

// Removes every live scratch file; safe to call from a signal handler.
void RemoveScratchFilesInSignal();

class FileSystem {
 public:
  explicit FileSystem(std::filesystem::path workingDir);

  const std::filesystem::path& WorkingDir() const { return workingDir_; }
  void SetFaultHook(FaultHook hook) { hook_ = std::move(hook); }

  // The path of a name as the program spells it: relative names are in the working
  // directory; an existing file whose name differs only in case is found, the exact
  // spelling preferred; otherwise the name as spelled.
  std::filesystem::path Resolve(std::string_view name) const;

  bool Exists(std::string_view name) const;
  std::uintmax_t Length(std::string_view name) const;  // 0 when missing
  // RecordCount: a missing file counts 0.
  int CountRecords(std::string_view name, int recordSize) const;

  // Opens a record file for reading and writing, creating it empty when missing.
  RecordFile Open(std::string_view name, int recordSize) const;
  // Opens an existing record file for reading only, for forms that change nothing; a
  // missing file raises its failure.
  RecordFile OpenToRead(std::string_view name, int recordSize) const;
  // Creates a scratch record file new and empty, after removing any leftover of that name
  // (a link there is removed, never followed).
  RecordFile CreateEmpty(const std::filesystem::path& path, int recordSize) const;

  // Puts a complete scratch file in the place of `target` in one step: flushes it,
  // gives it the target's permission bits, renames it over the target's name as it
  // is spelled on disk and flushes the directory. A target without write permission
  // is refused with failure 75 and nothing changes.
  void ReplaceWithScratch(ScratchFile& scratch, std::string_view target) const;
  // Writes `contents` to the scratch file `scratchName` in the target's folder and puts it
  // in the place of `target` (made if missing) as ReplaceWithScratch does. A read-only target
  // raises failure 75 before anything is written; the scratch file is gone on every way out.
  void ReplaceContents(std::string_view target, std::string_view scratchName,
                       std::string_view contents) const;
  // The steps of a replacement, for changes that put several files in place together:
  // flushes a complete scratch file and gives it the permission bits of `target`, if any;
  // renames a file over `target` as it is spelled on disk, giving that path; flushes a
  // folder's entries.
  void SealScratch(const ScratchFile& scratch, std::string_view target) const;
  std::filesystem::path RenameOver(const std::filesystem::path& from,
                                   std::string_view target) const;
  void FlushFolder(const std::filesystem::path& folder) const;
  // Fails with 75 when `target` exists but may not be written.
  void CheckWritable(std::string_view target) const;

  // Copies a file byte for byte (through a scratch file and a rename).
  void CopyFile(std::string_view from, std::string_view to) const;

  void Remove(const std::filesystem::path& path) const;  // a missing file is no failure
  std::string ReadWhole(std::string_view name) const;

  void Before(FileOp op, const std::filesystem::path& path) const;

 private:
  std::filesystem::path workingDir_;
  FaultHook hook_;
};

}  // namespace lw
