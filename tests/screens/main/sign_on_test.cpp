// Start-up and sign-on: the first-start record, the passcode with its three strikes, the
// reminder decision, the reminder and title screens, the screen lock and the whole run.
#include "screens/main/sign_on.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "support/scoped_variable.h"
#include "support/sign_on_fixture.h"

namespace lw {
namespace {

// Scripts key presses into a virtual console, runs the sign-on or one of its screens against files
// in a test directory, and compares the rows, key counts, bells and record bytes that result. Keys
// are pushed before the call, which reads them as it runs; a script that runs out ends it with an
// exception. RowBefore(n, row) is the row as it stood before key n was read, counted from 0, so
// screens since cleared can still be checked. Console and files last through a whole test, so
// loops over cases reset what they share or compare differences.
std::string Shade(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "░";
  return out;
}

// Takes the glyph as a string because a box-drawing character is three bytes in UTF-8. The count
// is in screen cells: 59 of them make 177 bytes.
std::string Repeat(const std::string& glyph, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += glyph;
  return out;
}

// A dump of a screen that is blank but for one row.
std::string ScreenWithOneRow(int only, const std::string& text) {
  // The text is not padded, so it must fill the 80 columns itself. Rows count from 1.
  std::string screen;
  for (int row = 1; row <= 25; ++row) {
    screen += row == only ? text : std::string(80, ' ');
    screen += "\n";
  }
  return screen;
}

// The record of a first start answered `order` on 12-22-2026, byte by byte.
std::string FirstStartBytes(char order) {
  // Whatever is not set below stays zero and must be zero in the stored record too, such as byte
  // 93 and bytes 178 to 629.
  std::string bytes(690, '\0');
  bytes.replace(0, 28, "Your Name (run SETUP)       ");
  bytes.replace(33, 30, std::string(30, ' '));
  bytes.replace(63, 30, std::string(30, ' '));
  bytes[94] = '$';
  bytes[95] = order;
  const int colors[16] = {4, 7, 0, 7, 15, 1, 11, 1, 15, 5, 15, 4, 15, 12, 7, 14};
  // A colour takes two bytes, low byte first, and its high byte stays zero: i = 3 puts 7 at offset
  // 102 and leaves 103 alone. The sixteen colours end at 127, right before the first reminder.
  for (int i = 0; i < 16; ++i)
    bytes[static_cast<std::size_t>(96 + 2 * i)] = static_cast<char>(colors[i]);
  // The first reminder is a date of 10 characters and a text of 40, offsets 128 to 177. The slots
  // after it stay zero and show as blank rows.
  bytes.replace(128, 10, "00-00-0000");
  bytes.replace(138, 40, "your mom's birthday (for example)       ");
  bytes.replace(630, 10, "12-22-2026");
  bytes.replace(650, 40, std::string(40, ' '));
  return bytes;
}

TEST_F(SignOnTest, FirstStartAsksTheDateOrderIgnoringOtherKeysAndCreatesTheRecord) {
  // The first five keys are read and dropped, then 'e' is taken as E. With the key for the
  // reminder screen that makes seven reads.
  console.PushKeys({'x', '1', keys::kEnter, keys::kF1, 'd', 'e'});
  console.PushKey(' ');  // the reminder screen
  SignOn(session);

  EXPECT_EQ(console.RowBefore(0, 12), RowWith(28, "select date format A or E"));
  EXPECT_EQ(console.RowBefore(0, 14), RowWith(34, "A: MM-DD-YY"));
  EXPECT_EQ(console.RowBefore(0, 16), RowWith(34, "E: DD-MM-YY"));
  EXPECT_EQ(console.KeysRead(), 7U);
  EXPECT_EQ(SettingsBytes(), FirstStartBytes('E'));
  EXPECT_EQ(session.book.dateOrder, 'E');
  EXPECT_EQ(session.book.userName, "Your Name (run SETUP)       ");
  EXPECT_EQ(session.book.currencySymbol, '$');
  EXPECT_EQ(session.book.scratchPath, "");
  // No passcode was asked; the reminders came up, slot 1 filled and the rest blank.
  for (std::size_t read = 0; read < console.KeysRead(); ++read) {
    EXPECT_EQ(console.RowBefore(read, 12).find("passcode"), std::string::npos);
  }
  // find gives a byte offset, not a column, so the expected place is the byte length of what
  // stands to the left: nine shade glyphs and the frame at three bytes each plus three blanks, 33
  // in all.
  EXPECT_EQ(console.RowBefore(6, 6).find("00-00-0000 your mom's birthday (for example)"),
            std::string(Shade(9) + "║   ").size());
  // A slot shows its date, a blank and its text, 10 + 1 + 40 = 51 cells from column 14.
  EXPECT_EQ(Cells(console.RowBefore(6, 7), 14, 51), std::string(51, ' '));
  EXPECT_EQ(Cells(console.RowBefore(6, 15), 14, 51), std::string(51, ' '));
}

TEST_F(SignOnTest, FirstStartTakesEitherLetterInEitherCase) {
  struct Case {
    Key key;
    char order;
  };
  for (const Case& c : std::vector<Case>{{'a', 'A'}, {'A', 'A'}, {'e', 'E'}, {'E', 'E'}}) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.key)));
    // Without this the record saved by the case before would already hold an order, the question
    // would not come up, and the letter would merely close the reminder screen.
    std::filesystem::remove(dir / "PERSONAL.DAT");
    console.PushKeys({c.key, ' '});
    SignOn(session);
    EXPECT_EQ(SettingsBytes(), FirstStartBytes(c.order));
    EXPECT_EQ(session.book.dateOrder, c.order);
  }
}

