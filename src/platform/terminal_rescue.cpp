// The fatal-signal handlers of the terminal console. A handler may only do what is safe
// in one: restore the mode with tcsetattr, write pre-computed bytes, unlink scratch files.
#include "platform/terminal_rescue.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>

#include "platform/files.h"

namespace lw {

namespace {

// The only state a handler can reach; filled before it can be needed.
struct Rescue {
  termios mode{};
  volatile std::sig_atomic_t haveMode = 0;
  std::array<char, 256> reset{};
  volatile std::sig_atomic_t resetLength = 0;
  volatile std::sig_atomic_t commandPid = 0;
};
Rescue rescue;

extern "C" void OnFatalSignal(int signalNumber) {
  // A command left running would keep the terminal and the file it was given; a
  // negative id is its process group.
  const pid_t command = rescue.commandPid;
  if (command != 0) ::kill(command, signalNumber);
  const std::sig_atomic_t length = rescue.resetLength;
  if (length > 0) {
    [[maybe_unused]] const ssize_t written =
        ::write(STDOUT_FILENO, rescue.reset.data(), static_cast<std::size_t>(length));
  }
  if (rescue.haveMode != 0) ::tcsetattr(STDIN_FILENO, TCSANOW, &rescue.mode);
  RemoveScratchFilesInSignal();
  ::_exit(128 + signalNumber);
}

}  // namespace

void ArmTerminalRescue() {
  if (::tcgetattr(STDIN_FILENO, &rescue.mode) == 0) rescue.haveMode = 1;
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  sigfillset(&action.sa_mask);
  for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    ::sigaction(signalNumber, &action, nullptr);
  }
}

void SetTerminalResetBytes(std::string_view bytes) {
  rescue.resetLength = 0;
  const std::size_t length = std::min(bytes.size(), rescue.reset.size());
  std::copy_n(bytes.begin(), length, rescue.reset.begin());
  std::atomic_signal_fence(std::memory_order_seq_cst);  // the bytes before their length
  rescue.resetLength = static_cast<std::sig_atomic_t>(length);
}

void SetRescuedCommand(pid_t command) {
  rescue.commandPid = command;
}

}  // namespace lw
