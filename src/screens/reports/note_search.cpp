// The note search: the question, the walk with its status line, the hit box and the way
// into the entry editor and back.
#include "screens/reports/note_search.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "book/blanks.h"
#include "book/category_lookup.h"
#include "book/number_text.h"
#include "book/records.h"
#include "screens/entries/amount_line.h"
#include "screens/entries/edit_entry.h"
#include "screens/entries/entry_order.h"
#include "ui/counted_line.h"
#include "ui/draw.h"
#include "ui/edit_field.h"
#include "ui/function_bar.h"
#include "ui/pointer_select.h"

namespace lw {
namespace {

constexpr int kStatusRow = 23;
constexpr int kEditKey = select_codes::kF1 + 2;  // F3
constexpr std::size_t kNoteWidth = 40;
constexpr std::size_t kBlock = 8;  // note bytes looked at in one go

enum class HitChoice { kNext, kEdit, kStop };

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperAscii(c);
  return out;
}

// `upper` is upper-cased already; `part` is compared as it would be upper-cased.
bool EqualsUpper(std::string_view part, std::string_view upper) {
  for (std::size_t i = 0; i < part.size(); ++i) {
    if (UpperAscii(part[i]) != upper[i]) return false;
  }
  return true;
}

// Whether `text` (upper-cased, without blanks) stands at place i of the note, at the
// first or the second character of a word.
bool StandsAt(std::string_view note, std::size_t i, std::string_view text) {
  const bool wordStart = i == 0 || note[i - 1] == ' ';
  const bool wordSecond = !wordStart && (i == 1 || note[i - 2] == ' ');
  return (wordStart || wordSecond) && EqualsUpper(note.substr(i, text.size()), text);
}

// Whether one of eight bytes, with bit 5 set, equals `folded`: a zero byte of the
// difference sets the top bit of the test (and any stray bits only beside a real one).
std::uint64_t FoldedBytes(const char* eight, char folded) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  std::uint64_t bytes = 0;
  std::memcpy(&bytes, eight, kBlock);
  const std::uint64_t difference =
      (bytes | (kOnes * 0x20)) ^ (kOnes * static_cast<unsigned char>(folded));
  return (difference - kOnes) & ~difference & (kOnes * 0x80);
}

// Whether some byte of `note` (at least eight long) folds to `folded`: the blocks, the last
// one overlapping the one before it, tested without a branch between them.
bool HoldsFolded(std::string_view note, char folded) {
  std::uint64_t found = FoldedBytes(note.data() + note.size() - kBlock, folded);
  for (std::size_t block = 0; block + kBlock <= note.size(); block += kBlock) {
    found |= FoldedBytes(note.data() + block, folded);
  }
  return found != 0;
}

// The search text, looked at once for the many notes it is held against.
class NoteFinder {
 public:
  explicit NoteFinder(std::string_view text)
      : text_(text),
        folded_(text.empty() ? ' ' : static_cast<char>(text[0] | 0x20)),
        hasBlank_(text.find(' ') != std::string_view::npos) {}

  // A word's characters contain no blank, so the text can only stand at a word's first or
  // second character, and then it lies wholly inside that word.
  bool Matches(std::string_view note) const {
    if (text_.empty()) return note.find(' ') != std::string_view::npos;
    if (hasBlank_ || text_.size() > note.size()) return false;
    return StandsInNote(note);
  }

  // The same for the note of a record, kNoteWidth long. Setting bit 5 folds the case of a
  // letter; a byte it folds wrongly is a candidate that the exact comparison turns down.
  // Most notes hold no candidate at all, and the walk turns them down inline.
  bool MatchesRecordNote(const char* note) const {
    const std::string_view whole(note, kNoteWidth);
    return (text_.empty() || HoldsFolded(whole, folded_)) && Matches(whole);
  }

 private:
  bool StandsInNote(std::string_view note) const {
    const std::size_t last = note.size() - text_.size();  // the last place the text can start
    for (std::size_t block = 0; block <= last; block += kBlock) {
      const std::size_t end = std::min(block + kBlock, last + 1);
      if (block + kBlock <= note.size() && FoldedBytes(note.data() + block, folded_) == 0) {
        continue;
      }
      for (std::size_t i = block; i < end; ++i) {
        if (static_cast<char>(note[i] | 0x20) == folded_ && StandsAt(note, i, text_)) return true;
      }
    }
    return false;
  }

  std::string_view text_;
  char folded_;
  bool hasBlank_;
};

void UseInfoColors(Session& session) {
  session.console.SetColor(session.Color(ColorRole::kInfoFg), session.Color(ColorRole::kInfoBg));
}

void ShowSearchBar(Session& session) {
  ShowFunctionBar(session, FunctionBar::kNoteSearch, RoleColors(session, ColorPairRole::kAltBar));
}

void ClearWorkArea(Session& session) {
  DrawBox(session, Box{2, 1, 22, kScreenColumns}, BoxFrame::kNone,
          RoleColors(session, ColorPairRole::kMain), BoxShadow::kNone);
}

void ClearStatusRow(Session& session) {
  DrawBox(session, Box{kStatusRow, 1, kStatusRow, kScreenColumns}, BoxFrame::kNone,
          RoleColors(session, ColorPairRole::kInfo), BoxShadow::kNone);
}

