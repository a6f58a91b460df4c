// The category register: the entries of one category listed from a scratch copy, twenty
// at a time, with their count and total; entries open in the entry editor from here.
#include "screens/categories/category_register.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "book/category_file.h"
#include "book/number_text.h"
#include "book/records.h"
#include "platform/failure.h"
#include "platform/scratch_names.h"
#include "screens/main/entry_lines.h"
#include "screens/main/sign_on.h"
#include "ui/draw.h"
#include "ui/error_box.h"
#include "ui/function_bar.h"
#include "ui/pointer_select.h"

namespace lw {

namespace {

// Lists one category of the year file. The matching records are filtered in memory, written to a
// scratch copy and paged from there. BrowseRegister turns keys into paging or an Ending, and
// ShowCategoryRegister acts on the Ending only after the copy is gone, then builds a new showing
// so that changes made meanwhile appear. The copy numbers its records differently from the year
// file, so an entry to open travels back as its record bytes and is looked up again by content.
constexpr int kListTop = 3;
constexpr int kListBottom = 22;
constexpr int kListColumn = 5;
constexpr int kPointerColumn = 3;
// One record per row: rows 3 to 22 hold exactly 20. This and the two row limits must change
// together, because a row is turned into a record number by plain offset.
constexpr int kPageSize = 20;
constexpr int kF2 = select_codes::kF1 + 1;

// How one showing of the register ends. The copy is already gone when any of them runs.
enum class Outcome { kLeave, kRestart, kHelp, kNewEntry, kLock, kOpen };

// The record's bytes are carried, not its number, because a number in the copy means nothing in
// the year file. `chosen` stays empty for every outcome but kOpen.
struct Ending {
  Outcome outcome = Outcome::kLeave;
  std::string chosen;  // the copy's record of the entry to open
};

// `first` and `last` are record numbers in the copy, counted from 1 and both inclusive. `last`
// starts at a full page even when `count` is smaller.
struct RegisterPage {
  std::string copyName;
  int count = 0;  // records in the copy
  int first = 1;
  int last = kPageSize;
};

std::string YearOf(const Session& session) {
  return session.book.year.Digits();
}

// The year file's records as one text, read in one pass.
std::string ReadYearRecords(Session& session) {
  return ReadRecords(session.book, session.book.year.Entries(), EntryRecord::kSize);
}

// `k` counts from 1. The view points into `all`, which must outlive it.
std::string_view RecordOf(std::string_view all, int k) {
  return RecordAt(all, EntryRecord::kSize, k);
}

// The division drops a trailing piece shorter than a record, so loops up to this count meet whole
// records only.
int CountOf(std::string_view all) {
  return static_cast<int>(all.size() / EntryRecord::kSize);
}

// The year file's entries of one category, in year-file order.
std::string CollectCategoryEntries(Session& session, const std::string& code) {
  const std::string all = ReadYearRecords(session);
  std::string matching;
  for (int k = 1; k <= CountOf(all); ++k) {
    const std::string_view record = RecordOf(all, k);
    // Exactly two characters are compared, so `code` must already be fitted to two; a
    // one-character code would match nothing.
    if (record.substr(EntryRecord::kCodeAt, 2) == code) matching += record;
  }
  return matching;
}

void ShowNoEntriesBox(Session& session, const std::string& name) {
  DrawBox(session, Box{11, 6, 13, 68}, BoxFrame::kDouble, RoleColors(session, ColorPairRole::kInfo),
          BoxShadow::kDrop);
  session.console.Print(12, 8,
                        "There are no " + YearOf(session) + " records for category -> " + name);
  session.console.Print(13, 30, " (any key...) ");
  session.console.ReadKey();
}

// The total is printed straight after the text: a lead of 40 characters starting at column 2 puts
// it at column 42.
void ShowRegisterStatus(Session& session, int count, const std::string& name,
                        std::optional<Money> total) {
  Console& console = session.console;
  const std::string lead =
      PrintedNumber(count) + " " + YearOf(session) + " records for category -> " + name;
  console.SetColor(session.Color(ColorRole::kSecondaryHighlight), console.Background());
  console.Print(24, 2, lead);
  ShowTotal(session, 24, 2 + static_cast<int>(lead.size()), total);
}

void ListRegisterPage(Session& session, RegisterPage& page) {
  int row = kListTop;
  ShowEntryLines(session, page.copyName, row, kListColumn, page.first, page.last);
}

// Stops at row 23, so the count and total on row 24 survive paging without being printed again.
void ClearListArea(Session& session) {
  DrawBox(session, Box{2, 1, 23, 80}, BoxFrame::kNone, RoleColors(session, ColorPairRole::kMain),
          BoxShadow::kNone);
}

int SelectRow(Session& session, ColorRole pointerRole) {
  return PointerSelect(session, kListTop, kPointerColumn, kListBottom, session.Color(pointerRole),
                       session.Color(ColorRole::kMainBg));
}

// The page commands act here; every other command ends this showing of the register.
Ending BrowseRegister(Session& session, RegisterPage& page) {
  ClearListArea(session);
  ListRegisterPage(session, page);
  ColorRole pointerRole = ColorRole::kSecondaryHighlight;
  for (;;) {
    const int result = SelectRow(session, pointerRole);
    // Undoes the colour that Home sets, which therefore lasts for one selection only.
    pointerRole = ColorRole::kSecondaryHighlight;
    if (result >= kListTop && result <= kListBottom) {
      // With `first` at 21, row 5 gives 5 + 21 - 3 = record 23.
      const int index = result + page.first - kListTop;
      // A row below the last entry: with `first` 1 and `last` 5, row 10 gives 8, and the register
      // is rebuilt instead of reading past the page.
      if (index > page.last) return {Outcome::kRestart, {}};
      const RecordFile copy = session.book.files.Open(page.copyName, EntryRecord::kSize);
      // The record has to be read out now, since the copy disappears when the showing returns.
      return {Outcome::kOpen, copy.Read(index)};
    }
    switch (result) {
      case select_codes::kPgDn:
        ClearListArea(session);
        PageDown(session, page.first, page.last, page.count);
        break;
      case select_codes::kPgUp:
        ClearListArea(session);
        PageUp(session, page.first, page.last);
        break;
      case select_codes::kEnd:
        // With 45 records the last page is 26 to 45; with 5, 5 - 19 is -14 and `first` is held at
        // 1.
        page.last = RecordCount(session.book, page.copyName, EntryRecord::kSize);
        ClearListArea(session);
        page.first = std::max(page.last - (kPageSize - 1), 1);
        break;
      case select_codes::kHome:
        page.first = 1;
        page.last = kPageSize;
        pointerRole = ColorRole::kPositive;
        break;
      case select_codes::kSpace:
        if (session.screens.tinyCalc) session.screens.tinyCalc(session, 3, 63);
        ClearListArea(session);
        break;
      case select_codes::kF1:
        return {Outcome::kHelp, {}};
      case select_codes::kIns:
      case kF2:
        return {Outcome::kNewEntry, {}};
      case select_codes::kLock:
        return {Outcome::kLock, {}};
      case select_codes::kLeftOrEsc:
        return {Outcome::kLeave, {}};
      default:
        // An unlisted key rebuilds the register from the year file.
        return {Outcome::kRestart, {}};
    }
    ListRegisterPage(session, page);
  }
}

// One showing: the copy, the count, the total and the first page, then the commands.
// The copy lives exactly as long as this call, so it is gone on every way out.
Ending ShowRegisterOnce(Session& session, const std::string& name, const std::string& code) {
  ShowFunctionBar(session, FunctionBar::kCategoryRegister,
                  RoleColors(session, ColorPairRole::kAltBar));
  session.console.SetColor(session.Color(ColorRole::kMainFg), session.Color(ColorRole::kMainBg));
  session.console.PrintRepeated(24, 1, ' ', kScreenColumns);

  RegisterPage page;
  page.copyName = session.book.scratchPath + std::string(scratch_names::kRegisterCopy);
  // Declared outside the try so that the copy outlasts it and is still there for BrowseRegister.
  // It stays empty when nothing matches.
  std::optional<ScratchFile> scratch;
  try {
    const std::string matching = CollectCategoryEntries(session, code);
    if (matching.empty()) {
      ShowNoEntriesBox(session, name);
      return {Outcome::kLeave, {}};
    }
    // Taken before the file is created, so a copy that fails halfway through writing is removed
    // too.
    scratch.emplace(session.book.files.Resolve(page.copyName));
    {
      // The inner block ends this RecordFile before the copy is counted and summed by name.
      RecordFile copy = session.book.files.CreateEmpty(scratch->Path(), EntryRecord::kSize);
      copy.WriteRecords(1, matching);
    }
    page.count = RecordCount(session.book, page.copyName, EntryRecord::kSize);
    const int matches = static_cast<int>(matching.size() / EntryRecord::kSize);
    ShowRegisterStatus(session, matches, name, SumAmounts(session, page.copyName));
  } catch (const Failure& failure) {
    scratch.reset();
    ShowErrorBox(session, failure);
    return {Outcome::kLeave, {}};
  }
  return BrowseRegister(session, page);
}

// The year file's first record equal to `chosen` in date, code and note; 0 when none.
int FindEntryLike(Session& session, std::string_view chosen) {
  const std::string all = ReadYearRecords(session);
  for (int k = 1; k <= CountOf(all); ++k) {
    const std::string_view record = RecordOf(all, k);
    // The first part runs from the date through the two code characters, the second from the note
    // to the record's end; bytes between them are not compared. `chosen` must be a whole record,
    // as substr throws when its start lies past the end.
    if (record.substr(0, EntryRecord::kCodeAt + 2) == chosen.substr(0, EntryRecord::kCodeAt + 2) &&
        record.substr(EntryRecord::kNoteAt) == chosen.substr(EntryRecord::kNoteAt)) {
      return k;
    }
  }
  return 0;
}

}  // namespace

// Fits name and code to their field widths once, then loops until the user leaves or the chosen
// entry is no longer found. Every other ending leads to a fresh showing.
void ShowCategoryRegister(Session& session, const std::string& name, const std::string& code) {
  const std::string fullName = FitText(name, 16);
  const std::string fullCode = FitText(code, 2);
  for (;;) {
    Ending ending = ShowRegisterOnce(session, fullName, fullCode);
    switch (ending.outcome) {
      case Outcome::kLeave:
        return;
      case Outcome::kRestart:
        break;
      case Outcome::kHelp:
        if (session.screens.helpScreen) session.screens.helpScreen(session);
        break;
      case Outcome::kNewEntry:
        if (session.screens.newEntry) session.screens.newEntry(session);
        break;
      case Outcome::kLock:
        session.console.SetColor(7, 0);
        session.console.ClearScreen();
        LockScreen(session);
        break;
      case Outcome::kOpen: {
        int recno = FindEntryLike(session, ending.chosen);
        // The year file is read again here, so the entry may no longer be in it; 0 is never a
        // record number.
        if (recno == 0) return;
        if (session.screens.editEntry) session.screens.editEntry(session, recno);
        break;
      }
    }
  }
}

}  // namespace lw
