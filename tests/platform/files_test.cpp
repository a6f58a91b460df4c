// The file layer on real files: record counts, names matched without regard to case,
// files created on open, scratch files, and the one-step replacement of a year file.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/failure.h"
#include "support/failure_of.h"
#include "support/temp_directory.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

// The mask drops the file type and keeps the permission bits with setuid, setgid and sticky. If
// stat fails, the test is marked failed and the result is 0.
unsigned ModeOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Each test gets a new folder of its own. dir must stay declared before files, because members are
// initialised in that order and files takes its path from dir.
class FilesTest : public ::testing::Test {
 protected:
  TempDirectory dir;
  FileSystem files{dir.Path()};
};

// With 58-byte records, 29 bytes are half a record and count as 0, 87 are one and a half and count
// as 2, and 145 are two and a half and also count as 2. 30 bytes are over half and count as 1.
TEST_F(FilesTest, RecordCountRoundsHalvesToEven) {
  struct Case {
    std::size_t length;
    int recordSize;
    int expected;
  };
  const std::vector<Case> cases = {
      {0, 58, 0},   {29, 58, 0},  {30, 58, 1},  {87, 58, 2}, {116, 58, 2},
      {145, 58, 2}, {174, 58, 3}, {203, 58, 4}, {27, 18, 2}, {45, 18, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + " bytes of " + std::to_string(c.recordSize));
    dir.WriteFile("2026lwk.dat", std::string(c.length, 'x'));
    EXPECT_EQ(files.CountRecords("2026LWK.DAT", c.recordSize), c.expected);
    EXPECT_EQ(files.Open("2026LWK.DAT", c.recordSize).Count(), c.expected);
  }
  // Counting a missing file gives 0 and, unlike Open, does not create it; the listing below would
  // show it.
  EXPECT_EQ(files.CountRecords("1999LWK.DAT", 58), 0);
  EXPECT_EQ(dir.Listing(), "2026lwk.dat");
}

TEST_F(FilesTest, ResolveIgnoresCasePreferringTheExactSpelling) {
  struct Case {
    std::vector<std::string> onDisk;
    std::string asked;
    std::string found;
  };
  const std::vector<Case> cases = {
      {{"2026lwk.dat"}, "2026LWK.DAT", "2026lwk.dat"},
      {{"2026lwk.dat"}, "2026lwk.dat", "2026lwk.dat"},
      {{"personal.dat", "PERSONAL.DAT"}, "PERSONAL.DAT", "PERSONAL.DAT"},
      {{"personal.dat", "PERSONAL.DAT"}, "personal.dat", "personal.dat"},
      {{"Personal.Dat"}, "PERSONAL.DAT", "Personal.Dat"},
      {{"other.dat"}, "New.Dat", "New.Dat"},
      {{}, "2026CATS.DAT", "2026CATS.DAT"},
  };
  // Each case has its own folder, since a file left by an earlier case could match the next name.
  // Where nothing on disk matches, the path keeps the spelling that was asked for.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    TempDirectory here;
    for (const std::string& name : c.onDisk) here.WriteFile(name, name);
    const FileSystem local(here.Path());
    EXPECT_EQ(local.Resolve(c.asked), here / c.found);
  }
  EXPECT_EQ(FailureOf([&] { files.Resolve(""); }), failures::kBadFileName);
}

TEST_F(FilesTest, OpenCreatesAMissingFileEmpty) {
  RecordFile file = files.Open("2026CATS.DAT", 18);
  EXPECT_EQ(file.Count(), 0);
  EXPECT_EQ(dir.Listing(), "2026CATS.DAT");
  EXPECT_EQ(dir.ReadFile("2026CATS.DAT"), "");
}

TEST_F(FilesTest, OpenUsesTheFileAsSpelledOnDisk) {
  dir.WriteFile("2026cats.dat", "FOFood            ");
  RecordFile file = files.Open("2026CATS.DAT", 18);
  // Records are numbered from 1, so with a size of 18 record 2 begins at byte offset 18, right
  // behind the one already there.
  file.Write(2, "GRGroceries       ");
  EXPECT_EQ(dir.Listing(), "2026cats.dat");
  EXPECT_EQ(dir.ReadFile("2026cats.dat"), "FOFood            GRGroceries       ");
}