void DrawInfoBox(Session& session, int top, int bottom) {
  DrawBox(session, Box{top, 15, bottom, 63}, BoxFrame::kDouble,
          RoleColors(session, ColorPairRole::kInfo), BoxShadow::kDrop);
}

std::string AskSearchText(Session& session) {
  Console& console = session.console;
  console.SetColor(session.Color(ColorRole::kMainFg), session.Color(ColorRole::kMainBg));
  console.ClearScreen();
  ShowSearchBar(session);
  DrawInfoBox(session, 8, 13);
  console.Print(9, 17, "This utility will search the note field");
  console.Print(10, 17, "in all your records to find the group of");
  console.Print(11, 17, "characters you enter below. You may enter an ");
  console.Print(12, 17, "entire word, or just the first part of a word.");
  DrawInfoBox(session, 16, 18);
  console.Print(17, 17, "Find what?: ");
  std::string text = session.lastSearchText;
  int exitCode = 0;
  // Whatever key ends the field, Esc too, the search runs.
  EditField(session, FieldMode::kText, text, 17, 31, 20, exitCode);
  session.lastSearchText = UpperAscii(TrimBlanks(text));
  return session.lastSearchText;
}

// "Searching For -> ... : Looking at record: n of count" on row 23, counted record by
// record, or after a hit that was passed the row that says where the walk stands.
class StatusLine {
 public:
  StatusLine(Session& session, const std::string& text, int count)
      : session_(session),
        text_(text),
        count_(count),
        counted_(kStatusRow, 2, "Searching For -> " + text + " : Looking at record: ",
                 " of " + PrintedNumber(count)) {}

  // Nothing draws between one record's Show and the next one's, so a step keeps the
  // colours the row was last written in.
  void Show(int recno) {
    if (counted_.WritesWhole(recno)) UseInfoColors(session_);
    counted_.Show(session_.console, recno);
  }

  void ShowResumed(int recno) {
    ClearStatusRow(session_);
    session_.console.Print(kStatusRow, 5,
                           "Searching For: " + text_ + " Looking at record: " +
                               PrintedNumber(recno) + " of " + PrintedNumber(count_));
    counted_.Forget();
  }

  void Cleared() { counted_.Forget(); }

 private:
  Session& session_;
  std::string text_;
  int count_;
  CountedLine counted_;
};

HitChoice ShowHit(Session& session, const EntryRecord& entry) {
  Console& console = session.console;
  console.Bell();
  ClearWorkArea(session);
  DrawInfoBox(session, 8, 13);
  console.Print(9, 19, entry.entryDate);
  console.Print(10, 19, entry.categoryCode);
  std::string name(16, ' ');
  LookupCategoryName(session.book, entry.categoryCode, name);
  console.Print(10, 21, " " + name);
  ShowSignedAmount(session, 11, 19, entry.amount, session.Color(ColorRole::kInfoFg),
                   session.Color(ColorRole::kInfoBg));
  console.Print(12, 19, entry.note);
  // The pointer is drawn in the bar's background: only the key matters here.
  const int bg = session.Color(ColorRole::kAltBarBg);
  switch (PointerSelect(session, 1, 1, 1, bg, bg)) {
    case kEditKey:
      return HitChoice::kEdit;
    case select_codes::kLeftOrEsc:
      return HitChoice::kStop;
    default:
      return HitChoice::kNext;
  }
}

bool EscPressed(Session& session) {
  const auto key = session.console.PollKey();
  return key && *key == keys::kEsc;
}

// The note of record k (from 1) of what ReadRecords returned, which holds it whole.
const char* NoteOf(const std::string& records, int k) {
  return records.data() + static_cast<std::size_t>(k - 1) * EntryRecord::kSize +
         EntryRecord::kNoteAt;
}

}  // namespace

bool NoteMatches(std::string_view note, std::string_view text) {
  return NoteFinder(text).Matches(note);
}

void NoteSearch(Session& session, const std::string& fileName) {
  const std::string text = AskSearchText(session);
  ClearStatusRow(session);
  std::string records = ReadRecords(session.book, fileName, EntryRecord::kSize);
  // The count stays as it was at the start, even when an edit removes entries.
  const int count = static_cast<int>(records.size() / EntryRecord::kSize);
  StatusLine status(session, text, count);
  const NoteFinder finder(text);
  int recno = 1;
  while (recno <= count) {
    if (EscPressed(session)) return;
    status.Show(recno);
    // Entries an edit removed leave positions past the end, which hold nothing to find.
    const bool present = static_cast<std::size_t>(recno) * EntryRecord::kSize <= records.size();
    if (!present || !finder.MatchesRecordNote(NoteOf(records, recno))) {
      ++recno;
      continue;
    }
    switch (ShowHit(session, DecodeEntry(RecordAt(records, EntryRecord::kSize, recno)))) {
      case HitChoice::kStop:
        return;
      case HitChoice::kEdit:
        // The walk goes on at the record the editor was left on, read again.
        EditEntry(session, recno);
        ShowSearchBar(session);
        ClearWorkArea(session);
        ClearStatusRow(session);
        status.Cleared();
        records = ReadRecords(session.book, fileName, EntryRecord::kSize);
        break;
      case HitChoice::kNext:
        ShowSearchBar(session);
        status.ShowResumed(recno);
        ++recno;
        break;
    }
  }
}

}  // namespace lw