TEST_F(SignOnTest, CutFileShowsTheDefaultColoursNotBlackOnBlack) {
  SettingsRecord record = Settings(0, 1, "12-01-2026");
  record.colors.fill(3);
  // The first 96 bytes end with the date order at offset 95, so that question is not asked, but
  // the colours from offset 96 on and the reminder mode are lost. The fill value 3 must therefore
  // show nowhere, and the reminders come up although mode 1 would have left them out.
  WriteSettingsBytes(EncodeSettings(record).substr(0, 96));
  // The first key closes the reminders, the second is kept for the title screen shown further
  // down.
  console.PushKeys({' ', ' '});
  SignOn(session);
  struct Case {
    int row;
    int column;
    int fg;
    int bg;
  };
  const std::vector<Case> reminders = {{6, 14, 15, 1}, {20, 30, 11, 1}};
  for (const Case& c : reminders) {
    SCOPED_TRACE("reminders, row " + std::to_string(c.row));
    EXPECT_EQ(console.Fg(c.row, c.column), c.fg);
    EXPECT_EQ(console.Bg(c.row, c.column), c.bg);
  }
  ShowTitleScreen(session);
  EXPECT_EQ(console.Fg(7, 30), 15);
  EXPECT_EQ(console.Bg(7, 30), 1);
}

// Each character becomes one key press, so a backspace can be written inside the typed text. The
// ending key is the one that leaves the field.
std::vector<Key> Answer(const std::string& typed, Key ending = keys::kEnter) {
  std::vector<Key> keys(typed.begin(), typed.end());
  keys.push_back(ending);
  return keys;
}

