// The text console every screen draws on: an 80 x 25 grid of code page 437 cells with
// colours, the cursor, the bell, the keyboard and the clock. Screens never see how a
// console shows its cells; the terminal and the in-memory console both keep this grid.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/civil_date.h"
#include "platform/external_command.h"
#include "platform/keys.h"

namespace lw {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

struct Cell {
  std::uint8_t code = 0;  // code page 437; 0 shows as a blank
  std::uint8_t fg = 7;    // 0-15
  std::uint8_t bg = 0;    // 0-7
  bool operator==(const Cell&) const = default;
};

enum class CursorShape { kThin, kTall };

class Console {
 public:
  virtual ~Console() = default;

  // Output, in the current colours. Text is code page 437 bytes; what runs past
  // column 80 is cut off, never wrapped. Rows outside 1-25 are ignored.
  void SetColor(int fg, int bg);
  int Foreground() const { return fg_; }
  int Background() const { return bg_; }
  void Print(int row, int column, std::string_view text);
  void PrintRepeated(int row, int column, std::uint8_t code, int count);
  void ClearScreen();

  void SetCursorPosition(int row, int column);
  void SetCursorVisible(bool visible);
  void SetCursorShape(CursorShape shape);
  int CursorRow() const { return cursorRow_; }
  int CursorColumn() const { return cursorColumn_; }
  bool CursorVisible() const { return cursorVisible_; }
  CursorShape CursorShapeNow() const { return cursorShape_; }

  const Cell& At(int row, int column) const;

  virtual void Bell() = 0;

  // Input: a blocking read of one key and a poll that never waits.
  virtual Key ReadKey() = 0;
  virtual std::optional<Key> PollKey() = 0;

  // Time.
  virtual CivilDate Today() = 0;
  // Waits until the clock has advanced by at least one tick (0.01 s).
  virtual void WaitTick() = 0;
  // Waits up to `seconds`; a key press ends the wait early and is consumed.
  virtual void Pause(int seconds) = 0;

  // Around an external program: give the terminal away and take it back, repainting.
  virtual void Suspend() {}
  virtual void Resume() {}
  // Runs a command line through /bin/sh with the terminal given to it, then takes the
  // terminal back and repaints it; returns the command's exit status.
  virtual int RunCommand(const std::string& commandLine) {
    Suspend();
    const int status = RunShellCommand(commandLine);
    Resume();
    return status;
  }

 protected:
  // Called after cells change, so a console can track what must be shown again.
  virtual void Touched(int /*row*/) {}

 private:
  std::array<Cell, kScreenRows * kScreenColumns> cells_{};
  int fg_ = 7;
  int bg_ = 0;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool cursorVisible_ = false;
  CursorShape cursorShape_ = CursorShape::kThin;
};

}  // namespace lw
