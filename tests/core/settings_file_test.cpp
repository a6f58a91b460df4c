// The settings file: bytes beyond the record kept, short files read with zero bytes, a
// failed save that leaves the old file whole, and the values copied into the session.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/sign_on.h"
#include "core/sign_on_fixture.h"
#include "platform/failure.h"

namespace lw {
namespace {

using SettingsFileTest = SignOnTest;

// The sign-on rewrites the record with the day's date. The nine bytes after it belong to no field,
// so the expected file differs from the old one only in lastUseDate.
TEST_F(SettingsFileTest, SignOnOfALongerFileKeepsItsExtraBytes) {
  const SettingsRecord record = Settings(0, 1, "11-02-2026");
  const std::string tail = "odd tail!";
  WriteSettingsBytes(EncodeSettings(record) + tail);
  SignOn(session);
  SettingsRecord stamped = record;
  stamped.lastUseDate = "12-22-2026";
  EXPECT_EQ(SettingsBytes(), EncodeSettings(stamped) + tail);
}

TEST_F(SettingsFileTest, ShortFileReadsZeroBytesAndIsWrittenWhole) {
  // The cut at byte 101 comes long before the date at offset 630, so the stamp lands in the part
  // the file lacked.
  const std::string head = EncodeSettings(Settings(0, 1, "11-02-2026")).substr(0, 101);
  WriteSettingsBytes(head);
  console.PushKey(' ');  // reminder mode 0 from the zero bytes
  SignOn(session);
  // A whole record is 690 bytes: the 101 that were there, then 589 zero bytes, ten of which give
  // way to the date.
  std::string expected = head + std::string(690 - head.size(), '\0');
  expected.replace(630, 10, "12-22-2026");
  EXPECT_EQ(SettingsBytes(), expected);
  EXPECT_EQ(session.scratchPath, "");
  EXPECT_EQ(session.dateOrder, 'A');
  EXPECT_EQ(session.currencySymbol, '$');
  EXPECT_EQ(session.colors[ColorRole::kMainFg], 0);
}

// Each round breaks one step of the save. The old bytes must survive it, the tail included, and
// the scratch file must be gone even when it is the rename that fails.
TEST_F(SettingsFileTest, FailedSaveLeavesTheOldFileWholeAndNoScratch) {
  const std::string before = EncodeSettings(Settings(0, 1, "11-02-2026")) + "tail";
  for (FileOp failing : {FileOp::kCreate, FileOp::kWrite, FileOp::kFlush, FileOp::kRename}) {
    SCOPED_TRACE(static_cast<int>(failing));
    WriteSettingsBytes(before);
    files.SetFaultHook([failing](FileOp op, const std::filesystem::path&) {
      if (op == failing) throw Failure(failures::kDiskFull);
    });
    SettingsRecord changed = Settings(77, 2, "12-22-2026");
    try {
      SaveSettings(session, changed);
      // ADD_FAILURE records the miss without throwing, so the hook is still cleared and the file
      // still compared.
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.Number(), failures::kDiskFull);
    }
    files.SetFaultHook(nullptr);
    EXPECT_EQ(SettingsBytes(), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "personal.$$$"));
  }
}

// A rename over a file needs write permission on the directory, not on the file, so a save that
// ends in a rename has to refuse a read-only file itself.
TEST_F(SettingsFileTest, ReadOnlyFileIsRefusedAndUnchanged) {
  const std::string before = EncodeSettings(Settings(0, 1, "11-02-2026"));
  WriteSettingsBytes(before);
  ::chmod((dir / "PERSONAL.DAT").c_str(), 0444);
  try {
    SaveSettings(session, Settings(5, 1, "12-22-2026"));
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Number(), failures::kPathFileAccessError);
  }
  EXPECT_EQ(SettingsBytes(), before);
  EXPECT_FALSE(std::filesystem::exists(dir / "personal.$$$"));
}

TEST_F(SettingsFileTest, SaveFindsTheFileWhateverItsCase) {
  std::filesystem::remove(dir / "PERSONAL.DAT");
  const std::string before = EncodeSettings(Settings(0, 1, "11-02-2026"));
  {
    // The inner block closes the stream, which hands over the bytes before SaveSettings looks for
    // the file.
    std::ofstream out(dir / "personal.dat", std::ios::binary);
    out << before;
  }
  SaveSettings(session, Settings(0, 1, "12-22-2026"));
  // This reads the first entry the directory gives, so it relies on the settings file being alone
  // there.
  EXPECT_EQ(std::filesystem::directory_iterator(dir)->path().filename(), "personal.dat");
  EXPECT_EQ(LoadSettings(session).lastUseDate, "12-22-2026");
}

TEST_F(SettingsFileTest, CopiedColoursStayInRange) {
  struct Case {
    std::int16_t stored;
    int foreground;
    int background;
  };
  // A foreground is the low four bits of the stored number, a background the low three: 12 is
  // binary 1100 and gives 12 and 4, 16 gives 0 and 0, and -1, with every bit set, gives 15 and 7.
  const std::vector<Case> cases = {
      {3, 3, 3}, {7, 7, 7}, {12, 12, 4}, {15, 15, 7}, {16, 0, 0}, {-1, 15, 7}, {32767, 15, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    SettingsRecord record = Settings(0, 1, "12-22-2026");
    record.colors.fill(c.stored);
    CopySettingsValues(session, record);
    for (std::size_t role = 0; role < 16; ++role) {
      // Roles 0 to 11 alternate foreground and background; 12 to 15 are foregrounds, odd or even.
      const bool background = role < 12 && role % 2 == 1;
      EXPECT_EQ(session.colors.values[role], background ? c.background : c.foreground)
          << "role " << role;
    }
  }
}

TEST_F(SettingsFileTest, CopiedTextsTrimOnlyTheScratchPath) {
  struct Case {
    std::string stored;
    std::string scratchPath;
  };
  // Blanks and zero bytes go from the ends of the path, but a blank inside it, as in "my dir",
  // stays.
  const std::vector<Case> cases = {
      {FitText("  D:\\ ", 30), "D:\\"},   {FitText("/tmp/work/", 30), "/tmp/work/"},
      {std::string(30, ' '), ""},         {std::string(30, '\0'), ""},
      {FitText(" my dir", 30), "my dir"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    SettingsRecord record = Settings(0, 1, "12-22-2026");
    record.scratchPath = c.stored;
    record.userName = FitText("  Ann Smith", 28);
    record.currencySymbol = static_cast<char>(156);  // the pound sign of code page 437
    record.dateOrder = 'E';
    record.printLinesPerPage = 60;
    CopySettingsValues(session, record);
    EXPECT_EQ(session.scratchPath, c.scratchPath);
    // The name keeps both its leading blanks and its padding to 28 characters.
    EXPECT_EQ(session.userName, FitText("  Ann Smith", 28));
    EXPECT_EQ(session.currencySymbol, static_cast<char>(156));
    EXPECT_EQ(session.dateOrder, 'E');
    EXPECT_EQ(session.printLinesPerPage, 60);
  }
}

}  // namespace
}  // namespace lw
