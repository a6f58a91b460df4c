// The in-memory console.
#include "platform/virtual_console.h"

#include "platform/cp437.h"

namespace lw {

// Stands in for a keyboard and a screen: pushed keys wait in one queue that ReadKey empties from
// the front, polled keys wait in another, and the dump methods turn cells back into UTF-8 text.
// Pauses are only counted, while commands are logged and then really run. Keys must be queued
// before the screen under test asks for them, as an empty script throws.
ScriptExhausted::ScriptExhausted()
    : std::logic_error("VirtualConsole: the screen asked for a key but the key script is empty") {}

VirtualConsole::VirtualConsole() = default;

void VirtualConsole::PushKey(Key key) {
  script_.push_back(key);
}

void VirtualConsole::PushKeys(std::initializer_list<Key> keys) {
  for (Key key : keys) script_.push_back(key);
}

void VirtualConsole::Type(std::string_view text) {
  // Read as unsigned so that a byte such as 0x84 becomes key 132 and not a negative number.
  for (unsigned char c : text) script_.push_back(c);
}

std::string VirtualConsole::Row(int row) const {
  return Text(row, 1, kScreenColumns);
}

std::string VirtualConsole::Text(int row, int column, int width) const {
  std::string out;
  // Stops at the screen's right edge: column 75 with width 10 gives the six cells 75 to 80.
  for (int col = column; col < column + width && col <= kScreenColumns; ++col) {
    AppendUtf8(out, Cp437ToUnicode(At(row, col).code));
  }
  return out;
}

std::string VirtualConsole::Dump() const {
  std::string out;
  for (int row = 1; row <= kScreenRows; ++row) {
    out += Row(row);
    out += '\n';
  }
  return out;
}

Key VirtualConsole::ReadKey() {
  if (script_.empty()) throw ScriptExhausted();
  const Key key = script_.front();
  script_.pop_front();
  return key;
}

std::optional<Key> VirtualConsole::PollKey() {
  if (polled_.empty()) return std::nullopt;
  const Key key = polled_.front();
  polled_.pop_front();
  return key;
}

void VirtualConsole::Pause(int /*seconds*/) {
  ++pauses_;
}

int VirtualConsole::RunCommand(const std::string& commandLine) {
  commands_.push_back(commandLine);
  return RunShellCommand(commandLine);
}

}  // namespace lw