// Halves go to the even neighbour: 1.5 and 2.5 both count as 2, and 3.5 counts as 4, so passcode 3
// is met by neither 2.5 nor 3.5. That case also shows that the third try may still succeed.
TEST_F(SignOnTest, PasscodeAnswersAreRoundedHalvesToEven) {
  struct Case {
    std::int16_t passcode;
    std::vector<std::vector<Key>> answers;
    int wrong;
  };
  // Typing replaces the character under the cursor until Ins is pressed: 1, 2, Left, 3 gives 13,
  // while 1, 2, Home, Ins, 3 gives 312. In the last row Backspace is pressed with the cursor on
  // the 2 of 123, which removes the 1 and leaves 23.
  const std::vector<Case> cases = {
      {2, {Answer(""), Answer("2")}, 1},
      {2, {Answer("1.5")}, 0},
      {2, {Answer("2.5")}, 0},
      {3, {Answer("2.5"), Answer("3.5"), Answer("3")}, 2},
      {1234, {Answer("12345"), Answer("1234")}, 1},  // a fifth digit overwrites the fourth
      {1235, {Answer("12345")}, 0},
      {7, {Answer("8\b7")}, 0},
      {7, {Answer("\b\b7")}, 0},
      {42, {Answer("4x 2")}, 0},  // only digits, "." and "-" are taken
      {-5, {Answer("-5")}, 0},
      {9999, {Answer("9999")}, 0},
      {5, {Answer("5", keys::kEsc)}, 0},
      {5, {Answer("5", keys::kUp)}, 0},
      {5, {Answer("4", keys::kDown), Answer("5", keys::kF2)}, 1},
      // The editing keys act as in any numeric field, unseen.
      {13, {{'1', '2', keys::kLeft, '3', keys::kEnter}}, 0},
      {17, {{'1', '2', keys::kHome, keys::kRight, '7', keys::kEnter}}, 0},
      {312, {{'1', '2', keys::kHome, keys::kIns, '3', keys::kEnter}}, 0},
      {2, {{'1', '2', keys::kHome, keys::kDel, keys::kEnter}}, 0},
      {23,
       {{'1', '2', '3', keys::kHome, keys::kRight, keys::kIns, keys::kBackspace, keys::kEnter}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("passcode " + std::to_string(c.passcode) + ", answers " +
                 std::to_string(c.answers.size()));
    // Mode 1 leaves the reminders out, so the keys pushed are all meant for the passcode and the
    // number of reads must equal them.
    WriteSettings(Settings(c.passcode, 1, "12-01-2026"));
    const int bells = console.Bells();
    const std::size_t reads = console.KeysRead();
    std::size_t keysPushed = 0;
    for (const std::vector<Key>& answer : c.answers) {
      for (Key key : answer) console.PushKey(key);
      keysPushed += answer.size();
    }
    EXPECT_NO_THROW(SignOn(session));
    EXPECT_EQ(console.Bells() - bells, c.wrong);
    EXPECT_EQ(console.KeysRead() - reads, keysPushed);
    EXPECT_EQ(console.Text(14, 20, 28),
              c.wrong > 0 ? "Invalid passcode. Try again." : std::string(28, ' '));
    // The message in row 14 outlives the sign-on. Left there, it would fail the next case that
    // expects 28 blanks.
    console.ClearScreen();
  }
}

TEST_F(SignOnTest, TypedDigitsNeverReachTheScreen) {
  struct Case {
    std::string name;
    std::vector<Key> wrongAnswer;
    bool afterLock;  // the prompt is then typed over "any key...", whose tail the field blanks
  };
  const std::vector<Case> cases = {
      {"digits", Answer("9876"), false},
      {"editing keys",
       {'9', '8', keys::kHome, keys::kIns, '7', keys::kEnd, keys::kDel, '6', keys::kLeft,
        keys::kBackspace, keys::kEnter},
       true},
  };
  // The prompt takes columns 26 to 40 and the lock's text columns 35 to 44, so the row matches
  // only if the four cells from 41 to 44 were blanked.
  const std::string prompt = RowWith(26, "passcode please");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSettings(Settings(1234, 1, "12-01-2026"));
    console.ClearScreen();
    if (c.afterLock) console.Print(12, 35, "any key...");
    const std::size_t reads = console.KeysRead();
    const int bells = console.Bells();
    for (Key key : c.wrongAnswer) console.PushKey(key);
    PushAnswer("1234");
    SignOn(session);
    EXPECT_EQ(console.Bells() - bells, 1);
    for (std::size_t read = reads; read < console.KeysRead(); ++read) {
      SCOPED_TRACE("read " + std::to_string(read));
      EXPECT_EQ(console.RowBefore(read, 12), prompt);
    }
    EXPECT_EQ(console.Row(12), prompt);
    // The wrong answers use the digits 6 to 9 and the right one 1 to 4, so one of these on the
    // screen would give away a wrong answer.
    EXPECT_EQ(console.Dump().find_first_of("6789"), std::string::npos) << console.Dump();
    // The answer was taken in black on black, which stays the current colours.
    EXPECT_EQ(console.Foreground(), 0);
    EXPECT_EQ(console.Background(), 0);
  }
}

TEST_F(SignOnTest, ThreeStrikesEndTheProgramAfterStampingTheUse) {
  const SettingsRecord before = Settings(5, 1, "11-30-2026");
  WriteSettings(before);
  // Three wrong answers of different kinds: another digit, nothing at all, and 55, which merely
  // begins with the right digit.
  PushAnswer("1");
  PushAnswer("");
  PushAnswer("55");
  // The exception is caught by hand because its status has to be looked at afterwards.
  std::optional<int> status;
  try {
    SignOn(session);
  } catch (const ProgramEnd& end) {
    status = end.status;
  }
  ASSERT_TRUE(status.has_value());
  EXPECT_NE(*status, 0);
  EXPECT_EQ(console.Bells(), 3);
  // There is one pause, of three seconds, with the message alone on the screen; the screen is
  // blank again by the time the program ends. The check has to stop the test on failure, as the
  // next one reads the first paused screen.
  ASSERT_EQ(console.pausedSeconds, std::vector<int>{3});
  EXPECT_EQ(console.pausedScreens[0],
            ScreenWithOneRow(12, RowWith(20, " Sorry. (Three strikes and 'yer OUT!) ")));
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(console.Row(row), std::string(80, ' '));
  // A failed sign-on counts as a use as well: the date is today's, and the rest of the record must
  // be unchanged.
  SettingsRecord stamped = before;
  stamped.lastUseDate = "12-22-2026";
  EXPECT_EQ(SettingsBytes(), EncodeSettings(stamped));
}

TEST_F(SignOnTest, EveryEndOfTheSignOnLeavesNoSettingsFileOrAWholeOne) {
  // A file cut inside the reserved field after its passcode; the rest comes from creation.
  const std::string cut = EncodeSettings(Settings(5, 1, "12-01-2026")).substr(0, 40);
  // What the cut file becomes once the date order is answered: the passcode is kept, the lost mode
  // becomes 0 and the use is stamped. The case that ends at the passcode shows that this is saved
  // before the passcode is asked.
  const std::string completed = EncodeSettings(Settings(5, 0, "12-22-2026"));
  const auto signOn = [](Session& s) { SignOn(s); };
  struct Case {
    std::string name;
    std::string stored;  // empty: no settings file
    std::vector<Key> keys;
    std::optional<FileOp> failing;
    std::function<void(Session&)> run;
    std::optional<std::string> left;  // none: no settings file
  };
  const std::vector<Case> cases = {
      {"script ends at the date order", "", {}, {}, signOn, {}},
      {"whole run ends at the date order", "", {}, {}, RunProgram, {}},
      {"lock ends at the date order", "", {'k'}, {}, LockScreen, {}},
      {"disk full at the first save", "", {'a'}, FileOp::kWrite, signOn, {}},
      {"flush fails at the first save", "", {'a'}, FileOp::kFlush, signOn, {}},
      {"rename fails at the first save", "", {'a'}, FileOp::kRename, signOn, {}},
      {"cut file, script ends at the date order", cut, {}, {}, signOn, cut},
      {"cut file, script ends at the passcode", cut, {'a'}, {}, signOn, completed},
      {"cut file, three strikes",
       cut,
       {'a', '1', keys::kEnter, '2', keys::kEnter, '3', keys::kEnter},
       {},
       signOn,
       completed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dir / "PERSONAL.DAT");
    if (!c.stored.empty()) WriteSettingsBytes(c.stored);
    for (Key key : c.keys) console.PushKey(key);
    files.SetFaultHook([&c](FileOp op, const std::filesystem::path&) {
      // An empty optional equals no operation, so cases without a fault let the file steps
      // through. The hook refers to c, hence it is taken off before the next case.
      if (op == c.failing) throw Failure(failures::kDiskFull);
    });
    EXPECT_ANY_THROW(c.run(session));
    files.SetFaultHook(nullptr);
    // No key left over means that the run got as far as the case intends and did not fail earlier.
    EXPECT_EQ(console.PendingKeys(), 0U);
    if (c.left) {
      EXPECT_EQ(SettingsBytes(), *c.left);
    } else {
      EXPECT_FALSE(files.Exists("PERSONAL.DAT"));
    }
    // A save that failed while writing, flushing or renaming must not leave its half-done work
    // behind either.
    EXPECT_FALSE(std::filesystem::exists(dir / "personal.$$$"));
  }
}

// A first start answered A in a child process that kills itself just before its
// `killAt`-th file step (0: never); the child never returns into the test program. Gives
// the wait status.
int FirstStartInChild(const std::filesystem::path& dir, int killAt) {
  // A process of its own is needed because SIGKILL cannot be caught: no destructor or handler
  // runs, and the directory stays as the steps before it left it.
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The child builds its own objects on the parent's directory, so its outcome reaches the
    // parent only through the files and the wait status.
    VirtualConsole console;
    console.SetToday({12, 22, 2026});
    FileSystem files(dir);
    Book book(files);
    Session session(console, book);
    SetDefaultColors(session.colors);
    console.PushKeys({'a', ' '});
    int steps = 0;
    // The hook runs ahead of the step and counts from 1: killAt 3 lets two steps through and kills
    // the child before the third.
    files.SetFaultHook([&steps, killAt](FileOp, const std::filesystem::path&) {
      if (++steps == killAt) ::raise(SIGKILL);
    });
    SignOn(session);  // a failure aborts the child, which the wait status shows
    ::_exit(0);
  }
  int status = 0;
  EXPECT_EQ(::waitpid(pid, &status, 0), pid);
  return status;
}

