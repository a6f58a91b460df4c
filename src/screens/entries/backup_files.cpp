// The backup screen: the warning, the drive letter, the log of the copies into the folder
// the letter names, and a last line that says whether every file was copied.
#include "screens/entries/backup_files.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "book/backup_copies.h"
#include "ui/draw.h"
#include "ui/error_box.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

// The lines of the copy, scrolled as a console scrolls when they pass the last row.
class CopyLog {
 public:
  explicit CopyLog(Session& session) : session_(session) {}
  void Add(std::string line) {
    lines_.push_back(std::move(line));
    const std::size_t first = lines_.size() > kScreenRows ? lines_.size() - kScreenRows : 0;
    for (int row = 1; row <= kScreenRows; ++row) {
      const std::size_t at = first + static_cast<std::size_t>(row - 1);
      std::string text = at < lines_.size() ? lines_[at] : std::string();
      text.resize(kScreenColumns, ' ');
      session_.console.Print(row, 1, text);
    }
  }

 private:
  Session& session_;
  std::vector<std::string> lines_;
};

std::string NotCopiedCount(int failed) {
  return failed == 1 ? "1 file was not copied" : std::to_string(failed) + " files were not copied";
}

void ShowIntroduction(Session& session) {
  const int fg = session.Color(ColorRole::kMainFg);
  const int bg = session.Color(ColorRole::kMainBg);
  DrawBox(session, Box{1, 1, 24, 80}, BoxFrame::kNone, ColorPair{fg, bg}, BoxShadow::kNone,
          kShadeFill);
  DrawBox(session, Box{6, 4, 16, 76}, BoxFrame::kDouble, ColorPair{fg, bg}, BoxShadow::kDrop);
  const std::vector<std::pair<int, std::string>> lines = {
      {7, "Ready to copy all .DAT, .MCR and .NTS files to the target drive."},
      {9, "Any existing backup .DAT, .MCR and .NTS files on the target drive"},
      {10, "will be over-written without warning!"},
      {12, "Insert a floppy disk in the target drive,"},
      {13, "and press the drive letter..."},
      {15, "Target drive? (A, B, etc.) (ESC to abort)"},
  };
  for (auto [row, text] : lines) CenterText(session, row, text);
}

bool IsDriveLetter(Key key) {
  return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
}

// The folder of the drive, or empty after a message that says why there is none.
fs::path TargetFolder(Session& session, char letter) {
  const std::string variable = DriveVariable(letter);
  const char* value = std::getenv(variable.c_str());
  if (value == nullptr || *value == '\0') {
    ShowMessageBox(session, variable + " is not set to a backup folder");
    return {};
  }
  fs::path folder = fs::path(value).is_relative() ? session.book.files.WorkingDir() / value : value;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    ShowMessageBox(session, "The folder " + variable + " names does not exist");
    return {};
  }
  // Copies onto themselves would be no backup.
  if (fs::equivalent(folder, session.book.files.WorkingDir(), ec)) {
    ShowMessageBox(session, variable + " names the working folder itself");
    return {};
  }
  return folder;
}

}  // namespace

std::string DriveVariable(char letter) {
  const char upper =
      letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
  return std::string("LEDGERWICK_DRIVE_") + upper;
}

void BackupFiles(Session& session) {
  ShowIntroduction(session);
  const Key key = session.console.ReadKey();
  if (key == keys::kEsc) return;
  if (!IsDriveLetter(key)) {
    ShowMessageBox(session, "A drive letter is A to Z");
    return;
  }
  const fs::path target = TargetFolder(session, static_cast<char>(key));
  if (target.empty()) return;

  session.console.ClearScreen();
  CopyLog log(session);
  log.Add("");
  log.Add("working...");
  const CopyLine tell = [&log](const std::string& line) { log.Add(line); };
  int failed = CopyFilesEndingIn(session.book, target, ".dat", tell);
  failed += CopyFilesEndingIn(session.book, target, ".mcr", tell);
  failed += CopyFilesEndingIn(session.book, target, ".nts", tell);
  if (failed == 0) {
    log.Add("Done!");
    session.console.Pause(2);
    return;
  }
  // A failure stays on the screen until it has been seen.
  log.Add(NotCopiedCount(failed));
  log.Add("(press a key to continue)");
  session.console.ReadKey();
}

}  // namespace lw
