// A session on a fresh temporary working directory with the year files of 2026, and the
// helpers to write a year file, read it back and see what a screen left on disk.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "book/records.h"
#include "platform/files.h"
#include "platform/virtual_console.h"
#include "ui/draw.h"
#include "ui/session.h"

namespace lw {

inline std::filesystem::path FreshDirectory() {
  static std::atomic<int> serial{0};
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("lw-entries-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline EntryRecord MakeEntry(const std::string& date, const std::string& code, std::int64_t raw,
                             const std::string& note) {
  EntryRecord entry;
  entry.entryDate = FitText(date, 8);
  entry.categoryCode = FitText(code, 2);
  entry.amount = Money::FromRaw(raw);
  entry.note = FitText(note, 40);
  return entry;
}

// Keeps the screen as it was before every key read, so a test sees what the user saw
// when answering each question, and the length of each pause.
class ScreenRecorder : public VirtualConsole {
 public:
  Key ReadKey() override {
    std::vector<std::string> rows;
    for (int row = 1; row <= kScreenRows; ++row) rows.push_back(Row(row));
    screens_.push_back(std::move(rows));
    return VirtualConsole::ReadKey();
  }
  // The length of every pause, in the order asked for.
  void Pause(int seconds) override {
    pauseSeconds_.push_back(seconds);
    VirtualConsole::Pause(seconds);
  }
  const std::vector<int>& PauseSeconds() const { return pauseSeconds_; }
  std::size_t KeysRead() const { return screens_.size(); }
  // Row `row` as it was before key read number `read` (from 0).
  const std::string& RowBefore(std::size_t read, int row) const {
    return screens_.at(read).at(static_cast<std::size_t>(row - 1));
  }
  // The screen before the last key read, rows joined, for failure messages.
  std::string LastScreen() const {
    std::string out;
    if (screens_.empty()) return out;
    for (const std::string& row : screens_.back()) out += row + "\n";
    return out;
  }

 private:
  std::vector<std::vector<std::string>> screens_;
  std::vector<int> pauseSeconds_;
};

// Cells from `column` of a row as VirtualConsole::Row gives it (UTF-8, one glyph a cell).
inline std::string Cells(const std::string& row, int column, int width) {
  std::size_t at = 0;
  auto skipGlyph = [&] {
    do {
      ++at;
    } while (at < row.size() && (static_cast<unsigned char>(row[at]) & 0xC0) == 0x80);
  };
  for (int i = 1; i < column && at < row.size(); ++i) skipGlyph();
  const std::size_t start = at;
  for (int i = 0; i < width && at < row.size(); ++i) skipGlyph();
  return row.substr(start, at - start);
}

class EntriesTest : public ::testing::Test {
 protected:
  EntriesTest() {
    session.book.year = YearFiles("2026");
    SetDefaultColors(session.colors);
    session.book.dateOrder = 'A';
    console.SetToday({12, 22, 2026});
  }
  ~EntriesTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  std::filesystem::path YearPath() const { return dir / "2026LWK.DAT"; }

  void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    RecordFile out = files.CreateEmpty(path, 1);
    if (!bytes.empty()) out.WriteRecords(1, bytes);
  }

  void WriteEntries(const std::vector<EntryRecord>& entries) {
    std::string bytes;
    for (const EntryRecord& entry : entries) bytes += EncodeEntry(entry);
    WriteBytes(YearPath(), bytes);
  }

  // A year holding the most entries a year file can; returns its bytes.
  std::string WriteFullYear() {
    const std::string record = EncodeEntry(MakeEntry("06-01-26", "FO", -1, "old"));
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(kMaxRecords) * record.size());
    for (int i = 0; i < kMaxRecords; ++i) bytes += record;
    WriteBytes(YearPath(), bytes);
    return bytes;
  }

  void WriteCategories(const std::vector<CategoryRecord>& categories) {
    std::string bytes;
    for (const CategoryRecord& category : categories) bytes += EncodeCategory(category);
    WriteBytes(dir / "2026CATS.DAT", bytes);
  }

  std::string YearBytes() const { return files.ReadWhole("2026LWK.DAT"); }

  std::vector<EntryRecord> ReadEntries() const {
    const std::string bytes = YearBytes();
    std::vector<EntryRecord> entries;
    for (std::size_t at = 0; at + EntryRecord::kSize <= bytes.size(); at += EntryRecord::kSize) {
      entries.push_back(DecodeEntry(std::string_view(bytes).substr(at, EntryRecord::kSize)));
    }
    return entries;
  }

  // The notes of the year file in record order: the order of the file at a glance.
  std::vector<std::string> Notes() const {
    std::vector<std::string> notes;
    for (const EntryRecord& entry : ReadEntries()) {
      notes.push_back(entry.note.substr(0, entry.note.find_last_not_of(' ') + 1));
    }
    return notes;
  }

  // Names of the files in the working directory that a screen left behind.
  std::vector<std::string> ScratchFilesLeft() const {
    std::vector<std::string> left;
    for (const auto& item : std::filesystem::directory_iterator(dir)) {
      const std::string name = item.path().filename().string();
      if (name.ends_with("$$$")) left.push_back(name);
    }
    return left;
  }

  std::filesystem::path dir = FreshDirectory();
  ScreenRecorder console;
  FileSystem files{dir};
  Book book{files};
  Session session{console, book};
};

}  // namespace lw