TEST_F(SignOnTest, FirstStartKilledAtAnyFileStepLeavesNoSettingsFileOrAWholeOne) {
  // A bound for a start that never completes. Otherwise the loop ends at the first child that
  // outlives its steps: if a start took 6 file steps, children 1 to 6 would be killed and child 7
  // would exit by itself.
  constexpr int kMostSteps = 50;
  int killAt = 1;
  for (; killAt <= kMostSteps; ++killAt) {
    SCOPED_TRACE("killed at step " + std::to_string(killAt));
    // Only the settings file is removed. Anything else a killed child left in the directory is
    // still there for the next one, which has to cope with it.
    std::filesystem::remove(dir / "PERSONAL.DAT");
    const int status = FirstStartInChild(dir, killAt);
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0);
      EXPECT_EQ(SettingsBytes(), FirstStartBytes('A'));
      break;
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "wait status " << status;
    // A kill may come before or after the new file is in place, so both outcomes are allowed, but
    // a file that is there must be complete.
    if (files.Exists("PERSONAL.DAT")) {
      EXPECT_EQ(SettingsBytes(), FirstStartBytes('A'));
    }
  }
  // If no child exited by itself, killAt has run on to 51. If the very first one did, there was no
  // file step to be killed at.
  EXPECT_LE(killAt, kMostSteps) << "the first start never completed";
  EXPECT_GT(killAt, 1) << "the first start wrote nothing";
}

