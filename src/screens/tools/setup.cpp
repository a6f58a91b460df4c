// Setup's list, the edit of each line, and the write of the whole record after every
// change, with the copies for the run set from what was written.
#include "screens/tools/setup.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "book/number_reading.h"
#include "book/number_text.h"
#include "platform/cp437.h"
#include "screens/main/screen_settings.h"
#include "screens/main/sign_on.h"
#include "screens/tools/plain_line_input.h"
#include "screens/tools/screen_colors.h"
#include "screens/tools/setup_help.h"
#include "ui/draw.h"
#include "ui/edit_field.h"
#include "ui/error_box.h"
#include "ui/pointer_select.h"

namespace lw {

namespace {

constexpr int kFirstReminderRow = 11;
constexpr int kLastReminderRow = 20;

// Kept while Setup stays open: a second edit of the number of lines starts with the
// text typed the time before.
struct SetupVisit {
  std::string linesTyped;
};

std::string ReminderModeText(std::int16_t mode) {
  switch (mode) {
    case 0:
      return "Always";
    case 1:
      return "Never";
    case 2:
      return "On New Month";
    default:
      return "";
  }
}

std::string DateOrderText(char dateOrder) {
  if (dateOrder == 'A') return "MM-DD-YYYY";
  if (dateOrder == 'E') return "DD-MM-YYYY";
  return "";
}

// Always -> On New Month -> Never -> Always; a value of no mode stays.
std::int16_t NextReminderMode(std::int16_t mode) {
  switch (mode) {
    case 0:
      return 2;
    case 2:
      return 1;
    case 1:
      return 0;
    default:
      return mode;
  }
}

char OtherDateOrder(char dateOrder) {
  if (dateOrder == 'A') return 'E';
  if (dateOrder == 'E') return 'A';
  return dateOrder;
}

void DrawSetup(Session& session, const SettingsRecord& record) {
  Console& console = session.console;
  console.SetColor(7, 0);
  console.ClearScreen();
  DrawBox(session, Box{2, 6, 21, 72}, BoxFrame::kDouble, ColorPair{7, 0}, BoxShadow::kDrop);
  console.SetColor(7, 0);
  console.Print(3, 10, "Current User name: " + record.userName);
  console.Print(4, 10, "Print X lines per page: " + PrintedNumber(record.printLinesPerPage));
  // The passcode itself is never shown.
  console.Print(5, 10, "Current passcode : ");
  console.Print(6, 10, "Currency Character = " + std::string(1, record.currencySymbol));
  console.Print(7, 10, "Change Screen Colors?");
  console.Print(8, 10, "Date format      : " + DateOrderText(record.dateOrder));
  console.Print(9, 10, "Scratch File Path : " + record.scratchPath);
  console.Print(10, 10, "Show Reminders on Start-Up? " + ReminderModeText(record.reminderMode));
  int row = kFirstReminderRow;
  for (const Reminder& reminder : record.reminders) {
    console.Print(row++, 10, "Remember: " + reminder.date + " " + reminder.text);
  }
  console.SetColor(11, 0);
  console.Print(24, 10, "Ledgerwick 1.9 - your settings are saved as soon as each one is set");
  console.SetColor(7, 0);
}

// Writes the whole record; a write that fails leaves the file as it was, says why and
// keeps the run's copies as they were.
bool WriteSettings(Session& session, const SettingsRecord& record) {
  try {
    SaveSettings(session.book, record);
    return true;
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
    return false;
  }
}

// Every key that ends a field acts as Enter: the field's text is kept whatever the key.
std::string EditText(Session& session, FieldMode mode, std::string text, int row, int column,
                     int width) {
  int exitCode = 0;
  EditField(session, mode, text, row, column, width, exitCode);
  return text;
}

std::int16_t WholeNumberOf(const std::string& text) {
  // The fields are three and four places wide, so the number fits.
  return static_cast<std::int16_t>(ReadWholeNumber(text));
}

// A slot never filled holds zero bytes; in its field they are the blanks they show as, so
// an edited reminder is padded with blanks like every other text.
std::string ZerosAsBlanks(std::string text) {
  std::replace(text.begin(), text.end(), '\0', ' ');
  return text;
}

void EditReminder(Session& session, SettingsRecord& record, int row) {
  Reminder& reminder = record.reminders[static_cast<std::size_t>(row - kFirstReminderRow)];
  ShowSetupHelp(session, SetupHelp::kReminder);
  reminder.date =
      FitText(EditText(session, FieldMode::kNumber, ZerosAsBlanks(reminder.date), row, 20, 10), 10);
  reminder.text =
      FitText(EditText(session, FieldMode::kText, ZerosAsBlanks(reminder.text), row, 31, 40), 40);
  WriteSettings(session, record);
}

void ChangeSetting(Session& session, SettingsRecord& record, int choice, SetupVisit& visit) {
  switch (choice) {
    case 3: {
      record.userName =
          FitText(EditText(session, FieldMode::kText, record.userName, 3, 29, 28), 28);
      if (WriteSettings(session, record)) session.book.userName = record.userName;
      break;
    }
    case 4: {
      ShowSetupHelp(session, SetupHelp::kLinesPerPage);
      visit.linesTyped = EditText(session, FieldMode::kNumber, visit.linesTyped, 4, 35, 3);
      record.printLinesPerPage = WholeNumberOf(visit.linesTyped);
      if (WriteSettings(session, record)) session.book.printLinesPerPage = record.printLinesPerPage;
      break;
    }
    case 5: {
      ShowSetupHelp(session, SetupHelp::kPasscode);
      record.passcode = WholeNumberOf(ReadHiddenPasscode(session, 5, 29));
      WriteSettings(session, record);
      break;
    }
    case 6: {
      const std::string typed =
          EditText(session, FieldMode::kText, std::string(1, record.currencySymbol), 6, 31, 1);
      record.currencySymbol = typed.empty() ? ' ' : typed[0];
      if (WriteSettings(session, record)) session.book.currencySymbol = record.currencySymbol;
      break;
    }
    case 7:
      ConfigureColors(session, record);
      break;
    case 8:
      // The run's copy follows when the record is read again.
      record.dateOrder = OtherDateOrder(record.dateOrder);
      WriteSettings(session, record);
      break;
    case 9: {
      ShowSetupHelp(session, SetupHelp::kScratchPath);
      // The run uses the whole line; the record holds what fits in its 30 places.
      const std::string typed = ReadPlainLine(session, 9, 30);
      record.scratchPath = FitText(typed, 30);
      if (WriteSettings(session, record)) session.book.scratchPath = Cp437ToUtf8(typed);
      break;
    }
    case 10:
      record.reminderMode = NextReminderMode(record.reminderMode);
      WriteSettings(session, record);
      break;
    default:
      if (choice >= kFirstReminderRow && choice <= kLastReminderRow) {
        EditReminder(session, record, choice);
      }
      break;
  }
}

}  // namespace

void RunSetup(Session& session) {
  SetupVisit visit;
  for (;;) {
    SettingsRecord record = LoadSettings(session);
    if (!DateOrderText(record.dateOrder).empty()) session.book.dateOrder = record.dateOrder;
    DrawSetup(session, record);
    const int choice = PointerSelect(session, 3, 8, 20, 15, 0);
    if (choice == select_codes::kLeftOrEsc) return;
    ChangeSetting(session, record, choice, visit);
  }
}

}  // namespace lw
