// Everything kept between screens: the console, the files, the global values set at
// start-up and the colour table. Every screen and toolkit procedure takes it by reference.
#pragma once

#include <array>
#include <string>

#include "platform/console.h"
#include "platform/files.h"

namespace lw {

// The sixteen colour roles in their stored order.
enum class ColorRole {
  kMainBarFg,
  kMainBarBg,
  kAltBarFg,
  kAltBarBg,
  kMainFg,
  kMainBg,
  kPopUpFg,
  kPopUpBg,
  kInfoFg,
  kInfoBg,
  kWarningFg,
  kWarningBg,
  kPositive,
  kNegative,
  kPrimaryHighlight,
  kSecondaryHighlight,
};

struct ColorTable {
  std::array<int, 16> values{};
  int operator[](ColorRole role) const { return values[static_cast<std::size_t>(role)]; }
  int& operator[](ColorRole role) { return values[static_cast<std::size_t>(role)]; }
};

// Ends the program from deep inside a screen (the three-strikes end); main restores the
// terminal and exits with `status`.
struct ProgramEnd {
  int status = 0;
};

struct Session {
  Session(Console& console, FileSystem& files) : console(console), files(files) {}

  Console& console;
  FileSystem& files;

  std::string dataFileName;      // e.g. "2026LWK.DAT"
  std::string categoryFileName;  // e.g. "2026CATS.DAT"
  std::string editorCommand = "EDIT";
  bool editorFromCommandLine = false;

  // Copies of the settings values, taken after every sign-on.
  std::string userName;
  std::string scratchPath;  // trimmed; used as a prefix with no separator added
  char currencySymbol = '$';
  char dateOrder = 'A';
  int printLinesPerPage = 0;
  ColorTable colors;

  int workingPhase = 0;

  // Texts kept for the run.
  std::string lastSearchText;
  std::string lastExportName;

  int Color(ColorRole role) const { return colors[role]; }
};

}  // namespace lw