TEST_F(SignOnTest, RemindersFollowTheModeAndThePreviousUse) {
  struct Case {
    std::int16_t mode;
    std::string previousUse;
    CivilDate today;
    std::vector<std::string> answers;  // for passcode 7
    bool shown;
  };
  const std::string never(10, '\0');
  // Mode 0 shows the reminders and mode 1 does not. Mode 2 compares months only: from 11-30 to
  // 12-01 they are shown, but from 03-05-2025 to 03-01-2026 they are not, as the year plays no
  // part. Ten zero bytes as the previous use match no month, so the reminders are shown.
  const std::vector<Case> cases = {
      {0, "12-22-2026", {12, 22, 2026}, {}, true},
      {1, "01-15-2020", {12, 22, 2026}, {}, false},
      {2, "11-30-2026", {12, 1, 2026}, {}, true},
      {2, "12-22-2026", {12, 22, 2026}, {}, false},
      {2, "03-05-2025", {3, 1, 2026}, {}, false},
      {2, "11-15-2026", {12, 22, 2026}, {"1", "7"}, true},
      {2, "12-02-2026", {12, 22, 2026}, {"1", "7"}, false},
      {5, "11-15-2026", {12, 22, 2026}, {}, true},
      {2, never, {12, 22, 2026}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + ", previous " + c.previousUse);
    console.SetToday(c.today);
    WriteSettings(Settings(c.answers.empty() ? 0 : 7, c.mode, c.previousUse));
    // The file is stamped with today's date before the passcode is asked, yet a previous use of
    // 11-15 still brings up the reminders after a wrong try. The decision must therefore rest on
    // the date read before the stamp.
    for (const std::string& answer : c.answers) PushAnswer(answer);
    if (c.shown) console.PushKey(' ');
    const std::size_t reads = console.KeysRead();
    EXPECT_NO_THROW(SignOn(session));
    EXPECT_EQ(console.PendingKeys(), 0U);
    if (c.shown) {
      EXPECT_NE(console.RowBefore(console.KeysRead() - 1, 4).find(" Don't Forget... "),
                std::string::npos);
    } else {
      // Each answer is one digit and Enter, two reads; one more would mean that the reminder
      // screen had waited for a key.
      EXPECT_EQ(console.KeysRead() - reads, 2 * c.answers.size());
    }
    console.ClearScreen();
  }
}

