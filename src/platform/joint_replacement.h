// Several files replaced as one change: after a kill at any step the next start finds
// either all of them old or all of them new.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace lw {

// The journal that commits a joint change; it lives only while the change is put in place.
inline constexpr const char* kJournalName = "LEDGERWK.JNL";

struct FileReplacement {
  std::string target;       // a name in the working directory
  std::string scratchName;  // the scratch file that carries the new contents
  std::string contents;
};

// Writes every new file completely to its scratch file and flushes it, commits the change
// by putting the journal that lists them in place in one step, then renames each scratch
// file over its target and removes the journal. A failure before the journal is in place
// leaves every target as it was; after that, FinishInterruptedChange completes it.
void ReplaceTogether(const FileSystem& files, const std::vector<FileReplacement>& replacements);

// For the read-only forms, which take no lock and change nothing: the file that holds what
// `name` holds once an unfinished committed change is finished (the scratch file the
// journal names for it, while it is there), or the file of `name` itself.
std::filesystem::path AsTheChangeLeavesIt(const FileSystem& files, std::string_view name);

// For the start, while the folder's lock is held: completes a joint change whose journal
// is in place, then removes every scratch file that a killed run left behind.
void FinishInterruptedChange(const FileSystem& files);

}  // namespace lw
