// Commands run through /bin/sh: fork and exec, the interrupt keys kept from the program
// while the command runs, the exit status waited for; and the search path looked through
// for the editor that stands in for the default one.
#include "platform/external_command.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "platform/terminal_rescue.h"

namespace lw {

namespace {

// Interrupt and quit are ignored by the program while a command runs, as system() does,
// and a write to a command that stopped reading fails instead of ending the program.
class ParentSignals {
 public:
  ParentSignals() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &interrupt_);
    sigaction(SIGQUIT, &ignore, &quit_);
    sigaction(SIGPIPE, &ignore, &pipe_);
  }
  ParentSignals(const ParentSignals&) = delete;
  ParentSignals& operator=(const ParentSignals&) = delete;
  ~ParentSignals() {
    sigaction(SIGINT, &interrupt_, nullptr);
    sigaction(SIGQUIT, &quit_, nullptr);
    sigaction(SIGPIPE, &pipe_, nullptr);
  }

 private:
  struct sigaction interrupt_ {};
  struct sigaction quit_ {};
  struct sigaction pipe_ {};
};

// True when the program holds the terminal in the foreground, so that a command can be
// given a process group of its own there.
bool OwnsTerminal() {
  return isatty(STDIN_FILENO) != 0 && tcgetpgrp(STDIN_FILENO) == getpgrp();
}

// Makes `group` the terminal's foreground group; SIGTTOU is held back, since a caller in a
// background group would otherwise be stopped.
void GiveTerminalTo(pid_t group) {
  sigset_t ttou;
  sigset_t before;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, &before);
  tcsetpgrp(STDIN_FILENO, group);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

// In the child, before exec: a process group of its own in the foreground when
// `ownGroup` (so a signal can end the command with everything it started), default
// signal handling, the given stdin, and stdout and stderr on /dev/null when `quiet`. Only
// async-signal-safe calls.
[[noreturn]] void ExecShell(const char* commandLine, int inputFd, bool quiet, bool ownGroup) {
  if (ownGroup) {
    setpgid(0, 0);
    GiveTerminalTo(getpid());
  }
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  for (int sig : {SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGHUP}) sigaction(sig, &standard, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (inputFd >= 0) dup2(inputFd, STDIN_FILENO);
  if (quiet) {
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
      dup2(devNull, STDOUT_FILENO);
      dup2(devNull, STDERR_FILENO);
    }
  }
  execl("/bin/sh", "sh", "-c", commandLine, static_cast<char*>(nullptr));
  _exit(command_status::kNotFound);
}

// Holds the fatal signals back from the fork until the handler knows the command, so a
// signal that comes meanwhile still ends the command with the program.
class FatalSignalsHeld {
 public:
  FatalSignalsHeld() {
    sigset_t fatal;
    sigemptyset(&fatal);
    for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaddset(&fatal, sig);
    sigprocmask(SIG_BLOCK, &fatal, &before_);
  }
  FatalSignalsHeld(const FatalSignalsHeld&) = delete;
  FatalSignalsHeld& operator=(const FatalSignalsHeld&) = delete;
  ~FatalSignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

 private:
  sigset_t before_{};
};

// Waits for the command that the handler knows about, then forgets it.
int WaitFor(pid_t child) {
  int raw = 0;
  while (waitpid(child, &raw, 0) < 0) {
    if (errno != EINTR) {
      SetRescuedCommand(0);
      return command_status::kNotStarted;
    }
  }
  SetRescuedCommand(0);
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) return command_status::kSignalBase + WTERMSIG(raw);
  return command_status::kNotStarted;
}

// Writes all of `input`; false when the reader went away or the pipe failed.
bool WriteAll(int fd, std::string_view input) {
  while (!input.empty()) {
    const ssize_t put = write(fd, input.data(), input.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    input.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// Debian's own choice of editor first, then its alternatives link, then the one editor
// every system has.
constexpr std::array<std::string_view, 3> kFallbackEditors = {"sensible-editor", "editor", "vi"};

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The search path the shell takes when the environment has none.
std::string StandardSearchPath() {
  const std::size_t size = confstr(_CS_PATH, nullptr, 0);
  if (size == 0) return "/bin:/usr/bin";
  std::string path(size, '\0');
  confstr(_CS_PATH, path.data(), size);
  path.resize(size - 1);
  return path;
}

}  // namespace

bool CommandDidNotStart(int status) {
  return status == command_status::kNotStarted || status == command_status::kNotExecutable ||
         status == command_status::kNotFound;
}

bool IsOnSearchPath(std::string_view name, std::string_view searchPath) {
  if (name.empty() || name.find('/') != std::string_view::npos) return false;
  for (;;) {
    const std::size_t colon = searchPath.find(':');
    const std::string_view folder = searchPath.substr(0, colon);
    const std::string base = folder.empty() ? std::string(".") : std::string(folder);
    if (IsExecutableFile(base + "/" + std::string(name))) return true;
    if (colon == std::string_view::npos) return false;
    searchPath.remove_prefix(colon + 1);
  }
}

std::string ChooseEditor(std::string_view command, std::string_view searchPath) {
  if (command != kDefaultEditor || IsOnSearchPath(command, searchPath)) return std::string(command);
  for (const std::string_view editor : kFallbackEditors) {
    if (IsOnSearchPath(editor, searchPath)) return std::string(editor);
  }
  return std::string(command);
}

std::string ChooseEditor(std::string_view command) {
  const char* path = std::getenv("PATH");
  return ChooseEditor(command, path == nullptr ? StandardSearchPath() : std::string(path));
}

std::string QuoteShellArgument(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  quoted += '\'';
  return quoted;
}

int RunShellCommand(const std::string& commandLine) {
  const ParentSignals signals;
  const bool ownGroup = OwnsTerminal();
  pid_t child = -1;
  {
    const FatalSignalsHeld held;
    child = fork();
    if (child < 0) return command_status::kNotStarted;
    if (child == 0) ExecShell(commandLine.c_str(), -1, false, ownGroup);
    if (ownGroup) {
      // Both sides set the group and the terminal, whichever runs first.
      setpgid(child, child);
      GiveTerminalTo(child);
    }
    SetRescuedCommand(ownGroup ? -child : child);
  }
  const int status = WaitFor(child);
  if (ownGroup) GiveTerminalTo(getpgrp());
  return status;
}

FedCommandResult RunShellCommandWithInput(const std::string& commandLine, std::string_view input) {
  FedCommandResult result;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return result;
  const ParentSignals signals;
  pid_t child = -1;
  {
    const FatalSignalsHeld held;
    child = fork();
    if (child == 0) ExecShell(commandLine.c_str(), fds[0], true, false);
    if (child > 0) SetRescuedCommand(child);
  }
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return result;
  }
  close(fds[0]);
  result.inputTaken = WriteAll(fds[1], input);
  close(fds[1]);
  result.status = WaitFor(child);
  return result;
}

}  // namespace lw