TEST_F(SignOnTest, ReminderScreenListsEverySlotAndTodayInTheChosenOrder) {
  SettingsRecord record = Settings(0, 0, "12-01-2026");
  record.dateOrder = 'E';
  // Index 2 is the third slot and lands in row 6 + 2 = 8. Its date appears as stored, 07-04-2026,
  // even with order E; only today's date is turned round, to 22-12-2026.
  record.reminders[2].date = "07-04-2026";
  record.reminders[2].text = FitText("Fireworks", 40);
  WriteSettings(record);
  session.book.editorFromCommandLine = false;
  session.book.editorCommand = "EDIT";
  console.PushKey(' ');
  SignOn(session);
  const std::string left = Shade(9);
  const std::string right = Shade(12);
  // The widths add up to the full row: 9 of shade, the frame, 57 inside, the frame and 12 of shade
  // make 80.
  auto inBox = [&](const std::string& inside) { return left + "║" + inside + "║" + right; };
  EXPECT_EQ(console.RowBefore(0, 2), Shade(80));
  EXPECT_EQ(console.RowBefore(0, 4), left + "╔══ Don't Forget... " + Repeat("═", 38) + "╗" + right);
  EXPECT_EQ(console.RowBefore(0, 6),
            inBox("   00-00-0000 your mom's birthday (for example)" + std::string(10, ' ')));
  EXPECT_EQ(console.RowBefore(0, 7), inBox(std::string(57, ' ')));
  EXPECT_EQ(console.RowBefore(0, 8), inBox("   07-04-2026 Fireworks" + std::string(34, ' ')));
  EXPECT_EQ(console.RowBefore(0, 15), inBox(std::string(57, ' ')));
  EXPECT_EQ(console.RowBefore(0, 17),
            left + "╚══ Today is: 22-12-2026 " + Repeat("═", 33) + "╝" + right);
  EXPECT_EQ(console.RowBefore(0, 18), left + std::string(59, ' ') + right);
  EXPECT_EQ(console.RowBefore(0, 19),
            left + "    No editor specified on command line. Will try: EDIT    " + right);
  EXPECT_EQ(console.RowBefore(0, 20), left + std::string(12, ' ') +
                                          "Press F10 at main screen to run SETUP" +
                                          std::string(10, ' ') + right);
  EXPECT_EQ(console.RowBefore(0, 21), left + std::string(13, ' ') +
                                          "Press any key to clear this screen" +
                                          std::string(12, ' ') + right);
  EXPECT_NE(console.RowBefore(0, 25).find("Today is: 22-12-2026"), std::string::npos);
  struct Case {
    int row;
    int column;
    int fg;
    int bg;
  };
  const std::vector<Case> colours = {
      {2, 2, 15, 1}, {6, 14, 15, 1}, {19, 20, 11, 1}, {4, 15, 15, 1}};
  for (const Case& c : colours) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(c.column));
    EXPECT_EQ(console.Fg(c.row, c.column), c.fg);
    EXPECT_EQ(console.Bg(c.row, c.column), c.bg);
  }
}

