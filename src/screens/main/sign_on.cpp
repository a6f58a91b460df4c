// Program start, the sign-on with its first-start question, passcode and reminders, the
// title screen and the screen lock.
#include "screens/main/sign_on.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "book/date_text.h"
#include "book/half_even.h"
#include "book/number_reading.h"
#include "book/number_text.h"
#include "platform/external_command.h"
#include "screens/main/main_screen.h"
#include "screens/main/screen_settings.h"
#include "ui/draw.h"
#include "ui/edit_field.h"
#include "ui/function_bar.h"

namespace lw {

namespace {

constexpr int kLightGrey = 7;
constexpr int kBlack = 0;
constexpr int kYellow = 14;
constexpr int kPasscodeWidth = 4;
constexpr int kMaxAttempts = 3;
// The reminders' notice box, columns 10 to 68 without a frame.
constexpr int kNoticeBoxLeft = 10;
constexpr int kNoticeBoxRight = 68;
constexpr std::size_t kNoticeWidth = kNoticeBoxRight - kNoticeBoxLeft + 1;

std::string EnvironmentText(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

void PrintCentered(Session& session, int row, std::string text) {
  CenterText(session, row, text);
}

char AskDateOrder(Session& session) {
  PrintCentered(session, 12, "select date format A or E");
  PrintCentered(session, 14, "A: MM-DD-YY");
  PrintCentered(session, 16, "E: DD-MM-YY");
  for (;;) {
    const Key key = session.console.ReadKey();
    if (IsLetterKey(key, 'A')) return 'A';
    if (IsLetterKey(key, 'E')) return 'E';
  }
}

// Passes the keys, the clock and the bell on to the screen's console but keeps what is
// drawn to its own cells, which nothing shows.
class UnseenConsole : public Console {
 public:
  explicit UnseenConsole(Console& shown) : shown_(shown) {}
  void Bell() override { shown_.Bell(); }
  Key ReadKey() override { return shown_.ReadKey(); }
  std::optional<Key> PollKey() override { return shown_.PollKey(); }
  CivilDate Today() override { return shown_.Today(); }
  void WaitTick() override { shown_.WaitTick(); }
  void Pause(int seconds) override { shown_.Pause(seconds); }

 private:
  Console& shown_;
};

}  // namespace

// The passcode goes through the field editor, every editing key included, but on the
// unseen console: the typed digits never reach the screen, whatever a terminal makes of
// black on black. The field's place is blanked once and the cursor stays at its start.
std::string ReadHiddenPasscode(Session& session, int row, int column) {
  Console& console = session.console;
  console.SetColor(kBlack, kBlack);
  console.Print(row, column, std::string(kPasscodeWidth, ' '));
  console.SetCursorPosition(row, column);
  console.SetCursorShape(CursorShape::kThin);
  console.SetCursorVisible(true);
  UnseenConsole unseen(console);
  // The editor draws through the session it is given; this one differs only in its console.
  Session fieldSession(unseen, session.book);
  std::string answer;
  int exitCode = 0;
  EditField(fieldSession, FieldMode::kNumber, answer, row, column, kPasscodeWidth, exitCode);
  console.SetCursorVisible(false);
  return answer;
}

namespace {

[[noreturn]] void EndAfterThreeStrikes(Session& session) {
  Console& console = session.console;
  console.ClearScreen();
  console.SetColor(kYellow, kBlack);
  console.Print(12, 20, " Sorry. (Three strikes and 'yer OUT!) ");
  console.SetColor(kLightGrey, kBlack);
  console.Pause(3);
  console.ClearScreen();
  throw ProgramEnd{1};
}

void AskPasscode(Session& session, std::int16_t passcode) {
  Console& console = session.console;
  for (int attempt = 1;; ++attempt) {
    console.SetColor(kLightGrey, kBlack);
    console.Print(12, 26, "passcode please");
    if (ReadWholeNumber(ReadHiddenPasscode(session, 12, 41)) == passcode) return;
    console.Bell();
    console.SetColor(kLightGrey, kBlack);
    console.Print(14, 20, "Invalid passcode. Try again.");
    if (attempt == kMaxAttempts) EndAfterThreeStrikes(session);
  }
}

bool RemindersDue(std::int16_t reminderMode, const std::string& previousUse,
                  const std::string& today) {
  if (reminderMode == 1) return false;
  if (reminderMode == 0) return true;
  // Only the month counts: the same month of another year shows none.
  return previousUse.substr(0, 2) != today.substr(0, 2);
}

}  // namespace

void StartSession(Session& session, const std::string& commandLine) {
  const std::string year = SystemDateText(session.console.Today()).substr(6, 4);
  session.book.year = YearFiles(year);
  session.book.editorFromCommandLine = !commandLine.empty();
  if (session.book.editorFromCommandLine) {
    session.book.editorCommand = commandLine;
  } else if (const std::string visual = EnvironmentText("VISUAL"); !visual.empty()) {
    session.book.editorCommand = visual;
  } else if (const std::string editor = EnvironmentText("EDITOR"); !editor.empty()) {
    session.book.editorCommand = editor;
  } else {
    session.book.editorCommand = std::string(kDefaultEditor);
  }
}

void RunProgram(Session& session) {
  Console& console = session.console;
  console.SetColor(kLightGrey, kBlack);
  console.ClearScreen();
  SignOn(session);
  ShowTitleScreen(session);
  RunMainLoop(session);
  console.SetColor(kLightGrey, kBlack);
  console.ClearScreen();
}

void SignOn(Session& session) {
  const std::string stored = ReadSettingsBytes(session.book);
  const std::string today = SystemDateText(session.console.Today());
  // A file cut before its date order is asked for one, as the first start is.
  const char dateOrder = LacksDateOrder(stored) ? AskDateOrder(session) : session.book.dateOrder;
  SettingsRecord record = CompleteSettings(stored, dateOrder, today);
  // Stamped before the passcode, so a failed sign-on still counts as a use.
  const std::string previousUse = record.lastUseDate;
  record.lastUseDate = today;
  SaveSettings(session.book, record);
  if (record.passcode != 0) AskPasscode(session, record.passcode);
  CopySettingsValues(session, record);
  if (RemindersDue(record.reminderMode, previousUse, today)) ShowReminders(session);
}

void ShowReminders(Session& session) {
  Console& console = session.console;
  const SettingsRecord record = LoadSettings(session);
  ShowFunctionBar(session, FunctionBar::kMain, ColorPair{15, 4});
  DrawBox(session, Box{1, 1, 23, 80}, BoxFrame::kNone, ColorPair{15, 1}, BoxShadow::kNone,
          kShadeFill);
  DrawBox(session, Box{4, 10, 17, 68}, BoxFrame::kDouble, RoleColors(session, ColorPairRole::kMain),
          BoxShadow::kNone);
  console.Print(4, 13, " Don't Forget... ");
  int row = 6;
  for (const Reminder& reminder : record.reminders) {
    console.Print(row++, 14, reminder.date + " " + reminder.text);
  }
  console.Print(17, 13,
                " Today is: " + DisplayDateText(console.Today(), session.book.dateOrder) + " ");
  DrawBox(session, Box{18, kNoticeBoxLeft, 22, kNoticeBoxRight}, BoxFrame::kNone,
          RoleColors(session, ColorPairRole::kPopUp), BoxShadow::kNone);
  if (!session.book.editorFromCommandLine) {
    // A long editor from the environment is cut, so the line stays inside the box.
    const std::string notice =
        "No editor specified on command line. Will try: " + session.book.editorCommand;
    PrintCentered(session, 19, notice.substr(0, kNoticeWidth));
  }
  PrintCentered(session, 20, "Press F10 at main screen to run SETUP");
  PrintCentered(session, 21, "Press any key to clear this screen");
  console.ReadKey();
}

void ShowTitleScreen(Session& session) {
  Console& console = session.console;
  console.SetColor(kLightGrey, kBlack);
  console.ClearScreen();
  const int fg = session.Color(ColorRole::kMainFg);
  const int bg = session.Color(ColorRole::kMainBg);
  DrawBox(session, Box{5, 10, 22, 70}, BoxFrame::kDouble, ColorPair{fg, bg}, BoxShadow::kNone);
  DrawBox(session, Box{6, 14, 8, 66}, BoxFrame::kSingle, ColorPair{fg, bg}, BoxShadow::kNone);
  TypeOut(session, 7, "Fernwoodplace Ledgerwick version 1.9 for DOS");
  PrintCentered(session, 11, "A personal cash book for the text screen");
  PrintCentered(session, 13, "Expenses, income and open items, one year at a time");
  PrintCentered(session, 15, "Keep a copy of your year files in a safe place");
  PrintCentered(session, 19, "Press any key to continue");
  console.ReadKey();
}

void TypeOut(Session& session, int row, const std::string& text) {
  // 40 minus half the length, halves to even; 40 being even, that is 40 minus the
  // half-to-even half.
  const int column = 40 - DivideHalfEven(static_cast<int>(text.size()), 2);
  for (std::size_t i = 1; i <= text.size(); ++i) {
    session.console.Print(row, column, std::string_view(text).substr(0, i));
    session.console.WaitTick();
  }
}

void LockScreen(Session& session) {
  Console& console = session.console;
  console.SetColor(kLightGrey, kBlack);
  console.ClearScreen();
  console.Print(12, 35, "any key...");
  console.ReadKey();
  SignOn(session);
}

}  // namespace lw
