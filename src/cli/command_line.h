// The command-line forms' options, apart from the screen program.
#pragma once

namespace lw {

// The options of a command line that begins with "-": the help, the version, or the form
// they name, run with its arguments. Gives the exit status: 2 on a bad command line.
int RunOptions(int argc, char** argv);

}  // namespace lw
