// What the screens keep between them: the console, the colour table, the screen table and
// the texts kept for the run, over the open book. Every screen and toolkit procedure takes
// it by reference.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "book/book.h"
#include "platform/console.h"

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

struct Session;

// Screens of the later layers that the main screen and the category register open.
// The program installs them at start-up (app/screen_table); a screen left empty does
// nothing, so its key only redraws.
struct ScreenTable {
  std::function<void(Session&)> newEntry;
  std::function<void(Session&, int& recno)> editEntry;
  std::function<void(Session&)> sortEntries;
  std::function<void(Session&)> selectYear;
  std::function<void(Session&)> helpScreen;
  std::function<void(Session&, const std::string& fileName, int linesPerPage)> browseTextFile;
  std::function<void(Session&)> macroMenu;
  std::function<void(Session&)> reportParameters;
  std::function<void(Session&, const std::string& fileName)> noteSearch;
  std::function<void(Session&)> backupFiles;
  std::function<void(Session&)> runSetup;
  std::function<void(Session&, int row, int column)> tinyCalc;
  std::function<void(Session&)> statementImport;
  std::function<void(Session&)> budgetScreen;
  std::function<void(Session&)> yearlyScreen;
};

struct Session {
  Session(Console& consoleIn, Book& bookIn) : console(consoleIn), book(bookIn) {}

  Console& console;
  Book& book;
  ColorTable colors;

  int workingPhase = 0;
  ScreenTable screens;

  // Texts kept for the run.
  std::string lastSearchText;
  std::string lastExportName;

  int Color(ColorRole role) const { return colors[role]; }
};

}  // namespace lw
