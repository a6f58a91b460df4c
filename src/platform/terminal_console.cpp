// The terminal console on ncursesw: cells shown through code page 437, the DOS palette,
// keys through terminfo, a throttled refresh, and the terminal given back on every way out.
#define NCURSES_WIDECHAR 1
#include "platform/terminal_console.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "platform/cp437.h"
#include "platform/terminal_rescue.h"

namespace lw {

namespace {

using namespace std::chrono_literals;

// Bytes of an escape sequence arrive together; a gap this long ends one.
constexpr int kEscapeFollowMilliseconds = 10;
// Long work polls often; the terminal is shown at most about 30 times a second.
constexpr auto kPollShowInterval = 33ms;
constexpr auto kTick = 10ms;

// The DOS palette in its order (black, blue, green, cyan, red, magenta, brown, grey).
constexpr short kCursesColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

SCREEN* AsScreen(void* screen) {
  return static_cast<SCREEN*>(screen);
}

std::string TerminalString(const char* capability) {
  char* text = tigetstr(capability);
  // (char*)-1 is how terminfo says the capability is no string.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (text == nullptr || text == reinterpret_cast<char*>(-1)) return {};
  return text;
}

// What a signal handler writes to leave the program's screen mode.
std::string ResetBytes() {
  return TerminalString("sgr0") + TerminalString("cnorm") + TerminalString("rmkx") +
         TerminalString("rmcup");
}

struct NamedCode {
  int code;  // curses key code
  Key key;
};

// Keypad and rxvt-style names count as the keys they stand for.
constexpr std::array<NamedCode, 18> kNamedCodes = {{
    {KEY_UP, keys::kUp},
    {KEY_DOWN, keys::kDown},
    {KEY_LEFT, keys::kLeft},
    {KEY_RIGHT, keys::kRight},
    {KEY_HOME, keys::kHome},
    {KEY_FIND, keys::kHome},
    {KEY_A1, keys::kHome},
    {KEY_END, keys::kEnd},
    {KEY_SELECT, keys::kEnd},
    {KEY_C1, keys::kEnd},
    {KEY_PPAGE, keys::kPgUp},
    {KEY_A3, keys::kPgUp},
    {KEY_NPAGE, keys::kPgDn},
    {KEY_C3, keys::kPgDn},
    {KEY_IC, keys::kIns},
    {KEY_DC, keys::kDel},
    {KEY_BACKSPACE, keys::kBackspace},
    {KEY_ENTER, keys::kEnter},
}};

std::optional<Key> NamedKey(std::uint32_t code) {
  const int value = static_cast<int>(code);
  if (value >= KEY_F(1) && value <= KEY_F(10)) return FunctionKey(value - KEY_F0);
  for (const NamedCode& named : kNamedCodes) {
    if (named.code == value) return named.key;
  }
  return std::nullopt;  // F11, F12, Shift-Tab, modified keys: not keys of the program
}

// One character or key code from curses. Outside a UTF-8 locale bytes are read one by
// one as Latin-1, since the wide reader waits for ever on a byte its locale rejects.
std::optional<TerminalInput> ReadTerminal(bool utf8) {
  if (utf8) {
    wint_t value = 0;
    const int result = wget_wch(stdscr, &value);
    if (result == ERR) return std::nullopt;
    return TerminalInput{result == KEY_CODE_YES, static_cast<std::uint32_t>(value)};
  }
  const int value = wgetch(stdscr);
  if (value == ERR) return std::nullopt;
  return TerminalInput{value >= KEY_MIN, static_cast<std::uint32_t>(value)};
}

bool InputHasGone() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return ::poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

int MillisecondsUntil(std::chrono::steady_clock::time_point deadline) {
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

}  // namespace

TerminalConsole::TerminalConsole() {
  std::setlocale(LC_ALL, "");
  utf8_ = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  ArmTerminalRescue();
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr)
    throw std::runtime_error("standard input and output are not a usable terminal");
  screen_ = screen;
  set_term(screen);
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(50);
  colour_ = has_colors();
  if (colour_) {
    start_color();
    boldBright_ = COLORS < 16;
  }
  curs_set(0);
  SetTerminalResetBytes(ResetBytes());
  FitScreen();
  Show();
}

TerminalConsole::~TerminalConsole() {
  Show();
  endwin();
  SetTerminalResetBytes({});
  delscreen(AsScreen(screen_));
}

void TerminalConsole::Touched(int row) {
  if (row >= 1 && row <= kScreenRows) dirty_[static_cast<std::size_t>(row - 1)] = true;
}

// The screen sits at the top left; a terminal too small to hold it says so instead.
void TerminalConsole::FitScreen() {
  int height = 0;
  int width = 0;
  getmaxyx(stdscr, height, width);
  tooSmall_ = height < kScreenRows || width < kScreenColumns;
  werase(stdscr);
  clearok(curscr, TRUE);
  if (tooSmall_) {
    const std::string message = "Ledgerwick needs a terminal of at least 80 x 25; this one is " +
                                std::to_string(width) + " x " + std::to_string(height);
    wattrset(stdscr, A_NORMAL);
    mvwaddstr(stdscr, 0, 0, message.c_str());
  }
  dirty_.fill(true);
}

short TerminalConsole::PairFor(int fg, int bg) {
  const int cursesFg = boldBright_ ? fg % 8 : fg;
  short& pair = pairs_[static_cast<std::size_t>(cursesFg * 8 + bg)];
  if (pair == 0 && nextPair_ < COLOR_PAIRS) {
    const short foreground =
        static_cast<short>(kCursesColor[fg % 8] + (fg >= 8 && !boldBright_ ? 8 : 0));
    init_pair(nextPair_, foreground, kCursesColor[bg % 8]);
    pair = nextPair_++;
  }
  return pair;  // a terminal out of pairs shows the rest in its default pair
}

void TerminalConsole::ShowRow(int row) {
  std::array<cchar_t, kScreenColumns> line{};
  for (int column = 1; column <= kScreenColumns; ++column) {
    const Cell& cell = At(row, column);
    const wchar_t glyph[2] = {utf8_ ? static_cast<wchar_t>(Cp437ToUnicode(cell.code))
                                    : static_cast<wchar_t>(Cp437ToAscii(cell.code)),
                              L'\0'};
    attr_t attributes = A_NORMAL;
    short pair = 0;
    if (colour_) {
      pair = PairFor(cell.fg, cell.bg);
      if (boldBright_ && cell.fg >= 8) attributes |= A_BOLD;
    } else {
      if (cell.fg >= 8) attributes |= A_BOLD;
      if (cell.bg != 0) attributes |= A_REVERSE;
    }
    setcchar(&line[static_cast<std::size_t>(column - 1)], glyph, attributes, pair, nullptr);
  }
  mvwadd_wchnstr(stdscr, row - 1, 0, line.data(), kScreenColumns);
}

// Brings the terminal up to date: the changed rows, then the cursor.
void TerminalConsole::Show() {
  if (!tooSmall_) {
    for (int row = 1; row <= kScreenRows; ++row) {
      if (!dirty_[static_cast<std::size_t>(row - 1)]) continue;
      ShowRow(row);
      dirty_[static_cast<std::size_t>(row - 1)] = false;
    }
    if (CursorVisible()) {
      curs_set(CursorShapeNow() == CursorShape::kTall ? 2 : 1);
      wmove(stdscr, CursorRow() - 1, CursorColumn() - 1);
    } else {
      curs_set(0);
    }
  }
  wrefresh(stdscr);
  lastShown_ = Clock::now();
}

std::optional<TerminalInput> TerminalConsole::NextInput(int waitMilliseconds) {
  if (!pending_.empty()) {
    const TerminalInput input = pending_.front();
    pending_.pop_front();
    return input;
  }
  for (;;) {
    wtimeout(stdscr, waitMilliseconds);
    if (const std::optional<TerminalInput> input = ReadTerminal(utf8_)) return input;
    if (waitMilliseconds >= 0) return std::nullopt;
    // A blocking read only fails when interrupted or when the terminal has gone away.
    if (InputHasGone()) throw std::runtime_error("the terminal has gone away");
  }
}

// Reads what follows an Esc: the Esc key alone, a named key, or a sequence dropped whole.
std::optional<Key> TerminalConsole::KeyAfterEscape() {
  std::u32string after;
  std::optional<TerminalInput> stopper;
  EscapeReading reading = ReadEscape(after, false);
  while (!reading.complete) {
    const std::optional<TerminalInput> next = NextInput(kEscapeFollowMilliseconds);
    // A key that terminfo names straight after the Esc is the Alt form of that key, as
    // rxvt sends it: both go, so Alt-Up is not Esc and Up.
    if (next && next->keyCode && after.empty() &&
        next->value != static_cast<std::uint32_t>(KEY_RESIZE))
      return std::nullopt;
    if (!next || next->keyCode) {
      stopper = next;
      reading = ReadEscape(after, true);
    } else {
      after.push_back(static_cast<char32_t>(next->value));
      reading = ReadEscape(after, false);
    }
  }
  // What was read past the key belongs to the next keys, in order.
  if (stopper) pending_.push_front(*stopper);
  for (std::size_t i = after.size(); i > reading.used; --i) {
    pending_.push_front(TerminalInput{false, static_cast<std::uint32_t>(after[i - 1])});
  }
  return reading.key;
}

// The next key before `deadline` (none: wait for ever). A resize repaints and is no
// key; keys typed while the terminal is too small are dropped, since nothing they act
// on can be seen.
std::optional<Key> TerminalConsole::NextKey(std::optional<Clock::time_point> deadline) {
  for (;;) {
    const int wait = deadline ? MillisecondsUntil(*deadline) : -1;
    const std::optional<TerminalInput> input = NextInput(wait);
    if (!input) return std::nullopt;
    std::optional<Key> key;
    if (input->keyCode && input->value == static_cast<std::uint32_t>(KEY_RESIZE)) {
      FitScreen();
      Show();
      continue;
    }
    if (input->keyCode) {
      key = NamedKey(input->value);
    } else if (input->value == keys::kEsc) {
      key = KeyAfterEscape();
    } else {
      key = KeyFromCharacter(static_cast<char32_t>(input->value));
    }
    if (key && !tooSmall_) return key;
  }
}

void TerminalConsole::Bell() {
  beep();
}

Key TerminalConsole::ReadKey() {
  Show();
  return *NextKey(std::nullopt);
}

std::optional<Key> TerminalConsole::PollKey() {
  if (Clock::now() - lastShown_ >= kPollShowInterval) Show();
  return NextKey(Clock::now());
}

CivilDate TerminalConsole::Today() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_mon + 1, local.tm_mday, local.tm_year + 1900};
}

void TerminalConsole::WaitTick() {
  Show();
  const auto sinceEpoch = Clock::now().time_since_epoch();
  std::this_thread::sleep_until(Clock::time_point(
      std::chrono::duration_cast<Clock::duration>((sinceEpoch / kTick + 1) * kTick)));
}

void TerminalConsole::Pause(int seconds) {
  Show();
  if (seconds <= 0) return;
  NextKey(Clock::now() + std::chrono::seconds(seconds));
}

void TerminalConsole::Suspend() {
  Show();
  def_prog_mode();
  endwin();
  std::fflush(stdout);
}

void TerminalConsole::Resume() {
  reset_prog_mode();
  FitScreen();
  Show();
}

}  // namespace lw
