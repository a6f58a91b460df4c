// The console on a real terminal, through ncursesw: the cell grid shown at the top left
// of the terminal, keys read through terminfo, the clock, and the terminal put back on
// every way out. Only main chooses it; screens see the Console interface alone.
#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <optional>

#include "platform/console.h"
#include "platform/terminal_keys.h"

namespace lw {

class TerminalConsole : public Console {
 public:
  // Takes over the terminal on standard input and output; throws std::runtime_error
  // when there is none.
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  void Bell() override;
  Key ReadKey() override;
  std::optional<Key> PollKey() override;
  CivilDate Today() override;
  void WaitTick() override;
  void Pause(int seconds) override;
  void Suspend() override;
  void Resume() override;

 protected:
  void Touched(int row) override;

 private:
  using Clock = std::chrono::steady_clock;

  void FitScreen();
  void Show();
  void ShowRow(int row);
  short PairFor(int fg, int bg);
  std::optional<Key> NextKey(std::optional<Clock::time_point> deadline);
  std::optional<TerminalInput> NextInput(int waitMilliseconds);
  std::optional<Key> KeyAfterEscape();

  void* screen_ = nullptr;  // the curses SCREEN, kept opaque so no screen sees curses
  bool utf8_ = false;
  bool boldBright_ = false;  // eight colours only: bright foregrounds are shown bold
  bool colour_ = false;
  bool tooSmall_ = false;
  std::array<bool, kScreenRows> dirty_{};
  std::array<short, 16 * 8> pairs_{};  // curses pair of each colour combination; 0 = none yet
  short nextPair_ = 1;
  std::deque<TerminalInput> pending_;
  Clock::time_point lastShown_{};
};

}  // namespace lw
