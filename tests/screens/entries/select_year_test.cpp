// Stepping to another year, its bounds, and starting a new year with the open year's
// categories.
#include "screens/entries/select_year.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/keys.h"
#include "support/case_session.h"
#include "support/entries_fixture.h"

namespace lw {
namespace {

constexpr Key kEnter = keys::kEnter;
constexpr Key kUp = keys::kUp;
constexpr Key kDown = keys::kDown;

class SelectYearTest : public EntriesTest {
 protected:
  SelectYearTest() {
    WriteCategories({Category("FO", "Food"), Category("GR", "Groceries"), Category("RE", "Rent")});
  }

  static CategoryRecord Category(const std::string& code, const std::string& name) {
    CategoryRecord category;
    // A record holds two characters of code and sixteen of name, so both texts are brought to
    // those widths before they are encoded.
    category.code = FitText(code, 2);
    category.name = FitText(name, 16);
    return category;
  }

  void WriteYearCategories(int year, const std::string& bytes) {
    WriteBytes(dir / (std::to_string(year) + "CATS.DAT"), bytes);
  }

  std::string BytesOf(const std::string& name) const { return files.ReadWhole(name); }

  // The year text as it stood before key read number `read`.
  std::string YearShownBefore(std::size_t read) const {
    // The box starts in column 18 and its text in column 26. The 23 cells from column 25 are that
    // text with its four digits and one blank on either side, so a leftover digit next to the year
    // would show up in the comparison.
    return Cells(console.RowBefore(read, 13), 25, 23);
  }
};

TEST_F(SelectYearTest, ShowsTheYearInAnInformationBox) {
  // 2027 needs a category file here. Without one, Enter would bring up the question about new data
  // files, which waits for a third key that is not queued.
  WriteYearCategories(2027, EncodeCategory(Category("FO", "Food")));
  console.PushKeys({kUp, kEnter});
  SelectYear(session);

  EXPECT_EQ(Cells(console.RowBefore(0, 12), 18, 37), "╔═══════════════════════════════════╗");
  EXPECT_EQ(Cells(console.RowBefore(0, 13), 18, 37), "║       Look at year ->  2026       ║");
  EXPECT_EQ(Cells(console.RowBefore(0, 14), 18, 37), "║                                   ║");
  EXPECT_EQ(Cells(console.RowBefore(0, 15), 18, 37), "╚══════ (use arrows to select) ═════╝");
  EXPECT_EQ(YearShownBefore(1), " Look at year ->  2027 ");
  EXPECT_EQ(console.Fg(13, 30), session.Color(ColorRole::kInfoFg));
  EXPECT_EQ(console.Bg(13, 30), session.Color(ColorRole::kInfoBg));
  // No shadow: the cells right of and below the box are untouched.
  EXPECT_EQ(Cells(console.Row(16), 19, 37), std::string(37, ' '));
}

// One run of key presses. expectedBells counts the arrows turned down at a bound: from 9998 the
// first of three ups gives 9999 and the other two ring, so 2.
struct StepCase {
  std::string name;
  int clockYear;
  std::vector<Key> keys;
  int expectedYear;
  int expectedBells;
};

TEST_F(SelectYearTest, StepsWithTheArrowsWithinFourDigitYears) {
  const std::vector<StepCase> cases = {
      {"Enter at once keeps the open year", 2026, {kEnter}, 2026, 0},
      {"up and down", 2026, {kUp, kUp, kUp, kDown, kEnter}, 2028, 0},
      {"down into the past", 2026, {kDown, kDown, kEnter}, 2024, 0},
      {"Esc and other keys are ignored",
       2026,
       {keys::kEsc, kUp, 'q', keys::kF1, keys::kEsc, ' ', kEnter},
       2027,
       0},
      {"no year after 9999", 9998, {kUp, kUp, kUp, kEnter}, 9999, 2},
      {"no year before 1000", 1001, {kDown, kDown, kEnter}, 1000, 1},
      {"back from the top bound", 9999, {kUp, kDown, kEnter}, 9998, 1},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string digits = std::to_string(c.expectedYear);
    // With a category file in place for the target year, the closing Enter opens it without a
    // question and no answer key is needed.
    WriteYearCategories(c.expectedYear, EncodeCategory(Category("FO", "Food")));
    CaseSession run(files);
    ScreenRecorder& caseConsole = run.console;
    Session& caseSession = run.session;
    // Only the clock is set to the case's year, so the year first offered has to come from today's
    // date.
    caseConsole.SetToday({6, 1, c.clockYear});
    for (const Key key : c.keys) caseConsole.PushKey(key);

    SelectYear(caseSession);

    EXPECT_EQ(caseSession.book.year.Entries(), digits + "LWK.DAT");
    EXPECT_EQ(caseSession.book.year.Categories(), digits + "CATS.DAT");
    EXPECT_EQ(caseConsole.Bells(), c.expectedBells);
    // Had Esc left the selection early, the keys after it would still be queued.
    EXPECT_EQ(caseConsole.PendingKeys(), 0u);
    // Reads count from 0, so size() - 1 is the read of the closing Enter, and the row shows the
    // year that Enter accepted.
    EXPECT_EQ(Cells(caseConsole.RowBefore(c.keys.size() - 1, 13), 25, 23),
              " Look at year ->  " + digits + " ");
    // The data file is not examined, so it is not created either.
    EXPECT_FALSE(files.Exists(digits + "LWK.DAT"));
  }
}

TEST_F(SelectYearTest, YesCopiesTheOpenYearsCategoriesByteForByte) {
  // A partial trailing record shows that the copy is of bytes, not of records.
  const std::string categories = BytesOf("2026CATS.DAT") + "XYZ";
  WriteYearCategories(2026, categories);
  for (const Key answer : {Key{'y'}, Key{'Y'}}) {
    SCOPED_TRACE(std::string("answer ") + static_cast<char>(answer));
    // The yes of the first round creates this file. If it stayed, the second round would open 2027
    // without asking.
    std::filesystem::remove(dir / "2027CATS.DAT");
    CaseSession run(files);
    ScreenRecorder& caseConsole = run.console;
    Session& caseSession = run.session;
    caseConsole.PushKeys({kUp, kEnter, answer});

    SelectYear(caseSession);

    // Up and Enter are reads 0 and 1, so the screen before read 2 is the question waiting for its
    // answer.
    EXPECT_EQ(Cells(caseConsole.RowBefore(2, 13), 22, 28), "you have no records for 2027");
    EXPECT_EQ(Cells(caseConsole.RowBefore(2, 14), 22, 28), "create new data files? (y/n)");
    EXPECT_EQ(caseSession.book.year.Entries(), "2027LWK.DAT");
    EXPECT_EQ(caseSession.book.year.Categories(), "2027CATS.DAT");
    EXPECT_EQ(BytesOf("2027CATS.DAT"), categories);
    EXPECT_EQ(BytesOf("2026CATS.DAT"), categories);
    EXPECT_EQ(files.Length("2027LWK.DAT"), 0u);
    EXPECT_TRUE(ScratchFilesLeft().empty());
  }
}

// Of the answers tried, n and N go back to the open year, while the other keys also refuse but
// leave 2028 on offer.
struct RefuseCase {
  Key answer;
  int yearShownAfter;
};

// Notes before every key read whether 2028 has a category file on disk.
class WatchingConsole : public ScreenRecorder {
 public:
  explicit WatchingConsole(const FileSystem& files) : files_(files) {}
  // The check runs before the base class hands out the key, so each entry tells what was on disk
  // while the user was still deciding. One entry is added per read, which lets the test compare
  // the list with KeysRead().
  Key ReadKey() override {
    onDisk.push_back(files_.Exists("2028CATS.DAT"));
    return ScreenRecorder::ReadKey();
  }
  std::vector<bool> onDisk;

