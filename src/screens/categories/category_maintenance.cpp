// Adding, editing and removing categories: the screens reached from the picker.
#include "screens/categories/category_maintenance.h"

#include <string>
#include <string_view>

#include "book/blanks.h"
#include "book/category_file.h"
#include "book/records.h"
#include "platform/failure.h"
#include "platform/scratch_names.h"
#include "screens/categories/category_choice.h"
#include "screens/categories/category_recode.h"
#include "screens/main/entry_lines.h"
#include "ui/draw.h"
#include "ui/edit_field.h"
#include "ui/error_box.h"

namespace lw {
namespace {

// Runs the dialogs that add, change and delete categories, working on fixed-size records of the
// category file. Adding writes a new last record and then sorts the file. Editing and removing
// choose a record first and prepare the whole new contents in memory. An edit hands those contents
// to RecodeEntries, so categories and entries change together; a removal writes the category file
// first and then asks about the entries as a separate matter.
constexpr int kMessageColumn = 62;

void DrawInformationBox(Session& session) {
  DrawBox(session, Box{18, 61, 23, 80}, BoxFrame::kSingle,
          RoleColors(session, ColorPairRole::kInfo), BoxShadow::kNone);
}

void DrawMainPanel(Session& session) {
  DrawBox(session, Box{2, 61, 23, 80}, BoxFrame::kDouble, RoleColors(session, ColorPairRole::kMain),
          BoxShadow::kDrop);
}

// The two fields of a category. No key cancels them and nothing typed is checked.
void EditNameAndCode(Session& session, std::string& name, std::string& code) {
  Console& console = session.console;
  int exitCode = 0;
  console.Print(19, 63, " Category Name?");
  EditField(session, FieldMode::kText, name, 20, 63, 16, exitCode);
  console.Print(21, 63, " Two-Letter code?");
  EditField(session, FieldMode::kText, code, 22, 63, 2, exitCode);
}

// Record numbers start at 1; a number one above the count adds a record at the end.
void WriteCategory(Session& session, int record, const CategoryRecord& category) {
  session.book.files.CheckWritable(session.book.year.Categories());
  RecordFile file = session.book.files.Open(session.book.year.Categories(), CategoryRecord::kSize);
  file.Write(record, EncodeCategory(category));
}

void ShowRemovedNotice(Session& session, const CategoryRecord& removed) {
  Console& console = session.console;
  console.PrintRepeated(24, 1, ' ', 80);
  DrawBox(session, Box{2, 61, 23, 80}, BoxFrame::kNone,
          RoleColors(session, ColorPairRole::kWarning), BoxShadow::kDrop);
  console.Bell();
  console.Bell();
  // The code and name are views into `removed`, which has to outlive this table.
  const std::pair<int, std::string_view> lines[] = {
      {3, "ATTENTION!"},       {4, removed.code},          {5, removed.name},
      {6, "has been removed"}, {7, "from category file."}, {9, "Do you also wish"},
      {10, "to remove all "},  {11, "associated "},        {12, "records? (y/N)"},
  };
  for (const auto& [row, text] : lines) console.Print(row, kMessageColumn, text);
}

}  // namespace

void AddCategory(Session& session) {
  try {
    // Tested before the fields appear, so nobody types a category that has no room.
    if (RecordCount(session.book, session.book.year.Categories(), CategoryRecord::kSize) >=
        kMaxRecords) {
      ShowMessageBox(session, "The category file is full: it holds 32,767 categories");
      return;
    }
    DrawInformationBox(session);
    std::string name;
    std::string code;
    EditNameAndCode(session, name, code);
    CategoryRecord category;
    // Name and code are fitted to the widths of the record, 16 and 2 characters, because records
    // are found by position.
    category.name = FitText(TrimTrailingBlanks(name), 16);
    category.code = FitText(UpperCode(code), 2);
    DrawBox(session, Box{18, 61, 23, 80}, BoxFrame::kSingle,
            RoleColors(session, ColorPairRole::kWarning), BoxShadow::kNone);
    session.console.Print(20, 63, " Hold on... ");
    // The count is taken again after the typing: with 12 categories the new one becomes record 13.
    // The sort must follow the write, or the new record would stay last.
    WriteCategory(
        session,
        RecordCount(session.book, session.book.year.Categories(), CategoryRecord::kSize) + 1,
        category);
    SortCategories(session.book);
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
  }
}

// For callers that hold no entry and so have no use for the old and new codes.
void EditCategory(Session& session) {
  CategoryRecode ignored;
  EditCategory(session, ignored);
}

// The edited record and the order it sorts into make the new category file, which goes in
// place together with the recoded entries.
bool EditCategory(Session& session, CategoryRecode& recode) {
  const int record =
      ChooseCategory(session, {" SELECT... ", ColorRole::kMainFg, ColorRole::kMainBg, false});
  // Leaving the list ends the edit before anything is read, and `recode` keeps what it held.
  if (record == 0) return false;
  try {
    std::string tail;
    std::string records =
        ReadRecords(session.book, session.book.year.Categories(), CategoryRecord::kSize, tail);
    // Kept apart from the edited fields: the old code finds the entries to change, and the old
    // name is shown when there are none.
    const CategoryRecord old = DecodeCategory(RecordAt(records, CategoryRecord::kSize, record));
    DrawInformationBox(session);
    std::string name = old.name;
    std::string code = old.code;
    EditNameAndCode(session, name, code);
    CategoryRecord edited;
    edited.name = FitText(name, 16);
    edited.code = FitText(UpperCode(TrimBlanks(code)), 2);
    session.book.files.CheckWritable(session.book.year.Categories());
    // Record 3 starts at twice the record size, since numbers start at 1. The encoded record must
    // be exactly one record long, or all the records after it would shift.
    records.replace(static_cast<std::size_t>(record - 1) * CategoryRecord::kSize,
                    CategoryRecord::kSize, EncodeCategory(edited));
    // Covers the list and the input fields, so the progress messages of RecodeEntries have an
    // empty panel to print on.
    DrawMainPanel(session);
    // The sort works on the copy in memory, so nothing is on disk until RecodeEntries writes. It
    // also returns true when no entry has the old code, because the category file is still written
    // then. It shows its own error box, so false needs no message here.
    if (!RecodeEntries(session, old.name, old.code, edited.name, edited.code,
                       SortedCategories(records, tail))) {
      return false;
    }
    recode = {old.code, edited.code, edited.name};
    return true;
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
    return false;
  }
}

void RemoveCategory(Session& session) {
  const int record = ChooseCategory(
      session, {" REMOVE WHAT ? ", ColorRole::kWarningFg, ColorRole::kWarningBg, true});
  if (record == 0) return;
  // Declared outside the try block because the notice and the removal of entries need it after the
  // file is written.
  CategoryRecord removed;
  try {
    std::string tail;
    std::string records =
        ReadRecords(session.book, session.book.year.Categories(), CategoryRecord::kSize, tail);
    removed = DecodeCategory(RecordAt(records, CategoryRecord::kSize, record));
    // Cutting out the bytes closes the gap: with record 3 of 5 removed, records 4 and 5 become 3
    // and 4. The others keep their order, so no sort is needed.
    records.erase(static_cast<std::size_t>(record - 1) * CategoryRecord::kSize,
                  CategoryRecord::kSize);
    // What ReadRecords split off goes back on the end, or the rewrite would lose it.
    records += tail;
    session.book.files.ReplaceContents(session.book.year.Categories(),
                                       scratch_names::kRemoveCategory, records);
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
    // Returning here keeps the notice from announcing a removal that failed.
    return;
  }
  ShowRemovedNotice(session, removed);
  // The category is already gone whatever is answered. Both questions need a Y; any other key
  // leaves the entries in the year file under their code.
  if (!IsLetterKey(session.console.ReadKey(), 'Y')) return;
  session.console.Print(15, kMessageColumn, "ARE YOU SURE? (y/N)");
  if (!IsLetterKey(session.console.ReadKey(), 'Y')) return;
  RemoveCategoryEntries(session, removed.name, removed.code);
}

}  // namespace lw
