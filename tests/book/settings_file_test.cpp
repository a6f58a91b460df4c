// The settings file: bytes beyond the record kept, a cut file completed by creation values, a
// failed save that leaves the old file whole, and the values copied into the session.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "screens/main/sign_on.h"
#include "support/sign_on_fixture.h"
#include "ui/draw.h"

namespace lw {
namespace {

using SettingsFileTest = SignOnTest;

// Sign-on reads the settings, stamps the day's date as the date of last use and writes them back.
// The nine bytes past the record have to come through that rewrite unchanged, so the whole file is
// compared and not the record alone.
TEST_F(SettingsFileTest, SignOnOfALongerFileKeepsItsExtraBytes) {
  const SettingsRecord record = Settings(0, 1, "11-02-2026");
  const std::string tail = "odd tail!";
  WriteSettingsBytes(EncodeSettings(record) + tail);
  SignOn(session);
  SettingsRecord stamped = record;
  stamped.lastUseDate = "12-22-2026";
  EXPECT_EQ(SettingsBytes(), EncodeSettings(stamped) + tail);
}

// A record as a user's setup leaves it, every field unlike its creation value.
SettingsRecord UsersRecord() {
  SettingsRecord record = CreateSettingsRecord('E');
  record.userName = FitText("Zoe Smith", 28);
  record.scratchPath = FitText("/tmp/", 30);
  record.currencySymbol = '\x9C';
  record.colors = {2, 3, 4, 5, 6, 0, 9, 2, 10, 3, 11, 6, 13, 9, 1, 8};
  // The slot number fills one digit of the date, 07-00 to 07-09, which keeps each date at ten
  // characters.
  for (std::size_t slot = 0; slot < 10; ++slot) {
    record.reminders[slot] = {"07-0" + std::to_string(slot) + "-2026",
                              FitText("Reminder number " + std::to_string(slot), 40)};
  }
  record.reminderMode = 2;
  // An earlier month than the 12-22-2026 of the sign-on, so mode 2 shows the reminders and waits
  // for a key.
  record.lastUseDate = "11-02-2026";
  record.printLinesPerPage = 60;
  return record;
}

TEST_F(SettingsFileTest, CutFileKeepsItsBytesAndTheRestTakesCreationValues) {
  const SettingsRecord users = UsersRecord();
  const SettingsRecord created = CreateSettingsRecord('A');  // 'A' is the answer when asked
  // Puts back creation values from the first colour and the first reminder slot that the cut file
  // no longer holds whole. The reminder mode and the lines per page lie behind the reminders in
  // the record, so each cut that calls this loses both.
  const auto fromCreation = [&](SettingsRecord& r, std::size_t firstColor, std::size_t firstSlot) {
    for (std::size_t i = firstColor; i < 16; ++i) r.colors[i] = created.colors[i];
    for (std::size_t i = firstSlot; i < 10; ++i) r.reminders[i] = created.reminders[i];
    r.reminderMode = 0;
    r.printLinesPerPage = 0;
  };
  struct Case {
    // The date order is the byte at offset 95: a file of 95 bytes lacks it and the user is asked,
    // one of 96 has it. Two-byte colours follow, so 100 bytes keep colours 0 and 1.
    std::size_t size;
    bool asked;
    std::function<void(SettingsRecord&)> expect;  // changes the user's record to what is read
  };
  const std::vector<Case> cases = {
      {1, true,
       [&](SettingsRecord& r) {
         r = created;
         r.userName = "Z" + created.userName.substr(1);
       }},
      {95, true,
       [&](SettingsRecord& r) {
         r.dateOrder = 'A';
         fromCreation(r, 0, 0);
       }},
      {96, false, [&](SettingsRecord& r) { fromCreation(r, 0, 0); }},
      {100, false, [&](SettingsRecord& r) { fromCreation(r, 2, 0); }},
      // 500 is 12 characters into the text of slot 8, whose creation value is zero bytes.
      {500, false,
       [&](SettingsRecord& r) {
         // The colours end at byte 128 and a slot takes 50 bytes, a date of 10 and a text of 40.
         // 500 - 128 = 372 is seven whole slots and 22 bytes more: the date and 12 characters of
         // index 7.
         fromCreation(r, 16, 8);
         r.reminders[7].text = users.reminders[7].text.substr(0, 12) + std::string(28, '\0');
       }},
      {689, false, [](SettingsRecord&) {}},
  };
  const std::string question = RowWith(28, "select date format A or E");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    WriteSettingsBytes(EncodeSettings(users).substr(0, c.size));
    // Taken before the sign-on, as the console goes on counting from case to case and the row
    // checked below is the one shown at this sign-on's first key read.
    const std::size_t reads = console.KeysRead();
    // A small 'a' is stored as 'A', which is what the expected records hold.
    if (c.asked) console.PushKey('a');
    console.PushKey(' ');  // the reminders: mode 0 when cut, mode 2 in a new month otherwise
    SignOn(session);
    // A key still waiting would show that the question or the reminders did not come up.
    EXPECT_EQ(console.PendingKeys(), 0U);
    EXPECT_EQ(console.RowBefore(reads, 12) == question, c.asked);
    SettingsRecord expected = users;
    c.expect(expected);
    expected.lastUseDate = "12-22-2026";
    EXPECT_EQ(SettingsBytes(), EncodeSettings(expected));
    EXPECT_EQ(session.book.userName, expected.userName);
    EXPECT_EQ(session.book.dateOrder, expected.dateOrder);
    EXPECT_EQ(session.colors[ColorRole::kMainFg], expected.colors[4]);
    // Text left on the screen could otherwise still stand in row 12 at the next case's first read.
    console.ClearScreen();
  }
}

TEST_F(SettingsFileTest, FailedSaveLeavesTheOldFileWholeAndNoScratch) {
  const std::string before = EncodeSettings(Settings(0, 1, "11-02-2026")) + "tail";
  for (FileOp failing : {FileOp::kCreate, FileOp::kWrite, FileOp::kFlush, FileOp::kRename}) {
    SCOPED_TRACE(static_cast<int>(failing));
    WriteSettingsBytes(before);
    // Throws at the chosen kind of step whatever the path, so the four rounds break the save off
    // at four stages. With kRename the new bytes are already in the scratch file, which still has
    // to be gone afterwards.
    files.SetFaultHook([failing](FileOp op, const std::filesystem::path&) {
      if (op == failing) throw Failure(failures::kDiskFull);
    });
    SettingsRecord changed = Settings(77, 2, "12-22-2026");
    try {
      SaveSettings(session.book, changed);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.Number(), failures::kDiskFull);
    }
    files.SetFaultHook(nullptr);
    EXPECT_EQ(SettingsBytes(), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "personal.$$$"));
  }
}

