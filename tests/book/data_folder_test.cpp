// What taking the data folder clears away before a run: the scratch files, and links at
// their names, that a killed run or someone else left in the scratch path.
#include "book/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "book/settings_file.h"
#include "platform/scratch_names.h"
#include "support/temp_directory.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderTest, RemovesLinksAtScratchNamesInTheScratchPathAndNotWhatTheyPointAt) {
  TempDirectory dir;
  TempDirectory elsewhere;
  SettingsRecord settings = CreateSettingsRecord('A');
  settings.scratchPath = FitText("scratch/", 30);
  dir.WriteFile(kSettingsFileName, EncodeSettings(settings));
  fs::create_directory(dir / "scratch");
  elsewhere.WriteFile("kept.txt", "someone else's file");
  ::chmod((elsewhere / "kept.txt").c_str(), 0644);
  // A link to a file, one to a name not there yet (a write through it would make that
  // file), and one to a folder.
  const fs::path targets[] = {elsewhere / "kept.txt", elsewhere / "missing.txt", elsewhere.Path()};
  std::size_t next = 0;
  for (const std::string_view name : scratch_names::kInScratchPath) {
    fs::create_symlink(targets[next++ % std::size(targets)], dir / "scratch" / name);
  }
  dir.WriteFile("scratch/mine.txt", "the user's own");

  const FileSystem files(dir.Path());
  ASSERT_TRUE(TakeDataFolder(files).has_value());

  std::vector<std::string> left;
  for (const auto& item : fs::directory_iterator(dir / "scratch")) {
    left.push_back(item.path().filename().string());
  }
  EXPECT_EQ(left, std::vector<std::string>{"mine.txt"});
  EXPECT_EQ(elsewhere.Listing(), "kept.txt");
  EXPECT_EQ(elsewhere.ReadFile("kept.txt"), "someone else's file");
  struct stat st {};
  ASSERT_EQ(::stat((elsewhere / "kept.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

}  // namespace
}  // namespace lw
