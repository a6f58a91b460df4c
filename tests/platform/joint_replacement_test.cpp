// Files replaced together: all old or all new, whatever a killed run left behind, once the
// next start has finished or undone the change.
#include "platform/joint_replacement.h"

#include <gtest/gtest.h>

#include "platform/temp_directory.h"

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

}  // namespace
}  // namespace lw