TEST_F(FilesTest, RecordsByNumberWithZeroBytesPastTheEnd) {
  // These are 23 bytes: one whole record and five bytes of a second, which reads back with 13 zero
  // bytes after them. Record 3 lies wholly past the end and reads as zeros without a failure.
  dir.WriteFile("2026CATS.DAT", "FOFood            GRGro");
  RecordFile file = files.Open("2026CATS.DAT", 18);
  EXPECT_EQ(file.Read(1), "FOFood            ");
  EXPECT_EQ(file.Read(2), "GRGro" + std::string(13, '\0'));
  EXPECT_EQ(file.Read(3), std::string(18, '\0'));
  EXPECT_EQ(FailureOf([&] { file.Read(0); }), failures::kBadRecordNumber);
  EXPECT_EQ(FailureOf([&] { file.Write(0, std::string(18, ' ')); }), failures::kBadRecordNumber);
}

TEST_F(FilesTest, MissingFilesAndFoldersRaiseTheirFailures) {
  EXPECT_EQ(FailureOf([&] { files.ReadWhole("nothing.txt"); }), failures::kFileNotFound);
  // Open creates a missing file but not a missing folder, so this fails where the same name
  // without the folder would not.
  EXPECT_EQ(FailureOf([&] { files.Open("nofolder/2026LWK.DAT", 58); }), failures::kPathNotFound);
  // Removing a file that is not there counts as done: no failure is raised, and FailureOf gives 0.
  EXPECT_EQ(FailureOf([&] { files.Remove(dir / "nothing.txt"); }), 0);
}

TEST_F(FilesTest, CreateEmptyReplacesALeftover) {
  // Three old records against one new one: if the leftover were opened as it is, the count would
  // be 3 and the write would leave 116 old bytes behind the new record.
  dir.WriteFile("temp.$$$", std::string(58 * 3, 'L'));
  RecordFile scratch = files.CreateEmpty(dir / "temp.$$$", 58);
  EXPECT_EQ(scratch.Count(), 0);
  scratch.Write(1, std::string(58, 'N'));
  EXPECT_EQ(dir.ReadFile("temp.$$$"), std::string(58, 'N'));
}

TEST_F(FilesTest, ScratchFileIsRemovedOnDestructionUnlessReleased) {
  {
    // The inner braces end the life of the scratch object before the folder is listed again, so
    // the second listing shows what its destructor did.
    ScratchFile scratch(dir / "tempkeys.$$$");
    files.CreateEmpty(scratch.Path(), 18).Write(1, std::string(18, 'k'));
    EXPECT_EQ(dir.Listing(), "tempkeys.$$$");
  }
  EXPECT_EQ(dir.Listing(), "");
  {
    ScratchFile scratch(dir / "tempkeys.$$$");
    files.CreateEmpty(scratch.Path(), 18);
    scratch.Release();
  }
  EXPECT_EQ(dir.Listing(), "tempkeys.$$$");
}

TEST_F(FilesTest, ReplaceKeepsModeBitsAndOnDiskSpellingAndLeavesNoScratch) {
  // After a rename the name belongs to the scratch file, which would bring its own mode along
  // unless the old one is carried over. A usual umask of 022 would clear the group write bit of
  // 0664 and 0620, so these two show that the mode does not depend on it.
  for (unsigned mode : {0600u, 0640u, 0664u, 0620u, 0200u}) {
    SCOPED_TRACE(mode);
    dir.WriteFile("2026lwk.dat", std::string(58 * 2, 'o'));
    ASSERT_EQ(::chmod((dir / "2026lwk.dat").c_str(), mode), 0);
    {
      ScratchFile scratch(dir / "temp.$$$");
      files.CreateEmpty(scratch.Path(), 58).Write(1, std::string(58, 'n'));
      files.ReplaceWithScratch(scratch, "2026LWK.DAT");
    }
    EXPECT_EQ(dir.Listing(), "2026lwk.dat");
    EXPECT_EQ(dir.ReadFile("2026lwk.dat"), std::string(58, 'n'));
    EXPECT_EQ(ModeOf(dir / "2026lwk.dat"), mode);
  }
}

