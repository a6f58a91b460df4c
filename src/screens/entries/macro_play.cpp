// The play of a macro: the date, the go-ahead, the data lines copied to the scratch file,
// a progress line per entry, and the entries written into the year file in one go.
#include "screens/entries/macro_play.h"

#include <optional>
#include <string>
#include <vector>

#include "book/macro_insertion.h"
#include "book/macro_lines.h"
#include "book/number_text.h"
#include "book/records.h"
#include "platform/failure.h"
#include "platform/scratch_names.h"
#include "ui/draw.h"
#include "ui/edit_field.h"
#include "ui/enter_date.h"
#include "ui/error_box.h"
#include "ui/progress.h"

namespace lw {
namespace {

std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string AskDate(Session& session) {
  DrawBox(session, Box{17, 4, 19, 35}, BoxFrame::kDouble, RoleColors(session, ColorPairRole::kInfo),
          BoxShadow::kDrop);
  session.console.Print(18, 7, "Date?");
  std::string date;
  EnterDate(session, 18, 16, date);
  return date;
}

bool AskContinue(Session& session, const std::string& fileName, const std::string& date) {
  const int fg = session.Color(ColorRole::kMainFg);
  const int bg = session.Color(ColorRole::kMainBg);
  DrawBox(session, Box{1, 1, 24, 80}, BoxFrame::kNone, ColorPair{fg, bg}, BoxShadow::kNone,
          kShadeFill);
  DrawBox(session, Box{9, 15, 13, 65}, BoxFrame::kSingle, ColorPair{fg, bg}, BoxShadow::kDrop);
  std::string ready = "Ready to run macro file: " + UpperCase(fileName);
  CenterText(session, 10, ready);
  std::string onDate = "on date: " + date;
  CenterText(session, 11, onDate);
  std::string question = "Continue? (Y/n)";
  CenterText(session, 12, question);
  return !IsLetterKey(session.console.ReadKey(), 'N');
}

// The data lines as the scratch file's fixed records, read back as the play uses them.
std::string CopyToScratch(Session& session, const ScratchFile& scratch,
                          const std::vector<std::string>& lines) {
  RecordFile records = session.book.files.CreateEmpty(scratch.Path(), MacroLine::kSize);
  std::string bytes;
  for (const std::string& line : lines) bytes += EncodeMacroLine(MacroLine{FitText(line, 80)});
  if (!bytes.empty()) records.WriteRecords(1, bytes);
  return records.ReadAll();
}

void ShowEntryLine(Session& session, const EntryRecord& entry) {
  const int fg = session.Color(ColorRole::kMainFg);
  const int bg = session.Color(ColorRole::kMainBg);
  DrawBox(session, Box{11, 8, 13, 72}, BoxFrame::kSingle, ColorPair{fg, bg}, BoxShadow::kDrop);
  std::string line = entry.entryDate + " " + entry.categoryCode + " " + NumberString(entry.amount) +
                     " " + entry.note;
  CenterText(session, 12, line);
}

// The Part's error path: the failure, what became of the play, a pause.
void ShowPlayFailure(Session& session, const Failure& failure, const std::string& outcome) {
  Console& console = session.console;
  console.SetColor(session.Color(ColorRole::kInfoFg), session.Color(ColorRole::kInfoBg));
  console.Print(21, 2,
                "Error " + std::to_string(failure.Number()) + " " + std::string(failure.Text()));
  console.Print(22, 2, outcome);
  console.Pause(2);
}

std::string NothingInserted(const std::string& fileName) {
  return "no entry of " + fileName + " was inserted";
}

// "1 entry was", "2 entries were".
std::string EntriesWere(std::size_t count) {
  return count == 1 ? "1 entry was" : std::to_string(count) + " entries were";
}

// Both counts in words as short as this keep the message inside its box for any count a
// macro can hold.
std::string FullYearMessage(std::size_t inserted, std::size_t left) {
  if (inserted == 0) return "The year is full: no entry was inserted";
  return "The year is full: " + std::to_string(inserted) + " inserted, " + std::to_string(left) +
         " left out";
}

// The entries a play inserts, each shown with the progress as it is taken; a year that
// fills up or an amount that cannot be read ends the list.
struct Collected {
  std::vector<EntryRecord> entries;
  std::size_t left = 0;  // entries the year had no room for
  std::optional<Failure> failure;
};

Collected ShowAndCollectEntries(Session& session, std::string_view records,
                                const std::string& date) {
  DrawBox(session, Box{1, 1, 23, 80}, BoxFrame::kNone, RoleColors(session, ColorPairRole::kMain),
          BoxShadow::kNone, kShadeFill);
  const int m = static_cast<int>(records.size() / MacroLine::kSize);
  // Rounded to the nearest: a group of two lines is an entry, a single line none.
  const int e = (m + 1) / 3;
  auto line = [&](int p) {
    return p <= m ? RecordAt(records, MacroLine::kSize, p) : std::string_view();
  };

  const int before = RecordCount(session.book, session.book.year.Entries(), EntryRecord::kSize);
  const std::size_t room =
      before < kMaxRecords ? static_cast<std::size_t>(kMaxRecords - before) : 0;
  Collected collected;
  std::vector<EntryRecord>& entries = collected.entries;
  for (int k = 1, p = 1; p < m; ++k, p += 3) {
    ShowProgress(session, e, k, "inserting macro entries...");
    EntryRecord entry;
    try {
      entry = MacroEntry(date, line(p), line(p + 1), line(p + 2));
    } catch (const Failure& unreadable) {
      collected.failure = unreadable;
      break;
    }
    ShowEntryLine(session, entry);
    session.console.SetColor(session.Color(ColorRole::kInfoFg), session.Color(ColorRole::kInfoBg));
    if (entries.size() == room) {
      collected.left = static_cast<std::size_t>(e) - entries.size();
      break;
    }
    session.console.Print(25, 1, std::string(16, ' '));
    ShowWorking(session, 25, 2);
    if (before + static_cast<int>(entries.size()) < 100) session.console.Pause(1);
    entries.push_back(std::move(entry));
  }
  return collected;
}

}  // namespace

void PlayMacro(Session& session, const std::string& fileName) {
  const std::string date = AskDate(session);
  if (!AskContinue(session, fileName, date)) return;

  ScratchFile scratch(session.book.files.WorkingDir() / scratch_names::kMacroLines);
  std::string macroText;
  try {
    macroText = session.book.files.ReadWhole(fileName);
  } catch (const Failure& failure) {
    ShowPlayFailure(session, failure, "can't find macro file " + fileName);
    return;
  }
  std::string records;
  try {
    records = CopyToScratch(session, scratch, MacroDataLines(macroText));
  } catch (const Failure& failure) {
    ShowPlayFailure(session, failure, NothingInserted(fileName));
    return;
  }

  const Collected collected = ShowAndCollectEntries(session, records, date);
  const std::vector<EntryRecord>& entries = collected.entries;
  try {
    if (!entries.empty()) InsertEntriesInOrder(session.book, entries);
  } catch (const Failure& writeFailure) {
    ShowPlayFailure(session, writeFailure, NothingInserted(fileName));
    return;
  }
  if (collected.left > 0) ShowMessageBox(session, FullYearMessage(entries.size(), collected.left));
  if (collected.failure) {
    ShowPlayFailure(session, *collected.failure,
                    EntriesWere(entries.size()) + " inserted before it");
  }
}

}  // namespace lw
