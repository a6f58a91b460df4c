// Printer ports as commands fed on their standard input.
#include "platform/printer_port.h"

#include <cstdlib>

#include "platform/external_command.h"
#include "platform/failure.h"

namespace lw {

namespace {

constexpr std::string_view kDefaultCommand = "lp";

// Changes only a to z, so the result does not depend on the locale.
char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

// The colon is dropped only from a five-character name: "lpt2:" becomes "lpt2" and gives 2, while
// "LPT4" and "LPT1.TXT" give 0.
int PrinterPortNumber(std::string_view destination) {
  if (destination.size() == 5 && destination[4] == ':') destination.remove_suffix(1);
  if (destination.size() != 4) return 0;
  if (Upper(destination[0]) != 'L' || Upper(destination[1]) != 'P' || Upper(destination[2]) != 'T')
    return 0;
  const char digit = destination[3];
  return (digit >= '1' && digit <= '3') ? digit - '0' : 0;
}

// A variable that is set but empty is returned as it is; only an unset one gives the default.
std::string PrinterCommand(int port) {
  const std::string variable = "LEDGERWICK_LPT" + std::to_string(port);
  const char* value = std::getenv(variable.c_str());
  return value == nullptr ? std::string(kDefaultCommand) : std::string(value);
}

void SendToPrinter(int port, std::string_view text) {
  const std::string command = PrinterCommand(port);
  // A shell ends a blank command with success, so the text would vanish without an error.
  if (command.find_first_not_of(" \t") == std::string::npos)
    throw Failure(failures::kDeviceUnavailable);
  const FedCommandResult result = RunShellCommandWithInput(command, text);
  // Tested before the general status check, so these two keep their own failure.
  if (result.status == command_status::kNotStarted || result.status == command_status::kNotFound)
    throw Failure(failures::kDeviceUnavailable);
  // Status 0 alone is not enough: a command can succeed without reading all its input.
  if (result.status != 0 || !result.inputTaken) throw Failure(failures::kDeviceFault);
}

}  // namespace lw
