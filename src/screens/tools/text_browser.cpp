// The text file browser: loading, the page, the command keys and the failure exit that
// creates a year's missing note file.
#include "screens/tools/text_browser.h"

#include "book/text_file.h"
#include "book/year_files.h"
#include "platform/cp437.h"
#include "platform/failure.h"
#include "platform/scratch_names.h"
#include "screens/main/sign_on.h"
#include "screens/tools/text_browser_pages.h"
#include "screens/tools/text_browser_print.h"
#include "screens/tools/text_browser_search.h"
#include "screens/tools/text_import.h"
#include "ui/draw.h"
#include "ui/external_editor.h"

namespace lw {

namespace {

constexpr std::string_view kCaption = "Fernwoodplace FILE BROWSER";
constexpr std::string_view kKeyLine =
    "PGUP - PGDN - HOME - END - ESC - I IMPORT - P PRINT - E EDIT - S SEARCH";
constexpr int kUserNameWidth = 28;

bool IsNoteFile(const std::string& fileName) {
  const std::optional<YearFiles::Named> named = YearFiles::FromName(fileName);
  return named && named->kind == YearFileKind::kNotes;
}

// The first line of a new note file: the year, the words and the user's name as stored.
void CreateNoteFile(Session& session, const std::string& fileName) {
  std::string userName = session.book.userName;
  userName.resize(kUserNameWidth, ' ');
  const std::string heading =
      session.book.year.Digits() + " Ledgerwick note file for: " + Cp437ToUtf8(userName) + "\r\n";
  // Written whole beside it and renamed into place, so a kill never leaves it empty.
  session.book.files.ReplaceContents(fileName, scratch_names::kNoteFile, heading);
}

class Browser {
 public:
  Browser(Session& session, std::string& fileName, int linesPerPage)
      : session_(session),
        fileName_(fileName),
        linesPerPage_(linesPerPage),
        pages_(session.book.files) {}

  // Loads the file and takes keys until Esc or Left.
  void Run() {
    Load();
    for (;;) {
      const Key key = session_.console.ReadKey();
      if (key == keys::kEsc || key == keys::kLeft) {
        Leave();
        return;
      }
      Command(key);
    }
  }

  bool Loaded() const { return loaded_; }
  void CloseFiles() { pages_.Close(); }

  // The failure exit: the failure's text and the browsed file's name for two seconds.
  void ShowFailure(const Failure& failure) {
    pages_.Close();
    Console& console = session_.console;
    console.Print(12, 20, std::string(failure.Text()) + ": " + fileName_);
    console.Pause(2);
  }

 private:
  void Load() {
    loaded_ = false;
    top_ = 1;
    bottom_ = linesPerPage_;
    Console& console = session_.console;
    SetMainColors();
    console.ClearScreen();
    ShowBottomLines();
    const std::string title = pages_.Load(fileName_);
    SetBarColors();
    console.PrintRepeated(1, 1, ' ', kScreenColumns);
    console.Print(1, 1, title);
    ShowPage();
    loaded_ = true;
  }

  void SetMainColors() {
    session_.console.SetColor(session_.Color(ColorRole::kMainFg),
                              session_.Color(ColorRole::kMainBg));
  }
  void SetBarColors() {
    session_.console.SetColor(session_.Color(ColorRole::kMainBarFg),
                              session_.Color(ColorRole::kMainBarBg));
  }

  void ShowBottomLines() {
    Console& console = session_.console;
    SetBarColors();
    console.PrintRepeated(24, 1, ' ', kScreenColumns);
    console.PrintRepeated(25, 1, ' ', kScreenColumns);
    std::string caption(kCaption);
    CenterText(session_, 24, caption);
    std::string keyLine(kKeyLine);
    CenterText(session_, 25, keyLine);
  }

  // Rows of the page area past `bottom` keep what they showed.
  void ShowPage() {
    if (top_ < 1) top_ = 1;
    SetMainColors();
    for (int i = top_; i <= bottom_; ++i) session_.console.Print(i - top_ + 2, 1, pages_.Fetch(i));
  }

  void FirstPage() {
    top_ = 1;
    bottom_ = linesPerPage_;
  }
  void LastPage() {
    bottom_ = pages_.LastLine();
    top_ = bottom_ - linesPerPage_ + 1;
  }
  void MoveBy(int lines) {
    top_ += lines;
    bottom_ += lines;
  }

  void Command(Key key) {
    switch (key) {
      case keys::kHome:
        FirstPage();
        break;
      case keys::kEnd:
        LastPage();
        break;
      case keys::kPgDn:
        MoveBy(linesPerPage_);
        if (bottom_ > pages_.LastLine()) LastPage();
        break;
      case keys::kPgUp:
        MoveBy(-linesPerPage_);
        if (top_ < 1) FirstPage();
        break;
      case keys::kDown:
        MoveBy(1);
        break;
      case keys::kUp:
        MoveBy(-1);
        if (top_ < 1) FirstPage();
        break;
      default:
        Letter(key);
        return;
    }
    ShowPage();
  }

  void Letter(Key key) {
    if (IsLetterKey(key, 'S')) {
      SearchText(session_, search_, pages_, top_, bottom_);
      ShowBottomLines();
      ShowPage();
    } else if (IsLetterKey(key, 'P')) {
      PrintTextFile(session_, fileName_, printDestination_);
      ShowPage();
    } else if (IsLetterKey(key, 'E')) {
      Edit();
    } else if (IsLetterKey(key, 'I')) {
      pages_.Close();
      ImportText(session_, fileName_);
      Load();
    } else if (IsLetterKey(key, 'H')) {
      pages_.Close();
      LockScreen(session_);
      Load();
    }
  }

  // The file goes to the editor by the path it has on disk; an editor that cannot start
  // leaves it as it was.
  void Edit() {
    pages_.Close();
    SetMainColors();
    session_.console.ClearScreen();
    RunExternalEditor(session_, session_.book.files.Resolve(fileName_).string());
    Load();
  }

  void Leave() {
    pages_.Close();
    SetMainColors();
    session_.console.ClearScreen();
  }

  Session& session_;
  std::string& fileName_;
  const int linesPerPage_;
  BrowserPages pages_;
  int top_ = 1;
  int bottom_ = 0;
  bool loaded_ = false;
  std::string printDestination_;
  BrowserSearch search_;
};

}  // namespace

bool BrowseTextFile(Session& session, std::string& fileName, int linesPerPage) {
  fileName = UpperCaseFileName(fileName);
  Browser browser(session, fileName, linesPerPage);
  bool justCreated = false;
  for (;;) {
    try {
      browser.Run();
      return true;
    } catch (const Failure& failure) {
      browser.CloseFiles();
      // A note file that was just created and still cannot be read is not made again.
      const bool createNote = failure.Number() == failures::kFileNotFound && IsNoteFile(fileName) &&
                              !(justCreated && !browser.Loaded());
      if (!createNote) {
        browser.ShowFailure(failure);
        return false;
      }
      try {
        CreateNoteFile(session, fileName);
        justCreated = true;
      } catch (const Failure& creation) {
        browser.ShowFailure(creation);
        return false;
      }
    }
  }
}

}  // namespace lw
