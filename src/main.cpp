// The program's start: a command line that begins with "-" is a command-line form, run
// here; any other text is the editor command of the cash book on the terminal, which is
// the screen program's (ledgerwick-screen), started in this process's place. So the
// command-line forms load no curses and set up no terminal.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli/command_line.h"

namespace {

namespace fs = std::filesystem;

// From the folder of this program: the build sets it, in the build tree as in an install.
constexpr std::string_view kScreenProgram = LEDGERWICK_SCREEN_PROGRAM;

// The screen program gets the arguments from FROM on, each as it is: it joins them into
// the editor command. Returns only when it could not be started.
int StartScreenProgram(int from, int argc, char** argv) {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) {
    std::cerr << "Ledgerwick: cannot tell where this program is: " << ec.message() << '\n';
    return 1;
  }
  const fs::path program = (self.parent_path() / kScreenProgram).lexically_normal();
  std::vector<char*> arguments{argv[0]};
  arguments.insert(arguments.end(), argv + from, argv + argc);
  arguments.push_back(nullptr);
  ::execv(program.c_str(), arguments.data());
  std::cerr << "Ledgerwick: cannot start the screen program " << program.string() << ": "
            << std::strerror(errno) << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--") return StartScreenProgram(2, argc, argv);
  if (argc > 1 && argv[1][0] == '-') return lw::RunOptions(argc, argv);
  return StartScreenProgram(1, argc, argv);
}
