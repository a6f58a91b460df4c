// Setup and the colour screen on a working directory holding a settings record: keys to
// reach a line of a pointer list, the record as the file holds it afterwards, and the
// rows of Setup's frame.
#pragma once

#include <filesystem>
#include <string>

#include "support/sign_on_fixture.h"
#include "support/toolkit_fixture.h"

namespace lw {

class SettingsScreenTest : public SignOnTest {
 public:
  // The pointer starts on the list's first row; Down moves it on, Enter takes the row.
  void Choose(int row, int first) {
    for (int i = first; i < row; ++i) console.PushKey(keys::kDown);
    console.PushKey(keys::kEnter);
  }
  void Type(const std::string& text, Key ending = keys::kEnter) {
    console.Type(text);
    console.PushKey(ending);
  }
  // Deletes a field's stored text before typing.
  void Clear(int width) {
    for (int i = 0; i < width; ++i) console.PushKey(keys::kDel);
  }

  // The key helpers are public, so a table of cases can hold the keys a case types.
 protected:
  SettingsScreenTest() {
    stored = Settings(0, 0, "12-20-2026");
    WriteSettings(stored);
    CopySettingsValues(session, stored);
  }

  SettingsRecord FileRecord() const { return DecodeSettings(SettingsBytes()); }
  std::size_t Last() const { return console.KeysRead() - 1; }

  bool ScratchLeft() const {
    for (const auto& item : std::filesystem::directory_iterator(dir)) {
      if (item.path().filename().string().ends_with("$$$")) return true;
    }
    return false;
  }

  SettingsRecord stored;
};

// Glyphs of a UTF-8 text, as the row dumps show cells.
inline std::size_t Glyphs(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// A row of Setup's box (rows 2-21, columns 6-72, shadow on column 73) with `text` from
// column 10, and the pointer on column 8 when it stands there.
inline std::string SetupRow(const std::string& text, bool pointed = false) {
  std::string inside = (pointed ? " ► " : "   ") + text;
  inside += std::string(65 - Glyphs(inside), ' ');
  return "     ║" + inside + "║░       ";
}

}  // namespace lw