// With no file to match, there is no mode or spelling to keep, and the scratch file takes the name
// exactly as asked.
TEST_F(FilesTest, ReplaceOfAMissingTargetCreatesItAsSpelled) {
  {
    ScratchFile scratch(dir / "tempkeys.$$$");
    files.CreateEmpty(scratch.Path(), 18).Write(1, "FOFood            ");
    files.ReplaceWithScratch(scratch, "2026CATS.DAT");
  }
  EXPECT_EQ(dir.Listing(), "2026CATS.DAT");
  EXPECT_EQ(dir.ReadFile("2026CATS.DAT"), "FOFood            ");
}

// rename(2) asks for write permission on the folder, not on the file it replaces, so the system
// would let a write-protected year file be replaced. The refusal has to come from the file layer,
// and CheckWritable gives the same one before any scratch file is written.
TEST_F(FilesTest, TargetWithoutWriteBitsIsRefusedAndLeftAsItWas) {
  const std::string before = "old entries, byte for byte \x01\xff";
  for (unsigned mode : {0444u, 0400u, 0000u, 0555u}) {
    SCOPED_TRACE(mode);
    dir.WriteFile("2026lwk.dat", before);
    ASSERT_EQ(::chmod((dir / "2026lwk.dat").c_str(), mode), 0);
    {
      ScratchFile scratch(dir / "temp.$$$");
      files.CreateEmpty(scratch.Path(), 58).Write(1, std::string(58, 'n'));
      EXPECT_EQ(FailureOf([&] { files.ReplaceWithScratch(scratch, "2026LWK.DAT"); }),
                failures::kPathFileAccessError);
      EXPECT_EQ(FailureOf([&] { files.CheckWritable("2026LWK.DAT"); }),
                failures::kPathFileAccessError);
    }
    EXPECT_EQ(dir.Listing(), "2026lwk.dat");
    EXPECT_EQ(dir.ReadFile("2026lwk.dat"), before);
    EXPECT_EQ(ModeOf(dir / "2026lwk.dat"), mode);
    // The write bit comes back so that the next turn can write the file anew.
    ASSERT_EQ(::chmod((dir / "2026lwk.dat").c_str(), 0644), 0);
  }
}

TEST_F(FilesTest, FaultAnywhereBeforeTheRenameLeavesTheTargetUnchanged) {
  struct Case {
    FileOp op;
    int failure;
  };
  const std::vector<Case> cases = {
      {FileOp::kCreate, failures::kDiskFull},
      {FileOp::kWrite, failures::kDiskFull},
      {FileOp::kFlush, failures::kDeviceIoError},
      {FileOp::kRename, failures::kPathFileAccessError},
  };
  const std::string before(58 * 3, 'o');
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.op));
    dir.WriteFile("2026lwk.dat", before);
    // The hook throws at the one operation under test and lets the others pass, so each case stops
    // the same sequence at a different step.
    files.SetFaultHook([&](FileOp op, const fs::path&) {
      if (op == c.op) throw Failure(c.failure);
    });
    const int failure = FailureOf([&] {
      // The scratch object lives inside the lambda, so the thrown failure destroys it and its file
      // is gone before the folder is listed.
      ScratchFile scratch(dir / "temp.$$$");
      RecordFile out = files.CreateEmpty(scratch.Path(), 58);
      out.WriteRecords(1, std::string(58 * 2, 'n'));
      files.ReplaceWithScratch(scratch, "2026LWK.DAT");
    });
    // The hook refers to variables of this turn, so it must not stay set beyond it.
    files.SetFaultHook(nullptr);
    EXPECT_EQ(failure, c.failure);
    EXPECT_EQ(dir.Listing(), "2026lwk.dat");
    EXPECT_EQ(dir.ReadFile("2026lwk.dat"), before);
  }
}

// Both ways into a replacement, with the scratch file each leaves behind if it fails.
struct ReplaceCase {
  std::string name;
  std::function<void(const FileSystem&, const TempDirectory&)> replace;
  std::string scratchName;
};

