// The cash book a run keeps open: the data folder, the open year and the settings values.
// Everything that reads, orders, sums or replaces records takes it, and none of it draws.
#pragma once

#include <string>

#include "book/year_files.h"
#include "platform/files.h"

namespace lw {

struct Book {
  explicit Book(FileSystem& filesIn) : files(filesIn) {}

  FileSystem& files;
  YearFiles year;  // the open year

  std::string editorCommand = "EDIT";
  bool editorFromCommandLine = false;

  // Copies of the settings values, taken after every sign-on.
  std::string userName;
  std::string scratchPath;  // trimmed; used as a prefix with no separator added
  char currencySymbol = '$';
  char dateOrder = 'A';
  int printLinesPerPage = 0;
};

}  // namespace lw
