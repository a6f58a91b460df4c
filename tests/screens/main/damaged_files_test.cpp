// Damaged year and category files through every screen that reads them: each screen shows
// what it can or stops on a failure that names the file, and a damaged file that the user
// did not ask to change stays byte for byte as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"
#include "screens/main/main_screen.h"
#include "screens/main/screen_table.h"
#include "support/main_screen_fixture.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

// `size` bytes of garbage, the same every run for a seed: NUL and bytes above 127 among them.
std::string GarbageBytes(std::size_t size, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(size, '\0');
  for (char& b : bytes) b = static_cast<char>(byte(generator));
  return bytes;
}

// What lies where a file should be, as the test left it and reads it back.
std::string Snapshot(const fs::path& path) {
  const fs::file_status status = fs::symlink_status(path);
  if (fs::is_symlink(status)) return "link to " + fs::read_symlink(path).string();
  if (fs::is_directory(status)) return "folder";
  if (!fs::exists(status)) return "nothing";
  std::string bytes;
  FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return "unreadable";
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, got);
  std::fclose(in);
  return "bytes " + bytes;
}

struct Damage {
  const char* name;
  // Puts the damage at the path given.
  std::function<void(const fs::path&)> make;
};

void WriteRaw(const fs::path& path, const std::string& bytes) {
  FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
}

// Whole records of a readable year, then `extra` bytes of a cut one.
std::string CutYear(std::size_t extra) {
  std::string bytes;
  for (int k = 1; k <= 5; ++k) bytes += EncodeEntry(NumberedEntry(k));
  return bytes + EncodeEntry(NumberedEntry(6)).substr(0, extra);
}

std::string CutCategories(std::size_t extra) {
  std::string bytes = EncodeCategory(MakeCategory("AA", "Groceries"));
  bytes += EncodeCategory(MakeCategory("BB", "Rent"));
  return bytes + EncodeCategory(MakeCategory("CC", "Cut")).substr(0, extra);
}

// A folder in the place of the file, or a link that points at itself, which no one, not
// even root, can open as a file.
const Damage kFolder{"a folder", [](const fs::path& p) { fs::create_directory(p); }};
const Damage kLinkLoop{"a link to itself",
                       [](const fs::path& p) { fs::create_symlink(p.filename(), p); }};

const std::vector<Damage>& YearDamages() {
  static const std::vector<Damage> damages = {
      {"cut after one byte", [](const fs::path& p) { WriteRaw(p, CutYear(1)); }},
      {"cut after 57 bytes", [](const fs::path& p) { WriteRaw(p, CutYear(57)); }},
      {"one random byte", [](const fs::path& p) { WriteRaw(p, GarbageBytes(1, 1)); }},
      {"random bytes", [](const fs::path& p) { WriteRaw(p, GarbageBytes(58 * 40 + 13, 2)); }},
      kFolder,
      kLinkLoop,
  };
  return damages;
}

const std::vector<Damage>& CategoryDamages() {
  static const std::vector<Damage> damages = {
      {"cut after one byte", [](const fs::path& p) { WriteRaw(p, CutCategories(1)); }},
      {"cut after 17 bytes", [](const fs::path& p) { WriteRaw(p, CutCategories(17)); }},
      {"random bytes", [](const fs::path& p) { WriteRaw(p, GarbageBytes(18 * 30 + 5, 3)); }},
      kFolder,
      kLinkLoop,
  };
  return damages;
}

const std::vector<Damage>& SettingsDamages() {
  static const std::vector<Damage> damages = {
      {"one random byte", [](const fs::path& p) { WriteRaw(p, GarbageBytes(1, 4)); }},
      {"100 random bytes", [](const fs::path& p) { WriteRaw(p, GarbageBytes(100, 5)); }},
      {"689 random bytes", [](const fs::path& p) { WriteRaw(p, GarbageBytes(689, 6)); }},
      {"2,000 random bytes", [](const fs::path& p) { WriteRaw(p, GarbageBytes(2000, 7)); }},
      kFolder,
      kLinkLoop,
  };
  return damages;
}

const std::vector<Damage>& NotesDamages() {
  static const std::vector<Damage> damages = {
      {"random bytes", [](const fs::path& p) { WriteRaw(p, GarbageBytes(5000, 8)); }},
      {"NUL bytes, a CR alone and a long line",
       [](const fs::path& p) {
         WriteRaw(p, std::string(300, '\0') + "a\rb\f\r\n" + std::string(5000, 'x') + "\xff\xfe");
       }},
  };
  return damages;
}

// A walk through screens that only read; none of it asks for a change.
struct Walk {
  const char* name;
  std::vector<Key> keys;
};

const std::vector<Walk>& ReadingWalks() {
  static const std::vector<Walk> walks = {
      {"main screen paging", {keys::kPgDn, keys::kEnd, keys::kPgUp, keys::kHome}},
      {"category register", {keys::kRight, keys::kEnter, keys::kEsc}},
      {"new entry left", {keys::kIns, keys::kEsc, keys::kEsc}},
      {"summary report",
       {keys::kF4, 'a', '1', keys::kEnter, '1', '2', keys::kEnter, 'n', 's', 'n', keys::kEsc}},
      {"export",
       {keys::kF4, 'a', '1', keys::kEnter, '1', '2', keys::kEnter, 'y', 'O', 'U', 'T', keys::kEnter,
        ' '}},
      {"note search", {keys::kF6, 'Z', 'Q', 'X', keys::kEnter}},
      {"setup left", {keys::kF10, keys::kEsc}},
      {"notes browsed", {keys::kF2, keys::kEsc}},
  };
  return walks;
}

