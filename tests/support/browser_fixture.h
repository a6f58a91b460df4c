// A working directory for the text file browser: a console that keeps the screen and the
// work file as they were at each key read, and helpers to write files and browse them.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/virtual_console.h"
#include "screens/tools/text_browser.h"
#include "support/temp_directory.h"
#include "ui/draw.h"
#include "ui/session.h"

namespace lw {

class BrowserConsole : public VirtualConsole {
 public:
  explicit BrowserConsole(const TempDirectory& dir) : dir_(dir) {}

  Key ReadKey() override {
    screens.push_back(Dump());
    workFiles.push_back(dir_.ReadFile("temptext.@@@"));
    titleColors.emplace_back(Fg(1, 1), Bg(1, 1));
    return VirtualConsole::ReadKey();
  }

  std::optional<Key> PollKey() override {
    polledRows24.push_back(Row(24));
    return VirtualConsole::PollKey();
  }
  void Pause(int seconds) override {
    pausedRows12.push_back(Row(12));
    VirtualConsole::Pause(seconds);
  }

  std::vector<std::string> polledRows24;  // row 24 at each poll for a key
  std::vector<std::string> pausedRows12;  // row 12 at each pause
  std::vector<std::string> screens;       // the screen before each key read
  std::vector<std::string> workFiles;     // "temptext.@@@" before each key read ("" when none)
  std::vector<std::pair<int, int>> titleColors;  // the first cell's colours

 private:
  const TempDirectory& dir_;
};

class BrowserTest : public ::testing::Test {
 protected:
  BrowserTest() {
    SetDefaultColors(session.colors);
    session.book.year = YearFiles("2026");
    session.book.userName = std::string("Ann Lee") + std::string(21, ' ');
  }

  // Browses `name` with the keys queued so far and Esc after them; returns the name as
  // the browser left it in the caller's variable.
  std::string Browse(const std::string& name, bool leave = true) {
    if (leave) console.PushKey(keys::kEsc);
    std::string fileName = name;
    BrowseTextFile(session, fileName, 22);
    return fileName;
  }

  // Row `row` of the screen before key read `read` (from 0).
  std::string RowBefore(std::size_t read, int row) const {
    const std::string& screen = console.screens.at(read);
    std::size_t start = 0;
    for (int r = 1; r < row; ++r) start = screen.find('\n', start) + 1;
    return screen.substr(start, screen.find('\n', start) - start);
  }

  // `width` cells from `column` of a row as RowBefore gives it (UTF-8).
  static std::string Cells(const std::string& row, int column, int width) {
    std::size_t start = 0;
    int cell = 1;
    auto next = [&](std::size_t pos) {
      ++pos;
      while (pos < row.size() && (static_cast<unsigned char>(row[pos]) & 0xC0) == 0x80) ++pos;
      return pos;
    };
    for (; cell < column; ++cell) start = next(start);
    std::size_t end = start;
    for (int k = 0; k < width; ++k) end = next(end);
    return row.substr(start, end - start);
  }

  // `text` blank-filled to a whole row of 80.
  static std::string Line(const std::string& text) {
    return text + std::string(80 - text.size(), ' ');
  }

  static std::string Blank() { return std::string(80, ' '); }

  // Lines "line 1" ... "line n" after the title "TITLE", LF ends.
  static std::string NumberedText(int n) {
    std::string text = "TITLE\n";
    for (int k = 1; k <= n; ++k) text += "line " + std::to_string(k) + "\n";
    return text;
  }

  TempDirectory dir;
  BrowserConsole console{dir};
  FileSystem files{dir.Path()};
  Book book{files};
  Session session{console, book};
};

}  // namespace lw