// Both ways write two records of 'n' for the same target, so the tests can expect the same result
// whichever ran. They differ in who handles the scratch file: the first makes it here, the second
// only passes its name.
std::vector<ReplaceCase> ReplaceCases() {
  return {
      {"ReplaceWithScratch",
       [](const FileSystem& files, const TempDirectory& dir) {
         ScratchFile scratch(dir / "temp.$$$");
         files.CreateEmpty(scratch.Path(), 58).WriteRecords(1, std::string(58 * 2, 'n'));
         files.ReplaceWithScratch(scratch, "2026LWK.DAT");
       },
       "temp.$$$"},
      {"ReplaceContents",
       [](const FileSystem& files, const TempDirectory&) {
         files.ReplaceContents("2026LWK.DAT", "tempdel.$$$", std::string(58 * 2, 'n'));
       },
       "tempdel.$$$"},
  };
}

// A folder by the year file's name: rename(2) itself refuses to put a file over it.
TEST_F(FilesTest, ARenameTheFileSystemRefusesFailsAndLeavesTheTargetAndNoScratch) {
  for (const ReplaceCase& c : ReplaceCases()) {
    SCOPED_TRACE(c.name);
    TempDirectory here;
    const FileSystem local(here.Path());
    fs::create_directory(here / "2026lwk.dat");
    here.WriteFile("2026lwk.dat/inside.txt", "kept");
    // FailureOf gives only the number. Here the failure is caught whole, to check the system's
    // error and the path too, which carries the spelling on disk and not the one asked for.
    try {
      c.replace(local, here);
      ADD_FAILURE() << "the replacement went through";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.Number(), failures::kPathFileAccessError);
      EXPECT_EQ(failure.SystemError(), EISDIR);
      EXPECT_EQ(failure.Path(), here / "2026lwk.dat");
    }
    EXPECT_EQ(here.Listing(), "2026lwk.dat");
    EXPECT_TRUE(fs::is_directory(here / "2026lwk.dat"));
    EXPECT_EQ(here.ReadFile("2026lwk.dat/inside.txt"), "kept");
    EXPECT_FALSE(fs::exists(here / c.scratchName));
  }
}

// kFlushed comes only once a flush has succeeded: the scratch file is on disk before it
// takes the year file's name, and the folder's new entry after.
TEST_F(FilesTest, AReplacementFlushesTheScratchBeforeTheRenameAndTheFolderAfterIt) {
  for (const ReplaceCase& c : ReplaceCases()) {
    SCOPED_TRACE(c.name);
    dir.WriteFile("2026lwk.dat", std::string(58 * 3, 'o'));
    std::vector<std::pair<FileOp, fs::path>> seen;
    files.SetFaultHook([&](FileOp op, const fs::path& path) { seen.emplace_back(op, path); });
    c.replace(files, dir);
    files.SetFaultHook(nullptr);
    // Gives the position of the first matching event, or the number of events when there is none.
    const auto at = [&](FileOp op, const fs::path& path) {
      return std::find(seen.begin(), seen.end(), std::pair(op, path)) - seen.begin();
    };
    const auto none = static_cast<std::ptrdiff_t>(seen.size());
    const auto scratchFlushed = at(FileOp::kFlushed, dir / c.scratchName);
    const auto renamed = at(FileOp::kRename, dir / "2026lwk.dat");
    const auto folderFlushed = at(FileOp::kFlushed, dir.Path());
    // The three comparisons form a chain that also proves each event took place. A missing one
    // would have the position none, which is not less than anything here, so its own comparison
    // would fail.
    EXPECT_LT(scratchFlushed, renamed);
    EXPECT_LT(renamed, folderFlushed);
    EXPECT_LT(folderFlushed, none);
    EXPECT_EQ(dir.ReadFile("2026lwk.dat"), std::string(58 * 2, 'n'));
  }
}

