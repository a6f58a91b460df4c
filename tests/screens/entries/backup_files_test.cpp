// The backup: which files go to the folder of the drive letter, the line per file, the
// replacement of an old backup, and the refusals and failures that must not pass as done.
#include "screens/entries/backup_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "support/case_session.h"
#include "support/temp_directory.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

// Runs BackupFiles against two temporary folders, the working one and a target that
// LEDGERWICK_DRIVE_B names, and checks the files, their permission bits and the screen afterwards.
// Keys are queued before the backup starts, since it reads them from the test console while it
// runs. Failures come from a hook on file operations or from real folder permissions, the latter
// in a child process. ModeOf gives the permission bits of a file, or 0 when it cannot be examined,
// which matches none of the modes expected here.
mode_t ModeOf(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

class BackupFilesTest : public EntriesTest {
 protected:
  // Drive Q is cleared so that a value inherited from the environment cannot turn the unmapped
  // letter of the refusal test into a valid one.
  BackupFilesTest() {
    ::setenv("LEDGERWICK_DRIVE_B", target.Path().c_str(), 1);
    ::unsetenv("LEDGERWICK_DRIVE_Q");
  }
  // The environment belongs to the whole process, so the mapping is removed before the next test
  // can see it.
  ~BackupFilesTest() override { ::unsetenv("LEDGERWICK_DRIVE_B"); }

  void WriteWorking(const std::string& name, const std::string& bytes) {
    WriteBytes(dir / name, bytes);
  }

  // The backup's screen, rows 1 to `rows`, blanks at the end of each row trimmed.
  std::vector<std::string> Rows(int rows) const {
    std::vector<std::string> out;
    for (int row = 1; row <= rows; ++row) {
      const std::string text = console.Row(row);
      // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the row becomes an
      // empty string.
      out.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
    }
    return out;
  }

  // Queues a single key, which is enough for Esc or for a backup that succeeds; a run that ends in
  // a message needs a second key to leave it.
  void Run(Key key) {
    console.PushKey(key);
    BackupFiles(session);
  }

  TempDirectory target;
};

TEST_F(BackupFilesTest, CopiesEveryDataMacroAndNotesFileWhateverTheCaseWithALineForEach) {
  WriteWorking("2026LWK.DAT", std::string(116, 'e'));
  WriteWorking("2026cats.dat", "FOFood            ");
  WriteWorking("2026BUDG.DAT", std::string(98, 'b'));
  WriteWorking("PERSONAL.DAT", std::string(690, 's'));
  WriteWorking("standard.mcr", "RE\r\n-450\r\nrent\r\n");
  WriteWorking("Rent.MCR", "RE\r\n");
  WriteWorking("2026_LWK.NTS", "notes");
  WriteWorking("data.dat.txt", "not a data file");
  // A folder whose name matches the pattern must be neither copied nor counted.
  fs::create_directory(dir / "old.dat");

  Run('b');  // the letter in lower case names LEDGERWICK_DRIVE_B

  EXPECT_EQ(target.Listing(),
            "2026BUDG.DAT 2026LWK.DAT 2026_LWK.NTS 2026cats.dat PERSONAL.DAT Rent.MCR "
            "standard.mcr");
  for (const std::string name : {"2026BUDG.DAT", "2026LWK.DAT", "2026cats.dat", "PERSONAL.DAT",
                                 "Rent.MCR", "standard.mcr", "2026_LWK.NTS"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(target.ReadFile(name), files.ReadWhole(name));
    // A file with no earlier backup is created readable and writable by its owner alone.
    EXPECT_EQ(ModeOf(target / name), 0600u);
  }
  // Each of the three kinds has its own count, 4 + 2 + 1 for the seven files, and a kind's count
  // follows its last name.
  EXPECT_EQ(Rows(14),
            (std::vector<std::string>{"", "working...", "2026BUDG.DAT", "2026LWK.DAT",
                                      "2026cats.dat", "PERSONAL.DAT", "        4 file(s) copied",
                                      "Rent.MCR", "standard.mcr", "        2 file(s) copied",
                                      "2026_LWK.NTS", "        1 file(s) copied", "Done!", ""}));
  // Success ends in one pause of two seconds and asks for no key.
  EXPECT_EQ(console.PauseSeconds(), std::vector<int>{2});
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

TEST_F(BackupFilesTest, ReplacesTheOldBackupInItsSpellingAndModeAndLeavesOtherFiles) {
  WriteWorking("2026LWK.DAT", std::string(58, 'n'));
  target.WriteFile("2026lwk.dat", "old backup");
  // 0640 differs from the 0600 that a new copy gets, so the later check can tell a kept mode from
  // a fresh one.
  ASSERT_EQ(::chmod((target / "2026lwk.dat").c_str(), 0640), 0);
  target.WriteFile("1999LWK.DAT", "an older year");

  Run('B');

  // The old file is matched without regard to case; a second file spelled 2026LWK.DAT would show
  // here.
  EXPECT_EQ(target.Listing(), "1999LWK.DAT 2026lwk.dat");
  EXPECT_EQ(target.ReadFile("2026lwk.dat"), std::string(58, 'n'));
  EXPECT_EQ(ModeOf(target / "2026lwk.dat"), 0640u);
  EXPECT_EQ(target.ReadFile("1999LWK.DAT"), "an older year");
}

TEST_F(BackupFilesTest, WithoutMacroOrNotesFilesTheirCopiesFindNoneAndTheBackupIsDone) {
  WriteWorking("2026LWK.DAT", std::string(58, 'n'));
  Run('b');
  EXPECT_EQ(Rows(8), (std::vector<std::string>{
                         "", "working...", "2026LWK.DAT", "        1 file(s) copied",
                         "        0 file(s) copied", "        0 file(s) copied", "Done!", ""}));
  EXPECT_EQ(target.Listing(), "2026LWK.DAT");
}

TEST_F(BackupFilesTest, EscAtTheDriveQuestionCopiesNothing) {
  WriteWorking("2026LWK.DAT", std::string(58, 'n'));
  Run(keys::kEsc);
  EXPECT_EQ(target.Listing(), "");
  // The row is a full 80 columns: 3 + 1 + 15 + 41 + 15 + 1 + 4, the question being 41 characters
  // long.
  EXPECT_EQ(console.RowBefore(0, 15), "░░░║" + std::string(15, ' ') +
                                          "Target drive? (A, B, etc.) (ESC to abort)" +
                                          std::string(15, ' ') + "║░░░░");
  EXPECT_TRUE(console.PauseSeconds().empty());
}

struct RefusalCase {
  std::string what;
  Key key;
  std::string folder;  // LEDGERWICK_DRIVE_B, empty to leave it as the fixture sets it
  std::string message;
};

// Nothing is copied anywhere and the message says what is wrong; the copy screen never shows.
TEST_F(BackupFilesTest, RefusesALetterWithoutAFolderAndSaysWhy) {
  WriteWorking("2026LWK.DAT", std::string(58, 'n'));
  const std::vector<RefusalCase> cases = {
      {"unmapped letter", 'q', "", "LEDGERWICK_DRIVE_Q is not set to a backup folder"},
      {"missing folder", 'b', (target / "gone").string(),
       "The folder LEDGERWICK_DRIVE_B names does not exist"},
      {"the working folder", 'B', dir.string(),
       "LEDGERWICK_DRIVE_B names the working folder itself"},
      {"not a letter", '1', "", "A drive letter is A to Z"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The mapping changed here is put back at the end of the round, so that a row with an empty
    // folder starts from the fixture's target.
    if (!c.folder.empty()) ::setenv("LEDGERWICK_DRIVE_B", c.folder.c_str(), 1);
    CaseSession run(files);
    // The first key answers the drive question and Enter leaves the message; the count of two keys
    // read shows that the refusal waited for it.
    run.console.PushKeys({c.key, keys::kEnter});
    BackupFiles(run.session);
    ASSERT_EQ(run.console.KeysRead(), 2u);
    EXPECT_NE(run.console.RowBefore(1, 12).find(c.message), std::string::npos)
        << run.console.RowBefore(1, 12);
    EXPECT_EQ(target.Listing(), "");
    EXPECT_EQ(files.ReadWhole("2026LWK.DAT"), std::string(58, 'n'));
    ::setenv("LEDGERWICK_DRIVE_B", target.Path().c_str(), 1);
  }
}

// Only an unprivileged user is refused by a folder's bits, so the backup runs in a child
// that gives up root; its screen comes back on standard error.
TEST_F(BackupFilesTest, AReadOnlyTargetFolderFailsEachCopyAndSaysSo) {
  WriteWorking("2026LWK.DAT", std::string(58, 'n'));
  WriteWorking("standard.mcr", "RE\r\n");
  // The child may run as another user, so the sources are opened for reading to all and the
  // target's bits alone cause the refusal.
  for (const std::string name : {"2026LWK.DAT", "standard.mcr"})
    ASSERT_EQ(::chmod((dir / name).c_str(), 0644), 0);
  ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(target.Path().c_str(), 0555), 0);
  // The group is given up before the user, because after setuid the process no longer has the
  // right to change its group. A child that cannot give up root exits with 1 and fails the test.
  // std::_Exit skips destructors, so the child does none of the fixture's cleaning up. The two
  // failures fall in different kinds of file, yet the closing line adds them up to 2.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(1);
        console.PushKeys({'b', keys::kEnter});
        BackupFiles(session);
        std::fprintf(stderr, "%s", console.Dump().c_str());
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0),
      "working\\.\\.\\. *\n2026LWK\\.DAT  Error 75 Path/File access error *\n"
      " *0 file\\(s\\) copied *\nstandard\\.mcr  Error 75 Path/File access error *\n"
      " *0 file\\(s\\) copied *\n *0 file\\(s\\) copied *\n2 files were not copied *\n"
      "\\(press a key to continue\\)");
  EXPECT_EQ(target.Listing(), "");
}

// A copy that fails at any step before its rename leaves the old backup as it was and no
// scratch file behind, and the backup goes on with the next file.
TEST_F(BackupFilesTest, AFailedCopyLeavesTheOldBackupWholeAndTheRestIsCopied) {
  WriteWorking("2026LWK.DAT", std::string(58, 'n'));
  WriteWorking("standard.mcr", "RE\r\n");
  for (const FileOp failing : {FileOp::kCreate, FileOp::kWrite, FileOp::kFlush, FileOp::kRename}) {
    SCOPED_TRACE(static_cast<int>(failing));
    // Each round restores the starting state: the old backup is written again and the macro copied
    // in the round before is removed.
    target.WriteFile("2026LWK.DAT", "old backup");
    std::error_code ignored;
    fs::remove(target / "standard.mcr", ignored);
    bool failed = false;
    files.SetFaultHook([&](FileOp op, const fs::path& path) {
      // The flag lets the fault strike once, on the first file copied, so standard.mcr gets
      // through the same step. The folder test leaves operations elsewhere alone.
      if (op == failing && !failed && path.parent_path() == target.Path()) {
        failed = true;
        throw Failure(failures::kDiskFull, path, ENOSPC);
      }
    });
    CaseSession run(files);
    run.console.PushKeys({'b', keys::kEnter});
    BackupFiles(run.session);
    files.SetFaultHook({});
    EXPECT_EQ(target.Listing(), "2026LWK.DAT standard.mcr");
    EXPECT_EQ(target.ReadFile("2026LWK.DAT"), "old backup");
    EXPECT_EQ(target.ReadFile("standard.mcr"), "RE\r\n");
    // Row 3 is the first file's line. Its count of 0, standard.mcr and the counts 1 and 0 take
    // rows 4 to 7, which puts the summary on row 8.
    EXPECT_EQ(run.console.Text(3, 1, 34), "2026LWK.DAT  Error 61 Disk full   ");
    EXPECT_EQ(run.console.Text(8, 1, 22), "1 file was not copied ");
    EXPECT_EQ(run.console.PendingKeys(), 0u);
  }
}

TEST_F(BackupFilesTest, AFileThatVanishesDuringTheBackupIsCountedAsNotCopied) {
  WriteWorking("2026LWK.DAT", std::string(58, 'n'));
  WriteWorking("PERSONAL.DAT", std::string(690, 's'));
  // The hook deletes PERSONAL.DAT while 2026LWK.DAT is being created in the target. The name is
  // already due for copying, so it still gets a line, with error 53, and is left out of the count
  // of files copied.
  files.SetFaultHook([&](FileOp op, const fs::path& path) {
    if (op == FileOp::kCreate && path.parent_path() == target.Path()) {
      std::error_code ignored;
      fs::remove(dir / "PERSONAL.DAT", ignored);
    }
  });
  console.PushKeys({'b', keys::kEnter});
  BackupFiles(session);
  EXPECT_EQ(target.Listing(), "2026LWK.DAT");
  EXPECT_EQ(Rows(9),
            (std::vector<std::string>{
                "", "working...", "2026LWK.DAT", "PERSONAL.DAT  Error 53 File not found",
                "        1 file(s) copied", "        0 file(s) copied", "        0 file(s) copied",
                "1 file was not copied", "(press a key to continue)"}));
}

TEST_F(BackupFilesTest, TheWarningNamesTheNotesFilesAmongThoseCopied) {
  Run(keys::kEsc);
  for (const auto& [row, text] : std::vector<std::pair<int, std::string>>{
           {7, "Ready to copy all .DAT, .MCR and .NTS files to the target drive."},
           {9, "Any existing backup .DAT, .MCR and .NTS files on the target drive"}}) {
    const std::string shown = console.RowBefore(0, row);
    EXPECT_NE(shown.find(text), std::string::npos) << shown;
    // The right border has to stay in its place, so a text too long for the box would fail here.
    EXPECT_TRUE(shown.ends_with("║░░░░")) << shown;
  }
}

// A scratch copy a killed backup left in the backup folder goes at the next backup.
TEST_F(BackupFilesTest, AStaleScratchCopyInTheBackupFolderIsRemoved) {
  WriteWorking("2026LWK.DAT", std::string(58, 'n'));
  // The listing below must show the new copy alone, so the leftover may neither block the backup
  // nor outlive it.
  target.WriteFile("tempcopy.$$$", "left by a kill");
  Run('b');
  EXPECT_EQ(target.Listing(), "2026LWK.DAT");
}

}  // namespace
}  // namespace lw
