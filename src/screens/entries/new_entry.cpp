// Recording one expense, income or open item: the questions, the confirmation and the
// ordered insertion into the year file.
#include "screens/entries/new_entry.h"

#include <string>

#include "book/blanks.h"
#include "book/category_lookup.h"
#include "book/number_reading.h"
#include "book/number_text.h"
#include "book/records.h"
#include "screens/categories/category_picker.h"
#include "screens/entries/amount_line.h"
#include "screens/entries/entry_order.h"
#include "ui/draw.h"
#include "ui/edit_field.h"
#include "ui/enter_date.h"
#include "ui/function_bar.h"
#include "ui/yes_no_box.h"

namespace lw {
namespace {

// Asks for one entry a question at a time and builds the record from the answers. NewEntry runs
// the steps in order: expense or income, category, date, amount and note, then a summary and the
// save question. The answers stay in local variables until SAVE is confirmed, and only then does
// InsertEntryInOrder get the finished record. A full year or an empty category code ends the run
// early; after that the save question is the one place to drop the entry.
bool AskIncome(Session& session) {
  DrawBox(session, Box{4, 10, 6, 58}, BoxFrame::kDouble, RoleColors(session, ColorPairRole::kInfo),
          BoxShadow::kDrop);
  session.console.Print(5, 13, "Expense or (i)ncome? (press I for income)");
  const Key key = session.console.ReadKey();
  return IsLetterKey(key, 'I');
}

// Records are numbered from 1, so k must lie between 1 and the record count; EnterNote calls this
// only when the file has records.
std::string NoteOfRecord(Session& session, int k) {
  return DecodeEntry(
             session.book.files.Open(session.book.year.Entries(), EntryRecord::kSize).Read(k))
      .note;
}

// Up and Down walk through the notes of the year file, Down towards older entries, both
// wrapping round; text typed before them is replaced by the note shown next.
std::string EnterNote(Session& session) {
  const int n = RecordCount(session.book, session.book.year.Entries(), EntryRecord::kSize);
  std::string text;
  int r = 1;
  for (;;) {
    // With records present the field opens already filled with the note of record 1; in an empty
    // year it opens blank.
    if (n > 0) text = NoteOfRecord(session, r);
    int exitCode = 0;
    do {
      exitCode = 1;
      EditField(session, FieldMode::kText, text, 12, 18, 40, exitCode);
    } while (exitCode == 1);
    // Esc hands back the text just as Enter does; it does not cancel the entry.
    if (exitCode == exit_codes::kEnter || exitCode == exit_codes::kEsc) return text;
    if (n == 0) continue;
    // With three records, Down from 3 goes to 1 and Up from 1 goes to 3. An exit code other than
    // Down steps back like Up.
    r = exitCode == exit_codes::kDown ? (r < n ? r + 1 : 1) : (r > 1 ? r - 1 : n);
  }
}

void ShowConfirmation(Session& session, const EntryRecord& entry, std::string name) {
  const int fg = session.Color(ColorRole::kSecondaryHighlight);
  const int bg = session.Color(ColorRole::kMainBg);
  DrawBox(session, Box{8, 10, 13, 58}, BoxFrame::kDouble, ColorPair{fg, bg}, BoxShadow::kDrop);
  Console& console = session.console;
  console.Print(9, 14, entry.categoryCode);
  LookupCategoryName(session.book, entry.categoryCode, name);
  console.Print(9, 16, "  " + name);
  console.Print(10, 14, entry.entryDate);
  // Zero stands for an open item, so a question mark takes the place of a figure.
  if (entry.amount.raw == 0) {
    console.Print(11, 14, " ? ");
  } else {
    ShowSignedAmount(session, 11, 14, entry.amount, fg, bg);
  }
  console.Print(12, 14, entry.note);
}

bool AskSave(Session& session) {
  return AskYesNo(session, {Box{15, 10, 17, 58}, BoxFrame::kSingle,
                            RoleColors(session, ColorPairRole::kWarning), BoxShadow::kDrop, 16, 22,
                            "SAVE? (Y/n)", YesNoDefault::kYes});
}

}  // namespace

void NewEntry(Session& session) {
  // Refused before anything is typed that could not be kept.
  if (RefuseFullYear(session)) return;
  Console& console = session.console;
  ShowFunctionBar(session, FunctionBar::kNewEntry, RoleColors(session, ColorPairRole::kMainBar));
  const bool income = AskIncome(session);

  std::string name;
  std::string code;
  PickCategory(session, name, code, PickerMode::kPick);
  // A category coded with two blanks is a choice; only an untouched code is none.
  if (code.empty()) return;

  DrawBox(session, Box{8, 10, 13, 58}, BoxFrame::kDouble, RoleColors(session, ColorPairRole::kInfo),
          BoxShadow::kDrop);
  console.Print(9, 13, code);
  LookupCategoryName(session.book, code, name);
  console.Print(9, 16, "  " + name);

  console.Print(10, 13, "Date ");
  std::string date;
  EnterDate(session, 10, 13, date);

  std::string amountText;
  do {
    // Each round starts from an empty text, so nothing of a refused amount is carried into the
    // next try.
    amountText.clear();
    console.Print(11, 13, "Amount            press ENTER for open item");
  } while (!EditAmountField(session, amountText, 11, 20));

  console.Print(12, 13, std::string(39, ' '));
  console.Print(12, 13, "Note");
  DrawBox(session, Box{15, 10, 17, 58}, BoxFrame::kDouble,
          RoleColors(session, ColorPairRole::kInfo), BoxShadow::kDrop);
  console.Print(16, 12, "\x12 scroll through old notes...");
  const std::string note = EnterNote(session);

  EntryRecord entry;
  entry.entryDate = FitText(date, 8);
  entry.categoryCode = FitText(code, 2);
  entry.amount = ReadAmount(amountText);
  // The sign alone tells the two kinds apart: 12.50 entered as an expense is stored as -12.50, as
  // income it stays 12.50. Zero has no sign, so an open item is stored alike for both.
  if (!income) entry.amount = NegateMoney(entry.amount);
  entry.note = FitText(TrimBlanks(note), 40);

  ShowConfirmation(session, entry, name);
  if (AskSave(session)) InsertEntryInOrder(session, entry);
}

}  // namespace lw
