// A fresh working directory for the sign-on: a console that also keeps what the screen
// showed at each pause and clock tick, and helpers to write and read "PERSONAL.DAT".
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "screens/main/screen_settings.h"
#include "support/entries_fixture.h"

namespace lw {

class SignOnConsole : public ScreenRecorder {
 public:
  void Pause(int seconds) override {
    pausedScreens.push_back(Dump());
    pausedSeconds.push_back(seconds);
    ScreenRecorder::Pause(seconds);
  }
  void WaitTick() override {
    tickRows.push_back(Row(tickRow));
    VirtualConsole::WaitTick();
  }

  std::vector<std::string> pausedScreens;
  std::vector<int> pausedSeconds;
  int tickRow = 7;
  std::vector<std::string> tickRows;
};

class SignOnTest : public ::testing::Test {
 protected:
  SignOnTest() {
    session.book.year = YearFiles("2026");
    session.book.editorCommand = "vi";
    session.book.editorFromCommandLine = true;
    SetDefaultColors(session.colors);
    console.SetToday({12, 22, 2026});
  }
  ~SignOnTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  // A record as the first start makes it, with the passcode, reminder mode and last use.
  static SettingsRecord Settings(std::int16_t passcode, std::int16_t mode,
                                 const std::string& lastUse) {
    SettingsRecord record = CreateSettingsRecord('A');
    record.passcode = passcode;
    record.reminderMode = mode;
    record.lastUseDate = lastUse;
    return record;
  }

  void WriteSettingsBytes(const std::string& bytes) const {
    std::ofstream out(dir / "PERSONAL.DAT", std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  void WriteSettings(const SettingsRecord& record) const {
    WriteSettingsBytes(EncodeSettings(record));
  }
  std::string SettingsBytes() const { return files.ReadWhole("PERSONAL.DAT"); }

  // A typed passcode answer and the key that ends it.
  void PushAnswer(const std::string& typed, Key ending = keys::kEnter) {
    console.Type(typed);
    console.PushKey(ending);
  }

  std::filesystem::path dir = FreshDirectory();
  SignOnConsole console;
  FileSystem files{dir};
  Book book{files};
  Session session{console, book};
};

// A screen row of blanks with `text` from `column`.
inline std::string RowWith(int column, const std::string& text) {
  std::string row(static_cast<std::size_t>(column - 1), ' ');
  row += text;
  row.resize(80, ' ');
  return row;
}

}  // namespace lw