class DamagedFilesTest : public MainScreenTest {
 protected:
  DamagedFilesTest() { InstallScreens(session); }

  // Runs the walk and the quit; a failure that ends the run must name its file.
  void RunWalk(const Walk& walk, const fs::path& damaged) {
    for (const Key key : walk.keys) console.PushKey(key);
    PushQuit();
    try {
      RunMainLoop(session);
      EXPECT_EQ(console.PendingKeys(), 0u) << console.LastScreen();
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.Path().filename(), damaged.filename())
          << "failure " << failure.Number() << " " << failure.Text() << " on " << failure.Path()
          << "\n"
          << console.LastScreen();
    }
  }

  void WriteGoodYear() { WriteNumberedEntries(5); }
  void WriteGoodCategories() {
    WriteCategories({MakeCategory("AA", "Groceries"), MakeCategory("BB", "Rent")});
  }
};

// The sort is asked for: it may reorder the whole records, and nothing else.
TEST_F(DamagedFilesTest, TheSortOfACutOrRandomYearKeepsEveryRecordAndTheCutTail) {
  const auto recordsAndTail = [](const std::string& bytes) {
    const std::size_t whole = bytes.size() / EntryRecord::kSize * EntryRecord::kSize;
    std::vector<std::string> records;
    for (std::size_t at = 0; at < whole; at += EntryRecord::kSize)
      records.push_back(bytes.substr(at, EntryRecord::kSize));
    std::sort(records.begin(), records.end());
    return std::make_pair(records, bytes.substr(whole));
  };
  WriteGoodCategories();
  for (const Damage& damage : YearDamages()) {
    const std::string_view name = damage.name;
    if (name == kFolder.name || name == kLinkLoop.name) continue;
    SCOPED_TRACE(damage.name);
    fs::remove(YearPath());
    damage.make(YearPath());
    const std::string before = files.ReadWhole("2026LWK.DAT");
    console.PushKey(keys::kF5);
    PushQuit();
    RunMainLoop(session);
    EXPECT_EQ(console.PendingKeys(), 0u);
    const std::string after = files.ReadWhole("2026LWK.DAT");
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(recordsAndTail(after), recordsAndTail(before));
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

// A damaged file and what the user does with it around.
struct Target {
  const char* file;
  const char* label;  // in the test's name
  const std::vector<Damage>& (*damages)();
  std::vector<std::size_t> walks;  // into ReadingWalks()
};

const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {
      {"2026LWK.DAT", "Year", YearDamages, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"2026CATS.DAT", "Categories", CategoryDamages, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"PERSONAL.DAT", "Settings", SettingsDamages, {0, 6}},
      {"2026_LWK.NTS", "Notes", NotesDamages, {7, 5}},
  };
  return targets;
}

struct DamagedWalk {
  std::size_t target;
  std::size_t damage;
  std::size_t walk;
};

std::vector<DamagedWalk> EveryDamagedWalk() {
  std::vector<DamagedWalk> all;
  for (std::size_t t = 0; t < Targets().size(); ++t) {
    for (std::size_t d = 0; d < Targets()[t].damages().size(); ++d) {
      for (const std::size_t w : Targets()[t].walks) all.push_back({t, d, w});
    }
  }
  return all;
}

class DamagedWalkTest : public DamagedFilesTest,
                        public ::testing::WithParamInterface<DamagedWalk> {};

TEST_P(DamagedWalkTest, LeavesTheDamagedFileAndTheOthersAsTheyWere) {
  const Target& target = Targets()[GetParam().target];
  const Damage& damage = target.damages()[GetParam().damage];
  const Walk& walk = ReadingWalks()[GetParam().walk];
  SCOPED_TRACE(std::string(target.file) + " " + damage.name + " / " + walk.name);
  WriteGoodYear();
  WriteGoodCategories();
  const fs::path damaged = dir / target.file;
  fs::remove(damaged);
  damage.make(damaged);
  std::vector<std::pair<fs::path, std::string>> before;
  for (const Target& each : Targets())
    before.emplace_back(dir / each.file, Snapshot(dir / each.file));
  RunWalk(walk, damaged);
  for (const auto& [path, snapshot] : before) {
    // A missing file the walk creates (the note file on its first browse) is no damage.
    if (snapshot != "nothing") {
      EXPECT_EQ(Snapshot(path), snapshot) << path;
    }
  }
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

// "cut after 57 bytes" as "CutAfter57Bytes": a test name holds only letters and digits.
std::string CamelCase(std::string_view words) {
  std::string name;
  bool wordStart = true;
  for (const char c : words) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStart = false;
  }
  return name;
}

std::string DamagedWalkName(const ::testing::TestParamInfo<DamagedWalk>& info) {
  const Target& target = Targets()[info.param.target];
  return std::string(target.label) + "_" + CamelCase(target.damages()[info.param.damage].name) +
         "_" + CamelCase(ReadingWalks()[info.param.walk].name);
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedWalkTest, ::testing::ValuesIn(EveryDamagedWalk()),
                         DamagedWalkName);

}  // namespace
}  // namespace lw