// A rename needs write permission on the folder and not on the file it replaces, so a mode of 0444
// alone would not stop the save at that step. The refusal has to come from a look at the old
// file's own permissions.
TEST_F(SettingsFileTest, ReadOnlyFileIsRefusedAndUnchanged) {
  const std::string before = EncodeSettings(Settings(0, 1, "11-02-2026"));
  WriteSettingsBytes(before);
  ::chmod((dir / "PERSONAL.DAT").c_str(), 0444);
  try {
    SaveSettings(session.book, Settings(5, 1, "12-22-2026"));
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
    std::ofstream out(dir / "personal.dat", std::ios::binary);
    out << before;
  }
  SaveSettings(session.book, Settings(0, 1, "12-22-2026"));
  // The save replaces the file under the name it found on disk; a new PERSONAL.DAT beside it would
  // be a second settings file.
  EXPECT_EQ(std::filesystem::directory_iterator(dir)->path().filename(), "personal.dat");
  EXPECT_EQ(LoadSettings(session).lastUseDate, "12-22-2026");
}

// A number past its role's range (0-15, 0-7 for a background) reads as the role's
// default, so nothing draws a colour code the screen has no cell for.
TEST_F(SettingsFileTest, CopiedColoursOutOfRangeReadAsTheDefaults) {
  struct Case {
    std::int16_t stored;
    bool foregroundKept;
    bool backgroundKept;
  };
  // 7 and 8 stand on either side of the background limit, 15 and 16 of the foreground one, and the
  // last two are the ends of a 16-bit number.
  const std::vector<Case> cases = {
      {0, true, true},        {3, true, true},       {7, true, true},    {8, true, false},
      {15, true, false},      {16, false, false},    {-1, false, false}, {100, false, false},
      {-32768, false, false}, {32767, false, false},
  };
  ColorTable defaults;
  SetDefaultColors(defaults);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    SettingsRecord record = Settings(0, 1, "12-22-2026");
    record.colors.fill(c.stored);
    CopySettingsValues(session, record);
    for (std::size_t role = 0; role < 16; ++role) {
      // Roles 0 to 11 are pairs, the foreground even and the background odd; 12 to 15 are all
      // foregrounds. With 8 stored, role 5 takes its default and role 13 keeps 8.
      const bool background = role < 12 && role % 2 == 1;
      const bool kept = background ? c.backgroundKept : c.foregroundKept;
      EXPECT_EQ(session.colors.values[role], kept ? c.stored : defaults.values[role])
          << "role " << role;
    }
  }
}

TEST_F(SettingsFileTest, CopiedTextsTrimOnlyTheScratchPath) {
  struct Case {
    std::string stored;
    std::string scratchPath;
  };
  // Blanks go from both ends of the path while the one inside "my dir" stays. A field of blanks
  // and a field of zero bytes both come out as an empty path.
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
    EXPECT_EQ(session.book.scratchPath, c.scratchPath);
    EXPECT_EQ(session.book.userName, FitText("  Ann Smith", 28));
    EXPECT_EQ(session.book.currencySymbol, static_cast<char>(156));
    EXPECT_EQ(session.book.dateOrder, 'E');
    EXPECT_EQ(session.book.printLinesPerPage, 60);
  }
}

}  // namespace
}  // namespace lw