TEST_F(SignOnTest, EditorComesFromTheCommandLineOrTheEnvironment) {
  struct Case {
    std::string commandLine;
    const char* visual;
    const char* editor;
    std::string expected;
    bool fromCommandLine;
  };
  // The command line wins, then VISUAL, then EDITOR, and EDIT is used when none of them gives a
  // name. An empty VISUAL is passed over, so EDITOR still counts.
  const std::vector<Case> cases = {
      {"vi -n", "code -w", "nano", "vi -n", true},
      {"", "code -w", "nano", "code -w", false},
      {"", "", "nano", "nano", false},
      {"", nullptr, "nano", "nano", false},
      {"", nullptr, nullptr, "EDIT", false},
  };
  WriteSettings(Settings(0, 0, "12-01-2026"));
  // The names of the year's files follow today's date, here 1999.
  console.SetToday({3, 4, 1999});
  for (const Case& c : cases) {
    SCOPED_TRACE("command line '" + c.commandLine + "'");
    const ScopedVariable visual("VISUAL", c.visual);
    const ScopedVariable editor("EDITOR", c.editor);
    StartSession(session, c.commandLine);
    EXPECT_EQ(session.book.year.Entries(), "1999LWK.DAT");
    EXPECT_EQ(session.book.year.Categories(), "1999CATS.DAT");
    EXPECT_EQ(session.book.editorCommand, c.expected);
    EXPECT_EQ(session.book.editorFromCommandLine, c.fromCommandLine);
    console.PushKey(' ');
    ShowReminders(session);
    const std::string line = "No editor specified on command line. Will try: " + c.expected;
    EXPECT_EQ(Cells(console.Row(19), 10, 59).find(line) != std::string::npos, !c.fromCommandLine)
        << console.Row(19);
    // With an editor from the command line the notice is left out, but its row in the box is still
    // cleared.
    if (c.fromCommandLine) {
      EXPECT_EQ(Cells(console.Row(19), 10, 59), std::string(59, ' '));
    }
  }
}