 private:
  const FileSystem& files_;
};

TEST_F(SelectYearTest, RefusingANewYearWritesNothingAndAsksAgain) {
  const std::string categories = BytesOf("2026CATS.DAT");
  const std::vector<RefuseCase> cases = {
      {'n', 2026}, {'N', 2026}, {'x', 2028}, {keys::kEsc, 2028}, {kEnter, 2028}};
  for (const RefuseCase& c : cases) {
    SCOPED_TRACE("answer key " + std::to_string(c.answer));
    std::filesystem::remove(dir / "2028CATS.DAT");
    // CaseSession brings its own console, so this session is put together by hand around the
    // watching one, with its year and colours set here.
    WatchingConsole caseConsole(files);
    Book watchedBook(files);
    Session watched(caseConsole, watchedBook);
    watched.book.year = YearFiles("2026");
    SetDefaultColors(watched.colors);
    // Refuse, look at the year offered again, then Enter; a refused 2028 is asked
    // once more and created, copying from the year open before the refusal.
    caseConsole.PushKeys({kUp, kUp, kEnter, c.answer, kEnter});
    if (c.yearShownAfter == 2028) caseConsole.PushKey('y');

    SelectYear(watched);

    // The answer is read 3, so the screen before read 4 is the first one after the refusal.
    EXPECT_EQ(Cells(caseConsole.RowBefore(4, 13), 25, 23),
              " Look at year ->  " + std::to_string(c.yearShownAfter) + " ");
    // The question's box is cleared before the year is shown again.
    EXPECT_EQ(Cells(caseConsole.RowBefore(4, 14), 19, 35), std::string(35, ' '));
    // Until the yes, nothing of the refused year is on disk.
    EXPECT_EQ(caseConsole.onDisk, std::vector<bool>(caseConsole.KeysRead(), false));
    const std::string digits = std::to_string(c.yearShownAfter);
    EXPECT_EQ(watched.book.year.Entries(), digits + "LWK.DAT");
    EXPECT_EQ(watched.book.year.Categories(), digits + "CATS.DAT");
    if (c.yearShownAfter == 2028) {
      EXPECT_EQ(Cells(caseConsole.RowBefore(5, 13), 22, 28), "you have no records for 2028");
      EXPECT_EQ(BytesOf("2028CATS.DAT"), categories);
    } else {
      EXPECT_FALSE(files.Exists("2028CATS.DAT"));
    }
    // This holds for the accepted 2028 too: a yes creates the category file but no data file.
    EXPECT_FALSE(files.Exists("2028LWK.DAT"));
    EXPECT_EQ(caseConsole.PendingKeys(), 0u);
  }
}

TEST_F(SelectYearTest, YesWithoutCategoriesToCopyStartsTheYearEmpty) {
  // With nothing to copy, a yes must still leave a category file for 2027, or the next visit would
  // ask again. The missing source must not be created along the way.
  std::filesystem::remove(dir / "2026CATS.DAT");
  console.PushKeys({kUp, kEnter, 'y'});
  SelectYear(session);
  EXPECT_EQ(session.book.year.Categories(), "2027CATS.DAT");
  EXPECT_TRUE(files.Exists("2027CATS.DAT"));
  EXPECT_EQ(files.Length("2027CATS.DAT"), 0u);
  EXPECT_FALSE(files.Exists("2026CATS.DAT"));
}

TEST_F(SelectYearTest, AFailedCopyShowsTheErrorAndStaysOnTheSelection) {
  const std::string categories = BytesOf("2026CATS.DAT");
  files.SetFaultHook([](FileOp op, const std::filesystem::path&) {
    if (op == FileOp::kWrite) throw Failure(failures::kDiskFull);
  });
  // The blank answers the error message at read 3. Down then goes from 2027 back to 2026, whose
  // category file exists, so the last Enter succeeds although every write still fails.
  console.PushKeys({kUp, kEnter, 'y', ' ', kDown, kEnter});

  SelectYear(session);

  EXPECT_NE(console.RowBefore(3, 12).find("Error  61 Disk full"), std::string::npos)
      << console.LastScreen();
  EXPECT_EQ(Cells(console.RowBefore(4, 13), 25, 23), " Look at year ->  2027 ");
  EXPECT_EQ(session.book.year.Entries(), "2026LWK.DAT");
  EXPECT_EQ(session.book.year.Categories(), "2026CATS.DAT");
  EXPECT_EQ(BytesOf("2026CATS.DAT"), categories);
  EXPECT_FALSE(files.Exists("2027CATS.DAT"));
  EXPECT_TRUE(ScratchFilesLeft().empty());
}

}  // namespace
}  // namespace lw
