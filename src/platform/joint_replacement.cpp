// A joint change of several files: new contents in scratch files, a journal put in place
// in one step as the commit, then the renames. The journal names each scratch file and
// its target, so a start after a kill renames whatever is left, in any order.
#include "platform/joint_replacement.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/failure.h"
#include "platform/scratch_names.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeading = "Ledgerwick joint change";
constexpr std::string_view kEnd = "end";

struct JournalLine {
  std::string scratchName;
  std::string target;
};

std::string JournalText(const std::vector<JournalLine>& lines) {
  std::string text(kHeading);
  text += '\n';
  for (const JournalLine& line : lines) text += line.scratchName + '\t' + line.target + '\n';
  text += kEnd;
  text += '\n';
  return text;
}

// Nothing when the journal is not one this program wrote whole.
std::optional<std::vector<JournalLine>> ParseJournal(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kHeading) return std::nullopt;
  std::vector<JournalLine> lines;
  while (std::getline(in, line)) {
    if (line == kEnd) return lines;
    const auto tab = line.find('\t');
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) return std::nullopt;
    lines.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return std::nullopt;
}

// Renames every scratch file of a committed change that is still there over its target,
// then removes the journal.
void FinishJournal(const FileSystem& files, const std::vector<JournalLine>& lines,
                   const fs::path& journal) {
  for (const JournalLine& line : lines) {
    const fs::path scratch = files.WorkingDir() / line.scratchName;
    if (fs::exists(scratch)) files.RenameOver(scratch, line.target);
  }
  files.FlushFolder(files.WorkingDir());
  files.Remove(journal);
  files.FlushFolder(files.WorkingDir());
}

bool SameNameBlindToCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

bool IsScratchName(std::string_view name) {
  return std::any_of(scratch_names::kAll.begin(), scratch_names::kAll.end(),
                     [&](std::string_view scratch) { return SameNameBlindToCase(name, scratch); });
}

}  // namespace

void ReplaceTogether(const FileSystem& files, const std::vector<FileReplacement>& replacements) {
  for (const FileReplacement& replacement : replacements) files.CheckWritable(replacement.target);
  std::vector<std::unique_ptr<ScratchFile>> scratches;
  std::vector<JournalLine> lines;
  for (const FileReplacement& replacement : replacements) {
    scratches.push_back(
        std::make_unique<ScratchFile>(files.WorkingDir() / replacement.scratchName));
    {
      RecordFile out = files.CreateEmpty(scratches.back()->Path(), 1);
      if (!replacement.contents.empty()) out.WriteRecords(1, replacement.contents);
    }
    files.SealScratch(*scratches.back(), replacement.target);
    // The target as it is spelled on disk, so the renames replace that very file.
    lines.push_back(
        {replacement.scratchName, files.Resolve(replacement.target).filename().string()});
  }
  // A signal from the journal's rename on must leave the files it names for the next
  // start to finish; one before it leaves them as stale scratch files, which the start
  // removes.
  for (auto& scratch : scratches) scratch->KeepThroughSignals();
  bool committed = false;
  try {
    files.ReplaceContents(kJournalName, scratch_names::kJournal, JournalText(lines));
    committed = true;
    // From here on the change is committed: the scratch files belong to the journal.
    for (auto& scratch : scratches) scratch->Release();
    FinishJournal(files, lines, files.Resolve(kJournalName));
  } catch (const Failure&) {
    // Once renamed into place the journal commits the change, even when a flush after it
    // failed. The run goes on from these files, so the change is finished now, not at the
    // next start, which would put the scratch contents over what the user did since. The
    // failure is still shown; if the finish fails too, the next start completes it.
    if (!committed && !files.Exists(kJournalName)) throw;
    for (auto& scratch : scratches) scratch->Release();
    FinishJournal(files, lines, files.Resolve(kJournalName));
    throw;
  }
}

fs::path AsTheChangeLeavesIt(const FileSystem& files, std::string_view name) {
  fs::path path = files.Resolve(name);
  if (path.parent_path() != files.WorkingDir() || !files.Exists(kJournalName)) return path;
  // The start renames every scratch file of a whole journal that is still there, and
  // nothing for one it cannot read.
  const auto lines = ParseJournal(files.ReadWhole(kJournalName));
  if (!lines) return path;
  for (const JournalLine& line : *lines) {
    if (!SameNameBlindToCase(line.target, path.filename().native())) continue;
    fs::path scratch = files.WorkingDir() / line.scratchName;
    std::error_code ec;
    if (fs::exists(scratch, ec)) return scratch;
  }
  return path;
}

void FinishInterruptedChange(const FileSystem& files) {
  if (files.Exists(kJournalName)) {
    const fs::path journal = files.Resolve(kJournalName);
    const auto lines = ParseJournal(files.ReadWhole(kJournalName));
    FinishJournal(files, lines.value_or(std::vector<JournalLine>()), journal);
  }
  // One pass over the folder, names matched without regard to case, rather than a search
  // of the folder for every scratch name.
  std::vector<fs::path> stale;
  std::error_code error;
  for (fs::directory_iterator it(files.WorkingDir(), error), end; !error && it != end;
       it.increment(error)) {
    if (IsScratchName(it->path().filename().native())) stale.push_back(it->path());
  }
  if (error) ThrowFromErrno(error.value(), false, files.WorkingDir());
  for (const fs::path& path : stale) files.Remove(path);
}

}  // namespace lw
