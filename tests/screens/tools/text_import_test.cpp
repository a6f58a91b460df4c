// Text import from the browser: the appended lines, the warning boxes and the refusals
// that leave the browsed file as it was.
#include "screens/tools/text_import.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "book/data_folder.h"
#include "platform/failure.h"
#include "platform/scratch_names.h"
#include "support/browser_fixture.h"

namespace lw {
namespace {

class ImportTest : public BrowserTest {
 protected:
  // I, the typed name and Enter in the browser.
  void Import(const std::string& name) {
    console.PushKey('i');
    console.Type(name);
    console.PushKey(keys::kEnter);
  }
  // A text blank-filled to the 46 cells inside the warning box.
  static std::string Padded(const std::string& text) {
    return text + std::string(46 - text.size(), ' ');
  }
  static std::string Repeat(const std::string& glyph, int count) {
    std::string out;
    for (int k = 0; k < count; ++k) out += glyph;
    return out;
  }
  // Key reads of one import before the box's "press a key".
  static std::size_t ImportReads(const std::string& name) { return 1 + name.size() + 1; }
};

TEST_F(ImportTest, AppendsTheLinesWithCrLfAndTheBrowserShowsThem) {
  dir.WriteFile("2026_LWK.NTS", "Notes\r\nold line");
  dir.WriteFile("more.txt", "new one\n\nlast without end");
  Import("more.txt");
  Browse("2026_LWK.NTS");

  EXPECT_EQ(dir.ReadFile("2026_LWK.NTS"),
            "Notes\r\nold line"
            "new one\r\n\r\nlast without end\r\n");
  const std::size_t after = ImportReads("more.txt");
  EXPECT_EQ(RowBefore(after, 2), Line("old linenew one"));
  EXPECT_EQ(RowBefore(after, 3), Blank());
  EXPECT_EQ(RowBefore(after, 4), Line("last without end"));
  // The box asked for the name.
  EXPECT_EQ(Cells(RowBefore(3, 9), 10, 43), "║ Type in the name of a file to import and ");
}

TEST_F(ImportTest, FailuresBeepAndShowTheirCodeInTheWarningBox) {
  dir.WriteFile("target.txt", "Target\r\nline\r\n");
  dir.WriteFile("readonly.txt", "Locked\r\n");
  dir.WriteFile("more.txt", "more\n");
  std::filesystem::permissions(dir / "readonly.txt", std::filesystem::perms::owner_read);
  std::filesystem::create_directory(dir / "folder");
  // A pipe with a writer and nothing in it: a read of it would find no line, not wait.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  const int pipeWriter = ::open((dir / "pipe").c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(pipeWriter, 0);
  const struct {
    const char* what;
    std::string browsed;
    std::string typed;
    const char* row16;
    std::string row17;
    const char* row18;
  } cases[] = {
      {"an empty name", "target.txt", "", " ( 64 ) ",
       "Can't find : ", "Make sure the file exists, try again."},
      {"a missing file", "target.txt", "nosuch.txt", " ( 53 ) ", "Can't find : nosuch.txt",
       "Make sure the file exists, try again."},
      {"a missing folder", "target.txt", "nowhere/x.txt", " ( 76 ) ", "Can't find : nowhere/x.txt",
       "Make sure the file exists, try again."},
      {"a read-only target", "readonly.txt", "more.txt", " ( 75 ) ", "File : READONLY.TXT",
       "is read-only! Can't add text to it."},
      {"a folder typed", "target.txt", "folder", " ( 54 ) ", "Bad file mode : folder",
       "Nothing was added; the file is as it was."},
      {"a named pipe typed", "target.txt", "pipe", " ( 54 ) ", "Bad file mode : pipe",
       "Nothing was added; the file is as it was."},
      {"the browsed file itself", "target.txt", "Target.txt", " ( 55 ) ",
       "File already open : Target.txt", "Nothing was added; the file is as it was."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    console.screens.clear();
    const int bells = console.Bells();
    Import(c.typed);
    console.PushKey(' ');  // "press a key"
    Browse(c.browsed);

    const std::size_t box = ImportReads(c.typed);
    EXPECT_EQ(console.Bells(), bells + 1);
    const std::string top = std::string("╔═") + c.row16;
    EXPECT_EQ(Cells(RowBefore(box, 16), 10, 49), top + Repeat("═", 49 - 3 - 8) + "╗");
    EXPECT_EQ(Cells(RowBefore(box, 17), 10, 49), "║ " + Padded(c.row17) + "║");
    EXPECT_EQ(Cells(RowBefore(box, 18), 10, 49), "║ " + Padded(c.row18) + "║");
    EXPECT_EQ(Cells(RowBefore(box, 19), 10, 49), "╚" + Repeat("═", 33) + " press a key ═╝");
  }
  ::close(pipeWriter);
  EXPECT_EQ(dir.ReadFile("target.txt"), "Target\r\nline\r\n");
  EXPECT_EQ(dir.ReadFile("readonly.txt"), "Locked\r\n");
}

// A full disk at any write or rename of the import names itself in the box and leaves the
// browsed file whole as it was.
TEST_F(ImportTest, AFullDiskIsShownByItsTextAndLeavesTheFileAsItWas) {
  dir.WriteFile("target.txt", "Target\r\nline\r\n");
  dir.WriteFile("more.txt", "more\n");
  for (const FileOp failing : {FileOp::kWrite, FileOp::kRename}) {
    SCOPED_TRACE(static_cast<int>(failing));
    console.screens.clear();
    files.SetFaultHook([failing](FileOp op, const std::filesystem::path& path) {
      // The browser's own work file is written on.
      if (op == failing && path.filename() != scratch_names::kBrowserText)
        throw Failure(failures::kDiskFull, path, ENOSPC);
    });
    Import("more.txt");
    console.PushKey(' ');
    Browse("target.txt");
    files.SetFaultHook({});
    const std::size_t box = ImportReads("more.txt");
    EXPECT_EQ(Cells(RowBefore(box, 17), 10, 49), "║ " + Padded("Disk full : more.txt") + "║");
    EXPECT_EQ(Cells(RowBefore(box, 18), 10, 49),
              "║ " + Padded("Nothing was added; the file is as it was.") + "║");
    EXPECT_EQ(dir.ReadFile("target.txt"), "Target\r\nline\r\n");
    EXPECT_EQ(dir.Listing(), "more.txt target.txt");
  }
}

// The process is killed by the file size limit part-way through writing a large import:
// the next start finds the notes file whole as it was and nothing else left behind.
TEST_F(ImportTest, AKillPartWayThroughALargeImportLeavesTheNotesFileAsItWas) {
  const std::string notes = "2026 notes\r\nold line\r\n";
  dir.WriteFile("2026_LWK.NTS", notes);
  std::string large;
  for (int k = 0; k < 4000; ++k)
    large += "an imported line of some length, number " + std::to_string(k) + "\n";
  dir.WriteFile("large.txt", large);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    const rlim_t limit = notes.size() + large.size() / 2;
    const struct rlimit size = {limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &size);
    console.Type("large.txt");
    console.PushKey(keys::kEnter);
    console.PushKey(' ');
    std::string name = "2026_LWK.NTS";
    ImportText(session, name);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "wait status " << status;
  ASSERT_TRUE(TakeDataFolder(files).has_value());
  EXPECT_EQ(dir.ReadFile("2026_LWK.NTS"), notes);
  EXPECT_EQ(dir.Listing(), "2026_LWK.NTS large.txt");
}

}  // namespace
}  // namespace lw
