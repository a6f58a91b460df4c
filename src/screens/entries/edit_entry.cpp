// Editing one entry of the year file in a box, stepping to its neighbours, saving it in
// place, and deleting an entry by rewriting the year file without it.
#include "screens/entries/edit_entry.h"

#include <algorithm>
#include <string>

#include "book/blanks.h"
#include "book/category_lookup.h"
#include "book/number_reading.h"
#include "book/number_text.h"
#include "book/records.h"
#include "platform/failure.h"
#include "platform/scratch_names.h"
#include "screens/categories/category_picker.h"
#include "screens/entries/amount_line.h"
#include "screens/entries/entry_order.h"
#include "ui/draw.h"
#include "ui/edit_field.h"
#include "ui/enter_date.h"
#include "ui/error_box.h"
#include "ui/function_bar.h"
#include "ui/pointer_select.h"
#include "ui/yes_no_box.h"

namespace lw {
namespace {

// Edits one year-file record at a time in a box. EditEntry loads the record and EditLoadedEntry
// changes a copy of it; the outcome then ends the editing or moves one record on or back. Edits
// reach the file only through the save key: leaving, stepping and deleting all drop them. Saving
// and the editor's delete first compare the file with the record as loaded, because the category
// picker can shift records while the box is open. A save overwrites one record, while a delete
// rewrites the whole file.
enum class EditOutcome { kDone, kNext, kPrevious };

constexpr int kSaveKey = select_codes::kF1 + 1;    // F2
constexpr int kDeleteKey = select_codes::kF1 + 9;  // F10, as Del

// Draws everything from `entry`, so calling it after each edit shows the new values. Rows 9 to 12
// are also the results EditLoadedEntry switches on, and the two must agree.
void ShowEntryBox(Session& session, const EntryRecord& entry) {
  ShowFunctionBar(session, FunctionBar::kEditEntry, RoleColors(session, ColorPairRole::kMainBar));
  const int fg = session.Color(ColorRole::kInfoFg);
  const int bg = session.Color(ColorRole::kInfoBg);
  DrawBox(session, Box{8, 10, 13, 58}, BoxFrame::kDouble, ColorPair{fg, bg}, BoxShadow::kDrop);
  Console& console = session.console;
  console.Print(9, 14, entry.entryDate);
  console.Print(10, 14, entry.categoryCode);
  std::string name;
  LookupCategoryName(session.book, entry.categoryCode, name);
  console.Print(10, 16, "  " + name);
  ShowSignedAmount(session, 11, 14, entry.amount, fg, bg);
  console.Print(12, 14, entry.note);
}

void UseMainScreenColors(Session& session) {
  session.console.SetColor(session.Color(ColorRole::kMainFg), session.Color(ColorRole::kMainBg));
}

// `right` must suit the message, which starts at column 22: 30 characters end at column 51, and a
// border at 53 leaves one blank. Pauses, but waits for no key.
void ShowWarning(Session& session, int right, const std::string& message) {
  DrawBox(session, Box{15, 20, 17, right}, BoxFrame::kSingle,
          RoleColors(session, ColorPairRole::kWarning), BoxShadow::kDrop);
  session.console.Print(16, 22, message);
  session.console.Pause(1);
}

// The picker works on local copies and only the code is taken back, fitted to its two characters,
// since a record stores no category name.
void EditCategoryCode(Session& session, EntryRecord& entry) {
  std::string name;
  LookupCategoryName(session.book, entry.categoryCode, name);
  std::string code = entry.categoryCode;
  PickCategory(session, name, code, PickerMode::kPick);
  entry.categoryCode = FitText(code, 2);
}

void EditAmount(Session& session, EntryRecord& entry) {
  UseMainScreenColors(session);
  // As wide as the box showed the amount, which a large one passes.
  const std::size_t shownWidth = std::max<std::size_t>(15, FormatAmount(entry.amount).size());
  session.console.Print(11, 14,
                        std::string(1, session.book.currencySymbol) + std::string(shownWidth, ' '));
  // Kept to tell an untouched field from a typed one. The field holds 10 characters, so a
  // 12-character number comes back as its first 10; if it equals that cut, the stored amount
  // stays, where reading it would store the shortened number.
  const std::string whole = NumberString(entry.amount);
  std::string text = whole;
  if (!EditAmountField(session, text, 11, 16)) return;
  // An amount wider than the field shows cut; left as it was, it is kept whole.
  if (text == TrimTrailingBlanks(whole.substr(0, kAmountFieldWidth))) return;
  entry.amount = ReadAmount(text);
}

void EditNote(Session& session, EntryRecord& entry) {
  UseMainScreenColors(session);
  std::string text = entry.note;
  int exitCode = 0;
  EditField(session, FieldMode::kText, text, 12, 14, 40, exitCode);
  entry.note = FitText(text, 40);
}

// The category picker can remove a category's entries while the box is open, and then
// another entry stands at `recno`. Date, amount and note tell; the code may have been
// recoded meanwhile.
bool StillInPlace(std::string_view records, int recno, const EntryRecord& loaded) {
  // The range test must come first, as the record is then cut out of `records` by its number.
  if (recno < 1 || recno > static_cast<int>(records.size() / EntryRecord::kSize)) return false;
  const EntryRecord now = DecodeEntry(RecordAt(records, EntryRecord::kSize, recno));
  return now.entryDate == loaded.entryDate && now.amount == loaded.amount &&
         now.note == loaded.note;
}

// Reads only the one record and checks it as a text of its own, hence number 1: for `recno` 7,
// record 7 is read and compared as the first of one. `recno` must be at least 1, because the read
// comes before the other overload's lower test.
bool StillInPlace(const RecordFile& year, int recno, const EntryRecord& loaded) {
  return recno <= year.Count() && StillInPlace(year.Read(recno), 1, loaded);
}

void RefuseMovedEntry(Session& session) {
  ShowMessageBox(session, "The entry has moved in the year file: nothing was changed");
}

// Without `shown`, whatever stands at `recno` is deleted.
void DeleteRecord(Session& session, int recno, const EntryRecord* shown) {
  // Asked before the file is read, so the position check sees the file as it is after the answer,
  // however long that took.
  if (!AskYesNo(session, {Box{15, 20, 17, 38}, BoxFrame::kSingle,
                          RoleColors(session, ColorPairRole::kWarning), BoxShadow::kDrop, 16, 22,
                          "DELETE? (N/y)", YesNoDefault::kNo})) {
    return;
  }
  try {
    // Takes what ReadRecords finds beyond the whole records; it is appended again below, so the
    // rewrite loses the one record and nothing else.
    std::string tail;
    std::string records =
        ReadRecords(session.book, session.book.year.Entries(), EntryRecord::kSize, tail);
    const int n = static_cast<int>(records.size() / EntryRecord::kSize);
    if (recno < 1 || recno > n) return;
    if (shown != nullptr && !StillInPlace(records, recno, *shown)) {
      RefuseMovedEntry(session);
      return;
    }
    // Record numbers start at 1 and offsets at 0: deleting record 3 skips two records and erases
    // the next.
    records.erase(static_cast<std::size_t>(recno - 1) * EntryRecord::kSize, EntryRecord::kSize);
    records += tail;
    session.book.files.ReplaceContents(session.book.year.Entries(), scratch_names::kDelete,
                                       records);
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
  }
}

// A single record written back in place.
void SaveEntry(Session& session, int recno, const EntryRecord& loaded, const EntryRecord& entry) {
  // The pause comes before the check, so no wait falls between finding the entry in place and
  // writing it.
  ShowWarning(session, 43, "Saving changes...");
  try {
    session.book.files.CheckWritable(session.book.year.Entries());
    RecordFile year = session.book.files.Open(session.book.year.Entries(), EntryRecord::kSize);
    // Compared with `loaded`, not `entry`: the edits are not in the file yet, so a changed entry
    // would look as if it had moved.
    if (!StillInPlace(year, recno, loaded)) {
      RefuseMovedEntry(session);
      return;
    }
    year.Write(recno, EncodeEntry(entry));
    // Flushed inside the try, so a Failure raised while writing out still reaches the error box.
    year.Flush();
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
  }
}

// The box and the pointer over its four lines until the entry is saved, deleted or
// left, or the user steps to another record.
EditOutcome EditLoadedEntry(Session& session, int recno, const EntryRecord& loaded) {
  // `loaded` stays as it was read, because saving and deleting need it to recognise the record.
  EntryRecord entry = loaded;
  for (;;) {
    ShowEntryBox(session, entry);
    const int result = PointerSelect(session, 9, 12, 12, session.Color(ColorRole::kInfoFg),
                                     session.Color(ColorRole::kInfoBg));
    switch (result) {
      case 9: {
        UseMainScreenColors(session);
        std::string date;
        EnterDate(session, 9, 14, date);
        entry.entryDate = FitText(date, 8);
        break;
      }
      case 10:
        EditCategoryCode(session, entry);
        break;
      case 11:
        EditAmount(session, entry);
        break;
      case 12:
        EditNote(session, entry);
        break;
      case kSaveKey:
        SaveEntry(session, recno, loaded, entry);
        return EditOutcome::kDone;
      case select_codes::kDel:
      case kDeleteKey:
        // Ends the editing whatever the answer: a refused delete also closes the box and drops the
        // edits.
        DeleteEntry(session, recno, loaded);
        return EditOutcome::kDone;
      case select_codes::kLeftOrEsc:
        ShowWarning(session, 53, "Record has not been changed...");
        return EditOutcome::kDone;
      // Stepping leaves without saving and without a message.
      case select_codes::kPgDn:
        return EditOutcome::kNext;
      case select_codes::kPgUp:
        return EditOutcome::kPrevious;
      default:
        break;
    }
  }
}

}  // namespace

void EditEntry(Session& session, int& recno) {
  for (;;) {
    const int n = RecordCount(session.book, session.book.year.Entries(), EntryRecord::kSize);
    // The file may have shrunk since the caller listed it.
    if (n == 0) return;
    // Must follow the test for 0, since clamp is undefined when the upper bound is below the
    // lower. With 9 entries, a `recno` of 12 becomes 9.
    recno = std::clamp(recno, 1, n);
    const EntryRecord entry = DecodeEntry(
        session.book.files.Open(session.book.year.Entries(), EntryRecord::kSize).Read(recno));
    DrawBox(session, Box{3, 3, 22, 4}, BoxFrame::kNone, RoleColors(session, ColorPairRole::kMain),
            BoxShadow::kNone);
    switch (EditLoadedEntry(session, recno, entry)) {
      case EditOutcome::kDone:
        return;
      case EditOutcome::kNext:
        // At the last of 9 entries `recno` becomes 10, the bell sounds and it returns to 9; that
        // record is then loaded afresh from the file.
        if (++recno > n) {
          session.console.Bell();
          recno = n;
        }
        break;
      case EditOutcome::kPrevious:
        if (--recno < 1) {
          session.console.Bell();
          recno = 1;
        }
        break;
    }
  }
}

void DeleteEntry(Session& session, int recno) {
  DeleteRecord(session, recno, nullptr);
}

// Handed on as a pointer, so that null can stand for having no shown entry to compare.
void DeleteEntry(Session& session, int recno, const EntryRecord& shown) {
  DeleteRecord(session, recno, &shown);
}

}  // namespace lw
