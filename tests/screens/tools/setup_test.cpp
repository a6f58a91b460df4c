// Setup: each line's effect in the settings file and in the run's copies, the number
// fields' rounding and remembered texts, the hidden passcode, the cycles of the date
// order and the reminder mode, the reminders, the scratch path's line input and writes
// the file system refuses.
#include "screens/tools/setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "screens/tools/text_browser.h"
#include "support/settings_screen_fixture.h"

namespace lw {
namespace {

constexpr int kFirstRow = 3;

// A row of a help box (columns 8-68, shadow on 69) over Setup's box, with `text` from
// `column`.
std::string HelpRow(int column, const std::string& text) {
  std::string inside(static_cast<std::size_t>(column - 9), ' ');
  inside += text;
  inside.resize(59, ' ');
  return "     ║ ║" + inside + "║░  ║░       ";
}

class SetupTest : public SettingsScreenTest {
 public:
  void Choose(int row) { SettingsScreenTest::Choose(row, kFirstRow); }
  void Leave() { console.PushKey(keys::kEsc); }

 protected:
  void Run() {
    RunSetup(session);
    EXPECT_EQ(console.PendingKeys(), 0u);
    EXPECT_FALSE(ScratchLeft());
  }
};

// The copies for the run that Setup keeps up to date.
struct Copies {
  std::string userName;
  int printLinesPerPage;
  char currencySymbol;
  char dateOrder;
  std::string scratchPath;
  bool operator==(const Copies&) const = default;
};

Copies CopiesOf(const Session& session) {
  return {session.book.userName, session.book.printLinesPerPage, session.book.currencySymbol,
          session.book.dateOrder, session.book.scratchPath};
}

TEST_F(SetupTest, EachLineChangesItsFieldAndItsCopy) {
  struct Case {
    std::string name;
    int row;
    std::function<void(SetupTest&)> keys;
    std::function<void(SettingsRecord&)> inFile;
    std::function<void(Copies&)> inRun;
  };
  const std::vector<Case> cases = {
      {"user name", 3,
       [](SetupTest& t) {
         t.Clear(28);
         t.Type("Ann Smith");
       },
       [](SettingsRecord& r) { r.userName = FitText("Ann Smith", 28); },
       [](Copies& c) { c.userName = FitText("Ann Smith", 28); }},
      {"lines per page", 4, [](SetupTest& t) { t.Type("60"); },
       [](SettingsRecord& r) { r.printLinesPerPage = 60; },
       [](Copies& c) { c.printLinesPerPage = 60; }},
      {"passcode", 5, [](SetupTest& t) { t.Type("1234"); },
       [](SettingsRecord& r) { r.passcode = 1234; }, [](Copies&) {}},
      {"currency", 6, [](SetupTest& t) { t.Type("#"); },
       [](SettingsRecord& r) { r.currencySymbol = '#'; },
       [](Copies& c) { c.currencySymbol = '#'; }},
      {"currency erased", 6, [](SetupTest& t) { t.Clear(1), t.Type(""); },
       [](SettingsRecord& r) { r.currencySymbol = ' '; },
       [](Copies& c) { c.currencySymbol = ' '; }},
      {"date order", 8, [](SetupTest&) {}, [](SettingsRecord& r) { r.dateOrder = 'E'; },
       [](Copies& c) { c.dateOrder = 'E'; }},
      {"scratch path", 9, [](SetupTest& t) { t.Type("/tmp/work/"); },
       [](SettingsRecord& r) { r.scratchPath = FitText("/tmp/work/", 30); },
       [](Copies& c) { c.scratchPath = "/tmp/work/"; }},
      {"reminder mode", 10, [](SetupTest&) {}, [](SettingsRecord& r) { r.reminderMode = 2; },
       [](Copies&) {}},
      {"third reminder", 13,
       [](SetupTest& t) {
         t.Type("12-25-2026");
         t.Type("Christmas");
       },
       [](SettingsRecord& r) {
         r.reminders[2].date = "12-25-2026";
         r.reminders[2].text = FitText("Christmas", 40);
       },
       [](Copies&) {}},
      {"first reminder", 11,
       [](SetupTest& t) {
         t.Type("07");
         t.Clear(40);
         t.Type("Pay the rent");
       },
       [](SettingsRecord& r) {
         r.reminders[0].date = "07-00-0000";
         r.reminders[0].text = FitText("Pay the rent", 40);
       },
       [](Copies&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSettings(stored);
    CopySettingsValues(session, stored);
    Choose(c.row);
    c.keys(*this);
    Leave();
    Run();
    SettingsRecord expected = stored;
    c.inFile(expected);
    EXPECT_EQ(SettingsBytes(), EncodeSettings(expected));
    Copies copies = CopiesOf(session);
    CopySettingsValues(session, stored);
    Copies expectedCopies = CopiesOf(session);
    c.inRun(expectedCopies);
    EXPECT_EQ(copies, expectedCopies);
  }
}

TEST_F(SetupTest, TheListShowsTheStoredValuesAndNoPasscode) {
  stored.userName = FitText("Ann Smith", 28);
  stored.printLinesPerPage = 60;
  stored.passcode = 4321;
  stored.currencySymbol = static_cast<char>(156);
  stored.dateOrder = 'E';
  stored.scratchPath = FitText("/tmp/", 30);
  stored.reminderMode = 1;
  stored.reminders[9] = {"12-31-2026", FitText("New Year's Eve", 40)};
  WriteSettings(stored);
  Leave();
  Run();
  const std::vector<std::string> rows = {
      "Current User name: Ann Smith",
      "Print X lines per page:  60",
      "Current passcode :",
      "Currency Character = £",
      "Change Screen Colors?",
      "Date format      : DD-MM-YYYY",
      "Scratch File Path : /tmp/",
      "Show Reminders on Start-Up? Never",
      "Remember: 00-00-0000 your mom's birthday (for example)",
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(console.RowBefore(0, 3 + static_cast<int>(i)), SetupRow(rows[i], i == 0));
  }
  for (int row = 12; row <= 19; ++row) EXPECT_EQ(console.RowBefore(0, row), SetupRow("Remember:"));
  EXPECT_EQ(console.RowBefore(0, 20), SetupRow("Remember: 12-31-2026 New Year's Eve"));
  EXPECT_EQ(console.RowBefore(0, 2), "     ╔" + Repeat("═", 65) + "╗        ");
  EXPECT_EQ(console.RowBefore(0, 21), "     ╚" + Repeat("═", 65) + "╝░       ");
  EXPECT_EQ(console.RowBefore(0, 22), "      " + Repeat("░", 67) + "       ");
  EXPECT_EQ(console.Fg(24, 10), 11);
  EXPECT_EQ(session.book.dateOrder, 'E');
}

// The number of lines is read as a number and rounded to even; within one visit the
// field starts with the text typed the time before, a new visit starts empty.
TEST_F(SetupTest, LinesPerPageRoundsToEvenAndRemembersItsText) {
  struct Case {
    std::string typed;
    Key ending;
    std::int16_t stored;
    std::string again;  // line 4 as the second edit starts: the list's value under the field
  };
  const std::vector<Case> cases = {
      {"1.5", keys::kEnter, 2, "Print X lines per page:  1.5"},
      {"2.5", keys::kEnter, 2, "Print X lines per page:  2.5"},
      {"3.5", keys::kEsc, 4, "Print X lines per page:  3.5"},
      {"-5", keys::kDown, -5, "Print X lines per page: --5"},
      {"", keys::kEnter, 0, "Print X lines per page:"},
      {"7x", keys::kUp, 7, "Print X lines per page:  7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    stored.printLinesPerPage = 99;
    WriteSettings(stored);
    const std::size_t first = console.KeysRead() + 2;  // after Down and Enter
    Choose(4);
    Type(c.typed, c.ending);
    const std::size_t again = first + c.typed.size() + 1 + 2;
    Choose(4);
    console.PushKey(keys::kEnter);
    Leave();
    Run();
    EXPECT_EQ(FileRecord().printLinesPerPage, c.stored);
    EXPECT_EQ(session.book.printLinesPerPage, c.stored);
    EXPECT_EQ(console.RowBefore(first, 4), SetupRow("Print X lines per page:", true));
    EXPECT_EQ(console.RowBefore(again, 4), SetupRow(c.again, true));
  }
  // A new visit starts empty; the help box stands below the list.
  const std::size_t field = console.KeysRead() + 2;
  Choose(4);
  Type("");
  Leave();
  Run();
  EXPECT_EQ(console.RowBefore(field, 4), SetupRow("Print X lines per page:", true));
  EXPECT_EQ(console.RowBefore(field, 17),
            HelpRow(10, "Specify the number of lines for your printer to print"));
  EXPECT_EQ(console.RowBefore(field, 20), HelpRow(10, "automaticaly."));
}

TEST_F(SetupTest, PasscodeIsNeverDrawnAndStartsEmpty) {
  const std::size_t first = console.KeysRead() + 3;  // after two Downs and Enter
  Choose(5);
  Type("12.5");  // rounds to even: 12
  const std::size_t last = first + 4;
  Leave();
  Run();
  EXPECT_EQ(FileRecord().passcode, 12);
  for (std::size_t read = first; read <= last; ++read) {
    EXPECT_EQ(console.RowBefore(read, 5), SetupRow("Current passcode :", true)) << read;
  }
  EXPECT_EQ(console.RowBefore(first, 9),
            HelpRow(12, " NOTE: Set Passcode to <zero> to skip upon start-up. "));
  EXPECT_EQ(console.CursorVisible(), false);

  // Unlike the number of lines, a field no one can see is not filled in again: Enter on
  // it clears the passcode, as it does on a first edit.
  Choose(5);
  Type("12");
  Choose(5);
  Type("");
  Leave();
  Run();
  EXPECT_EQ(FileRecord().passcode, 0);
}

TEST_F(SetupTest, DateOrderAlternatesAndReminderModeCycles) {
  for (int i = 0; i < 4; ++i) Choose(8);
  for (int i = 0; i < 4; ++i) Choose(10);
  Leave();
  Run();
  // Each Choose(8) is 6 keys (5 Downs and Enter), each Choose(10) 8.
  const std::vector<std::string> orders = {"MM-DD-YYYY", "DD-MM-YYYY", "MM-DD-YYYY", "DD-MM-YYYY",
                                           "MM-DD-YYYY"};
  for (std::size_t i = 0; i < orders.size(); ++i) {
    EXPECT_EQ(console.RowBefore(6 * i, 8), SetupRow("Date format      : " + orders[i])) << i;
  }
  const std::vector<std::string> modes = {"Always", "On New Month", "Never", "Always",
                                          "On New Month"};
  for (std::size_t i = 0; i < modes.size(); ++i) {
    EXPECT_EQ(console.RowBefore(24 + 8 * i, 10),
              SetupRow("Show Reminders on Start-Up? " + modes[i]))
        << i;
  }
  EXPECT_EQ(FileRecord().dateOrder, 'A');
  EXPECT_EQ(FileRecord().reminderMode, 2);

  // An order or a mode the screen does not know stays as it is, and leaves the copy alone.
  stored.dateOrder = 'X';
  stored.reminderMode = 7;
  WriteSettings(stored);
  session.book.dateOrder = 'E';
  Choose(8);
  Choose(10);
  Leave();
  Run();
  EXPECT_EQ(FileRecord().dateOrder, 'X');
  EXPECT_EQ(FileRecord().reminderMode, 7);
  EXPECT_EQ(session.book.dateOrder, 'E');
  EXPECT_EQ(console.RowBefore(Last(), 8), SetupRow("Date format      :"));
  EXPECT_EQ(console.RowBefore(Last(), 10), SetupRow("Show Reminders on Start-Up?"));
}

// Every key that ends a reminder's date field goes on to its text field; both are kept.
TEST_F(SetupTest, ReminderDateFieldEndedAnyWayGoesOnToTheText) {
  for (const Key ending : {keys::kEsc, keys::kUp, keys::kDown, keys::kEnter}) {
    SCOPED_TRACE(ending);
    WriteSettings(stored);
    const std::size_t dateKey = console.KeysRead() + 10;  // after nine Downs and Enter
    Choose(12);
    Type("01-15-2027", ending);
    Type("Pay the rent", ending);
    Leave();
    Run();
    const Reminder second = FileRecord().reminders[1];
    EXPECT_EQ(second.date, "01-15-2027");
    EXPECT_EQ(second.text, FitText("Pay the rent", 40));
    EXPECT_EQ(console.RowBefore(dateKey, 4),
              HelpRow(12, " NOTE: Reminder DATE must be in format MM-DD-YYYY    "));
  }
}

// The scratch path is a plain line: echoed as typed, Backspace erases, Enter ends. The run
// uses the whole line; the file keeps its first 30 characters.
TEST_F(SetupTest, ScratchPathLineKeepsThirtyInTheFileAndAllInTheRun) {
  const std::string longPath = "/tmp/a-scratch-folder-with-a-long-name/";
  // Six Downs and Enter, six characters, two Backspaces and a Left arrow.
  const std::size_t afterErase = console.KeysRead() + 7 + 6 + 3;
  Choose(9);
  console.Type("/tmp/x");
  console.PushKeys({keys::kBackspace, keys::kBackspace, keys::kLeft});
  console.Type(longPath.substr(4));
  console.PushKey(keys::kEnter);
  Leave();
  Run();
  EXPECT_EQ(session.book.scratchPath, longPath);
  EXPECT_EQ(FileRecord().scratchPath, longPath.substr(0, 30));
  EXPECT_EQ(console.RowBefore(afterErase, 9), SetupRow("Scratch File Path : /tmp", true));
  EXPECT_EQ(console.RowBefore(afterErase - 3, 9), SetupRow("Scratch File Path : /tmp/x", true));
  // Below Setup's box, over its shadow.
  std::string formatRow = HelpRow(12, " Format: [drive letter]:\\ (ie: D:\\) * See the manual *");
  formatRow.replace(0, std::string("     ║ ").size(), "      ░");
  formatRow.replace(formatRow.find("║░  ║░"), std::string("║░  ║░").size(), "║░░░░░");
  EXPECT_EQ(console.RowBefore(afterErase, 22), formatRow);
}

TEST_F(SetupTest, ScratchPathLineStopsAtTheEndOfTheRow) {
  Choose(9);
  console.Type(std::string(60, 'a'));
  console.PushKey(keys::kEnter);
  Leave();
  Run();
  EXPECT_EQ(session.book.scratchPath, std::string(51, 'a'));  // columns 30 to 80
  EXPECT_EQ(console.Bells(), 9);
}

// A settings file that may not be written: the error is shown, the file and the run's
// copies stay as they were.
TEST_F(SetupTest, RefusedWriteKeepsFileAndCopies) {
  std::filesystem::permissions(dir / "PERSONAL.DAT", std::filesystem::perms::owner_read);
  const std::string before = SettingsBytes();
  const std::size_t box = console.KeysRead() + 6;  // three Downs, Enter, "#", Enter
  Choose(6);
  Type("#");
  console.PushKey(keys::kEnter);  // the error box's key
  Leave();
  Run();
  EXPECT_EQ(SettingsBytes(), before);
  EXPECT_EQ(session.book.currencySymbol, '$');
  EXPECT_NE(console.RowBefore(box, 12).find("Error  75 Path/File access error"), std::string::npos)
      << console.LastScreen();
}

// Every line whose value the run keeps a copy of: a refused write keeps the old copy, so
// the run goes on as the file says. A note file made afterwards is headed with the old
// name.
TEST_F(SetupTest, RefusedWritesKeepTheRunsCopiesOfEveryLine) {
  struct Case {
    std::string name;
    int row;
    std::function<void(SetupTest&)> keys;
  };
  const std::vector<Case> cases = {
      {"user name", 3,
       [](SetupTest& t) {
         t.Clear(28);
         t.Type("Ann Smith");
       }},
      {"lines per page", 4, [](SetupTest& t) { t.Type("60"); }},
      {"currency", 6, [](SetupTest& t) { t.Type("#"); }},
      {"date order", 8, [](SetupTest&) {}},
      {"scratch path", 9, [](SetupTest& t) { t.Type("/tmp/work/"); }},
  };
  std::filesystem::permissions(dir / "PERSONAL.DAT", std::filesystem::perms::owner_read);
  const std::string before = SettingsBytes();
  const Copies copies = CopiesOf(session);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(c.row);
    c.keys(*this);
    console.PushKey(keys::kEnter);  // the error box's key
    Leave();
    Run();
    EXPECT_EQ(SettingsBytes(), before);
    EXPECT_EQ(CopiesOf(session), copies);
  }
  console.PushKey(keys::kEsc);
  std::string notes = "2026_LWK.NTS";
  BrowseTextFile(session, notes, 22);
  EXPECT_EQ(files.ReadWhole(notes),
            "2026 Ledgerwick note file for: Your Name (run SETUP)       \r\n");
}

}  // namespace
}  // namespace lw
