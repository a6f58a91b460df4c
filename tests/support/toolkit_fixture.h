// A session on an in-memory console whose key reads record the cursor and one screen area,
// so a test can see what the user saw before each key.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/virtual_console.h"
#include "ui/session.h"

namespace lw {

struct KeyMoment {
  int row;
  int column;
  bool visible;
  CursorShape shape;
  std::string watched;
};

class RecordingConsole : public VirtualConsole {
 public:
  void Watch(int row, int column, int width) {
    watchRow_ = row;
    watchColumn_ = column;
    watchWidth_ = width;
  }
  const std::vector<KeyMoment>& Moments() const { return moments_; }

  Key ReadKey() override {
    moments_.push_back({CursorRow(), CursorColumn(), CursorVisible(), CursorShapeNow(),
                        Text(watchRow_, watchColumn_, watchWidth_)});
    return VirtualConsole::ReadKey();
  }

 private:
  int watchRow_ = 1;
  int watchColumn_ = 1;
  int watchWidth_ = 0;
  std::vector<KeyMoment> moments_;
};

// A glyph (UTF-8, as the dumps show it) repeated `count` times.
inline std::string Repeat(const std::string& glyph, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += glyph;
  return out;
}

class ToolkitTest : public ::testing::Test {
 protected:
  RecordingConsole console;
  FileSystem files{std::filesystem::temp_directory_path()};
  Book book{files};
  Session session{console, book};

  // Fills the screen with a character so that what a call leaves alone stays visible.
  void FillScreen(std::uint8_t code) {
    for (int row = 1; row <= kScreenRows; ++row)
      console.PrintRepeated(row, 1, code, kScreenColumns);
  }
};

}  // namespace lw