// A long editor from the environment is cut where the notice box ends, never drawn over
// the shade beside it.
TEST_F(SignOnTest, TheNoticeOfALongEditorIsCutToItsBox) {
  WriteSettings(Settings(0, 0, "12-01-2026"));
  const std::string notice = "No editor specified on command line. Will try: ";
  struct Case {
    std::string editor;
    std::string row;  // columns 10 to 68
  };
  // The notice is 47 characters and the box 59, which leaves 12 for the editor: sensible-editor is
  // cut to sensible-edi. Cutting "emacsclient -t" leaves a closing blank that does not count for
  // the centring, so its row equals that of plain emacsclient.
  const std::vector<Case> cases = {
      {"vi", std::string(6, ' ') + notice + "vi"},
      {"emacsclient", " " + notice + "emacsclient"},
      {"emacsclient -t", " " + notice + "emacsclient"},
      {"sensible-editor", notice + "sensible-edi"},
      {"/usr/local/bin/emacsclient --alternate-editor= --tty", notice + "/usr/local/b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.editor);
    const ScopedVariable visual("VISUAL", c.editor.c_str());
    StartSession(session, "");
    console.PushKey(' ');
    ShowReminders(session);
    std::string inside = c.row;
    inside.resize(59, ' ');
    EXPECT_EQ(console.Row(19), Shade(9) + inside + Shade(12));
  }
}

TEST_F(SignOnTest, TypeOutWritesOneLetterPerTickFromTheHalfToEvenColumn) {
  struct Case {
    std::string text;
    int column;
  };
  // The column is half of what the text leaves of 80, halves to even: one letter gives 39.5 and so
  // 40, three give 38.5 and so 38, five give 37.5 and also 38. The empty text takes no tick and
  // draws nothing.
  const std::vector<Case> cases = {
      {"Fernwoodplace Ledgerwick version 1.9 for DOS", 18},
      {"x", 40},
      {"ab", 39},
      {"abc", 38},
      {"abcde", 38},
      {"abcdefg", 36},
      {"", 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    console.ClearScreen();
    // The rows recorded at each tick pile up over the cases and would be compared with the wrong
    // text if kept.
    console.tickRows.clear();
    const long ticks = console.Ticks();
    TypeOut(session, 7, c.text);
    EXPECT_EQ(console.Ticks() - ticks, static_cast<long>(c.text.size()));
    EXPECT_EQ(console.Row(7), RowWith(c.column, c.text));
    for (std::size_t i = 0; i < console.tickRows.size(); ++i) {
      // The letter is drawn before its tick, so the first recorded row already holds one letter.
      EXPECT_EQ(console.tickRows[i], RowWith(c.column, c.text.substr(0, i + 1)));
    }
  }
}

TEST_F(SignOnTest, TitleScreenFramesTheTitleAndWaitsForAKey) {
  // Odd colours are set beforehand to show that the title screen does not take them over: outside
  // the frame the cells must end up light grey on black.
  console.SetColor(14, 4);
  console.PushKey('q');
  ShowTitleScreen(session);
  EXPECT_EQ(console.KeysRead(), 1U);
  // The frame spans columns 10 to 70, which leaves 9 blank cells on its left and 10 on its right.
  const std::string outside(10, ' ');
  EXPECT_EQ(console.RowBefore(0, 4), std::string(80, ' '));
  EXPECT_EQ(console.RowBefore(0, 5), std::string(9, ' ') + "╔" + Repeat("═", 59) + "╗" + outside);
  EXPECT_EQ(console.RowBefore(0, 6),
            std::string(9, ' ') + "║   ┌" + Repeat("─", 51) + "┐   ║" + outside);
  EXPECT_EQ(console.RowBefore(0, 7),
            std::string(9, ' ') + "║   │   Fernwoodplace Ledgerwick version 1.9 for DOS    │   ║" +
                outside);
  EXPECT_EQ(console.RowBefore(0, 8),
            std::string(9, ' ') + "║   └" + Repeat("─", 51) + "┘   ║" + outside);
  EXPECT_EQ(console.RowBefore(0, 22), std::string(9, ' ') + "╚" + Repeat("═", 59) + "╝" + outside);
  EXPECT_NE(console.RowBefore(0, 19).find("Press any key to continue"), std::string::npos);
  EXPECT_EQ(console.Bg(7, 30), 1);
  EXPECT_EQ(console.Bg(7, 75), 0);
  EXPECT_EQ(console.Fg(7, 75), 7);
}

TEST_F(SignOnTest, LockBlanksWaitsAndSignsOnWithoutMonthlyReminders) {
  // Mode 2 with a previous use in the current month keeps the reminders away, and no passcode is
  // set, so the one key that ends the lock is the only read.
  WriteSettings(Settings(0, 2, "12-22-2026"));
  console.SetColor(14, 4);
  console.Print(3, 3, "main screen");
  console.PushKey('k');
  LockScreen(session);
  EXPECT_EQ(console.RowBefore(0, 12), RowWith(35, "any key..."));
  EXPECT_EQ(console.RowBefore(0, 3), std::string(80, ' '));
  EXPECT_EQ(console.Bg(3, 3), 0);
  EXPECT_EQ(console.KeysRead(), 1U);
}

TEST_F(SignOnTest, LockAfterTheSettingsFileWasDeletedAsksTheFirstStartQuestion) {
  // One key ends the lock, one answers the date order and one closes the reminders, so the
  // question is on the screen before read 1.
  console.PushKeys({'k', 'a', ' '});
  LockScreen(session);
  EXPECT_EQ(console.RowBefore(1, 12), RowWith(28, "select date format A or E"));
  EXPECT_EQ(SettingsBytes(), FirstStartBytes('A'));
}

TEST_F(SignOnTest, WholeRunFromFirstStartToQuitEndsOnAClearScreen) {
  console.SetColor(14, 4);
  // In order: the date order, the reminder screen, the title screen, then Esc and Y to leave the
  // main screen. Reads 2 and 3 below are thus the title and the main screen.
  console.PushKeys({'a', ' ', ' ', keys::kEsc, 'Y'});
  RunProgram(session);
  EXPECT_EQ(console.PendingKeys(), 0U);
  // The question was asked on a cleared light grey screen, the main screen came last.
  EXPECT_EQ(console.Bg(12, 1), 0);
  EXPECT_EQ(console.RowBefore(0, 1), std::string(80, ' '));
  EXPECT_NE(console.RowBefore(2, 7).find("Fernwoodplace Ledgerwick version 1.9 for DOS"),
            std::string::npos);
  EXPECT_NE(console.RowBefore(3, 24).find("records for all categories"), std::string::npos);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(console.Row(row), std::string(80, ' '));
  EXPECT_EQ(console.Foreground(), 7);
  EXPECT_EQ(console.Background(), 0);
}

TEST_F(SignOnTest, WholeRunEndsWithANonZeroStatusOnThreeStrikes) {
  // Mode 0 would show the reminders and wait for a key, but the third strike ends the run first,
  // so three answers are the whole script.
  WriteSettings(Settings(321, 0, "12-01-2026"));
  PushAnswer("1");
  PushAnswer("2");
  PushAnswer("3");
  std::optional<int> status;
  try {
    RunProgram(session);
  } catch (const ProgramEnd& end) {
    status = end.status;
  }
  ASSERT_TRUE(status.has_value());
  EXPECT_NE(*status, 0);
  EXPECT_EQ(console.PendingKeys(), 0U);
}

}  // namespace
}  // namespace lw
