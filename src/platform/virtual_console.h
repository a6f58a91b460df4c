// The in-memory console for tests and the benchmark: scripted keys, a fake clock,
// a bell counter and dumps of the screen rows and cell colours.
#pragma once

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace lw {

// Thrown when a screen asks for a key that the script does not hold, so a test
// fails with a clear message instead of hanging.
class ScriptExhausted : public std::logic_error {
 public:
  ScriptExhausted();
};

class VirtualConsole : public Console {
 public:
  VirtualConsole();

  // Queues keys; a string queues one key per byte (code page 437 codes).
  void PushKey(Key key);
  void PushKeys(std::initializer_list<Key> keys);
  void Type(std::string_view text);
  std::size_t PendingKeys() const { return script_.size(); }
  // Keys that only a poll sees (Esc pressed during long work); reads never take them,
  // so keys scripted for later screens are not eaten by a poll.
  void PushPolledKey(Key key) { polled_.push_back(key); }

  void SetToday(CivilDate date) { today_ = date; }
  int Bells() const { return bells_; }
  long Ticks() const { return ticks_; }
  int Pauses() const { return pauses_; }

  // Row `row` (1-25) as 80 Unicode characters, code 0 shown as a blank.
  std::string Row(int row) const;
  // Characters `width` cells of a row from `column`.
  std::string Text(int row, int column, int width) const;
  // The whole screen, rows joined by newlines: handy in a failing test's output.
  std::string Dump() const;
  int Fg(int row, int column) const { return At(row, column).fg; }
  int Bg(int row, int column) const { return At(row, column).bg; }

  void Bell() override { ++bells_; }
  Key ReadKey() override;
  std::optional<Key> PollKey() override;
  CivilDate Today() override { return today_; }
  void WaitTick() override { ++ticks_; }
  // Returns at once and takes no scripted key.
  void Pause(int seconds) override;
  // Runs the command for real, so a test can stand a script in for the editor, and
  // keeps the command line.
  int RunCommand(const std::string& commandLine) override;
  const std::vector<std::string>& Commands() const { return commands_; }

 private:
  std::deque<Key> script_;
  std::deque<Key> polled_;
  CivilDate today_{12, 22, 2026};
  int bells_ = 0;
  long ticks_ = 0;
  int pauses_ = 0;
  std::vector<std::string> commands_;
};

}  // namespace lw
