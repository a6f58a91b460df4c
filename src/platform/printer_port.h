// The printer ports LPT1 to LPT3: each is a command, taken from the environment
// (LEDGERWICK_LPT1, ...; "lp" when unset), that receives the printed text on its
// standard input.
#pragma once

#include <string>
#include <string_view>

namespace lw {

// 1-3 for "LPT1" to "LPT3", with or without a closing ":" and in any case; 0 for any
// other name, which is a file.
int PrinterPortNumber(std::string_view destination);

// The command of port 1-3 as the environment sets it.
std::string PrinterCommand(int port);

// Sends `text` to port 1-3. A command that cannot be run or is not found fails with 68,
// one that fails or stops reading with 25, so no printout is lost unnoticed.
void SendToPrinter(int port, std::string_view text);

}  // namespace lw