TEST_F(FilesTest, CopyFileCopiesByteForByteThroughAScratch) {
  // All 256 byte values go through, so a copy that translated line ends or stopped at a zero or
  // end-of-file byte would show.
  std::string bytes;
  for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
  dir.WriteFile("2025CATS.DAT", bytes);
  dir.WriteFile("2026cats.dat", "old");
  // Both names are asked for in the other case: the source is found all the same, and the target
  // keeps its spelling on disk.
  files.CopyFile("2025cats.dat", "2026CATS.DAT");
  EXPECT_EQ(dir.Listing(), "2025CATS.DAT 2026cats.dat");
  EXPECT_EQ(dir.ReadFile("2026cats.dat"), bytes);
}

// Only an unprivileged user is refused a read-write open, so the check runs in a child
// that gives up root; the file opens for reading and a write fails with 75.
TEST_F(FilesTest, WriteToAFileOpenedReadOnlyFailsWith75) {
  dir.WriteFile("2026LWK.DAT", std::string(58, 'r'));
  ASSERT_EQ(::chmod((dir / "2026LWK.DAT").c_str(), 0444), 0);
  // The child's new user must be able to enter the folder to reach the file.
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
  // The group is given up before the user, because without root the group could no longer be
  // changed. The child exits with 1 if it cannot give up root and with 2 if the read goes wrong;
  // otherwise its status is the number of the write's failure, or 0 had the write gone through.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(1);
        RecordFile file = files.Open("2026LWK.DAT", 58);
        if (file.Read(1) != std::string(58, 'r')) std::_Exit(2);
        std::_Exit(FailureOf([&] { file.Write(1, std::string(58, 'w')); }));
      },
      ::testing::ExitedWithCode(failures::kPathFileAccessError), "");
  EXPECT_EQ(dir.ReadFile("2026LWK.DAT"), std::string(58, 'r'));
}

// A new file's writes, then one the size limit cuts short: the file goes back to exactly
// what the earlier writes left, whether they appended, left a gap or wrote over the start.
TEST_F(FilesTest, AWriteCutShortOnANewFileLeavesWhatTheEarlierWritesLeft) {
  // The record size is 1 in this test, so k is the place of a byte, counted from 1.
  struct Piece {
    int k;
    std::string bytes;
  };
  struct Case {
    const char* name;
    std::vector<Piece> earlier;
    rlim_t limit;
    std::string left;
  };
  // Each limit lies above what the earlier writes left but less than 20 bytes above it, so part of
  // the last write fits. After two appends the file holds 10 bytes and the limit is 15: five bytes
  // of 'z' can land and must be taken away again. The gap's text is given its length of 7, since a
  // plain literal would end at the first zero byte.
  const std::vector<Case> cases = {
      {"nothing before", {}, 10, ""},
      {"two appends", {{1, "aaaaa"}, {6, "bbbbb"}}, 15, "aaaaabbbbb"},
      {"a gap", {{1, "aa"}, {6, "bb"}}, 12, std::string("aa\0\0\0bb", 7)},
      {"over the start", {{1, "aaaaaaaa"}, {1, "cc"}}, 12, "ccaaaaaa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = dir / "out.$$$";
    // This runs in the child of EXPECT_EXIT, because the size limit and the ignored signal would
    // otherwise stay with the whole test program. SIGXFSZ has to be ignored: by default it kills
    // the process, and the write would never return its error.
    const auto writeCutShort = [&] {
      RecordFile file = files.CreateEmpty(path, 1);
      for (const Piece& piece : c.earlier) file.WriteRecords(piece.k, piece.bytes);
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit size{c.limit, c.limit};
      if (::setrlimit(RLIMIT_FSIZE, &size) != 0) std::_Exit(1);
      // One past the present length, so the last write appends.
      const int next = static_cast<int>(file.Length()) + 1;
      // The status is 0 when the write failed as it should and 2 when it went through. std::_Exit
      // runs no destructors, so the file must be back in its earlier state by the time the failure
      // is thrown.
      std::_Exit(FailureOf([&] { file.WriteRecords(next, std::string(20, 'z')); }) != 0 ? 0 : 2);
    };
    EXPECT_EXIT(writeCutShort(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(dir.ReadFile("out.$$$"), c.left);
  }
}

}  // namespace
}  // namespace lw
