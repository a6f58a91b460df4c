// The backup of every data, macro and notes file of the working folder to the folder that
// a drive letter names.
#pragma once

#include <string>

#include "ui/session.h"

namespace lw {

// The environment variable that names the folder of a drive letter, in either case.
std::string DriveVariable(char letter);

// Asks for the drive letter and copies every ".dat", ".mcr" and ".nts" file into its folder,
// one line per file, then tells how many were not copied.
void BackupFiles(Session& session);

}  // namespace lw
