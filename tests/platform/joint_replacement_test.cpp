// Files replaced together: all old or all new, whatever a killed run left behind, once the
// next start has finished or undone the change.
#include "platform/joint_replacement.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "platform/terminal_rescue.h"
#include "support/temp_directory.h"

namespace lw {
namespace {

class JointReplacementTest : public ::testing::Test {
 protected:
  JointReplacementTest() : files(dir.Path()) {
    dir.WriteFile("2026LWK.DAT", "old entries");
    dir.WriteFile("2026CATS.DAT", "old categories");
  }

  std::string Both() const {
    return dir.ReadFile("2026LWK.DAT") + " / " + dir.ReadFile("2026CATS.DAT");
  }

  TempDirectory dir;
  FileSystem files;
};

TEST_F(JointReplacementTest, PutsEveryFileInPlaceAndLeavesNothingElse) {
  ReplaceTogether(files, {{"2026lwk.dat", "recyear.$$$", "new entries"},
                          {"2026CATS.DAT", "reccats.$$$", "new categories"}});
  EXPECT_EQ(Both(), "new entries / new categories");
  // The year file keeps its spelling on disk.
  EXPECT_EQ(dir.Listing(), "2026CATS.DAT 2026LWK.DAT");
}

TEST_F(JointReplacementTest, TheStartFinishesWhatTheJournalCommitted) {
  // Killed after the journal and the first rename.
  dir.WriteFile("2026LWK.DAT", "new entries");
  dir.WriteFile("reccats.$$$", "new categories");
  dir.WriteFile(
      kJournalName,
      "Ledgerwick joint change\nrecyear.$$$\t2026LWK.DAT\nreccats.$$$\t2026CATS.DAT\nend\n");
  FinishInterruptedChange(files);
  EXPECT_EQ(Both(), "new entries / new categories");
  EXPECT_EQ(dir.Listing(), "2026CATS.DAT 2026LWK.DAT");
}

TEST_F(JointReplacementTest, TheStartUndoesWhatNoWholeJournalCommitted) {
  const std::string cutJournals[] = {
      "",
      "Ledgerwick joint change\nrecyear.$$$\t2026LWK.DAT\n",
      "something else\nrecyear.$$$\t2026LWK.DAT\nend\n",
  };
  for (const std::string& journal : cutJournals) {
    SCOPED_TRACE(journal);
    dir.WriteFile("recyear.$$$", "new entries");
    dir.WriteFile("reccats.$$$", "new categories");
    if (!journal.empty()) dir.WriteFile(kJournalName, journal);
    FinishInterruptedChange(files);
    EXPECT_EQ(Both(), "old entries / old categories");
    EXPECT_EQ(dir.Listing(), "2026CATS.DAT 2026LWK.DAT");
  }
}

TEST_F(JointReplacementTest, TheStartRemovesOnlyTheProgramsOwnScratchFiles) {
  for (const char* name : {"temp.$$$", "TEMPSORT.$$$", "tempins.$$$", "personal.$$$"}) {
    dir.WriteFile(name, "left by a kill");
  }
  dir.WriteFile("budget.$$$", "the user's own");
  FinishInterruptedChange(files);
  EXPECT_EQ(dir.Listing(), "2026CATS.DAT 2026LWK.DAT budget.$$$");
}

// A termination signal at any step of the change, the program's own handler running: before
// the journal is in place the next start finds both files old, after it both new.
TEST_F(JointReplacementTest, ASignalAtAnyStepLeavesWhatTheNextStartMakesAllOldOrAllNew) {
  const std::vector<FileReplacement> change = {{"2026LWK.DAT", "recyear.$$$", "new entries"},
                                               {"2026CATS.DAT", "reccats.$$$", "new categories"}};
  // The steps of an undisturbed change, and which of them puts the journal in place.
  std::vector<std::pair<FileOp, std::filesystem::path>> steps;
  {
    TempDirectory reference;
    reference.WriteFile("2026LWK.DAT", "old entries");
    reference.WriteFile("2026CATS.DAT", "old categories");
    FileSystem referenceFiles(reference.Path());
    referenceFiles.SetFaultHook(
        [&steps](FileOp op, const std::filesystem::path& path) { steps.emplace_back(op, path); });
    ReplaceTogether(referenceFiles, change);
  }
  std::size_t journalInPlace = 0;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    if (steps[k].first == FileOp::kRename && steps[k].second.filename() == kJournalName)
      journalInPlace = k + 1;
  }
  ASSERT_GT(journalInPlace, 0u);

  for (std::size_t signalAt = 1; signalAt <= steps.size(); ++signalAt) {
    SCOPED_TRACE("signal before step " + std::to_string(signalAt));
    dir.WriteFile("2026LWK.DAT", "old entries");
    dir.WriteFile("2026CATS.DAT", "old categories");
    const pid_t pid = ::fork();
    if (pid == 0) {
      ArmTerminalRescue();
      FileSystem childFiles(dir.Path());
      childFiles.SetFaultHook(
          [signalAt, step = std::size_t{0}](FileOp, const std::filesystem::path&) mutable {
            if (++step == signalAt) ::raise(SIGTERM);
          });
      try {
        ReplaceTogether(childFiles, change);
      } catch (...) {
      }
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM)
        << "wait status " << status;
    FinishInterruptedChange(files);
    EXPECT_EQ(Both(), signalAt > journalInPlace ? "new entries / new categories"
                                                : "old entries / old categories");
    EXPECT_EQ(dir.Listing(), "2026CATS.DAT 2026LWK.DAT");
  }
}

}  // namespace
}  // namespace lw
