// Commands run through /bin/sh: fork and exec, the interrupt keys kept from the program
// while the command runs, the exit status waited for.
#include "platform/external_command.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

// In the child, before exec: default signal handling, the given stdin, and stdout and
// stderr on /dev/null when `quiet`. Only async-signal-safe calls.
[[noreturn]] void ExecShell(const char* commandLine, int inputFd, bool quiet) {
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

int WaitFor(pid_t child) {
  int raw = 0;
  while (waitpid(child, &raw, 0) < 0) {
    if (errno != EINTR) return command_status::kNotStarted;
  }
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

}  // namespace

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
  const pid_t child = fork();
  if (child < 0) return command_status::kNotStarted;
  if (child == 0) ExecShell(commandLine.c_str(), -1, false);
  return WaitFor(child);
}

FedCommandResult RunShellCommandWithInput(const std::string& commandLine, std::string_view input) {
  FedCommandResult result;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return result;
  const ParentSignals signals;
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return result;
  }
  if (child == 0) ExecShell(commandLine.c_str(), fds[0], true);
  close(fds[0]);
  result.inputTaken = WriteAll(fds[1], input);
  close(fds[1]);
  result.status = WaitFor(child);
  return result;
}

}  // namespace lw
