// The entry line and the category line, the category side panel, and the sum of the
// amounts of a year-format file with the total that the status lines show.
#include "screens/main/entry_lines.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "book/number_text.h"
#include "book/records.h"
#include "ui/draw.h"

namespace lw {

namespace {

constexpr char kDiamond = 4;
constexpr int kMoreThreshold = 18;
constexpr int kPageSize = 20;

// A scratch copy (the category register's) shows the whole note, the year file 24.
std::size_t NoteWidth(std::string_view fileName) {
  return fileName.ends_with("$$$") ? 40 : 24;
}

void PrintEntryLine(Session& session, const EntryRecord& entry, int row, int column,
                    std::size_t noteWidth) {
  Console& console = session.console;
  const int bg = console.Background();
  const int mainFg = session.Color(ColorRole::kMainFg);
  if (entry.amount.raw == 0) {
    const std::string diamonds(5, kDiamond);
    console.SetColor(session.Color(ColorRole::kSecondaryHighlight), bg);
    console.Print(row, column,
                  entry.entryDate + "   " + diamonds + " ? " + diamonds + "  " +
                      entry.categoryCode + "  " + entry.note.substr(0, noteWidth));
    console.SetColor(mainFg, bg);
    return;
  }
  const std::string amount = FormatAmount(entry.amount);
  // An amount too wide for its field keeps every digit, pushes the code along and takes
  // its room from the note, so the line keeps its width inside the list's frame.
  const std::size_t extra = std::min(amount.size() - kAmountWidth, noteWidth);
  int at = column;
  const auto printPiece = [&](const std::string& piece) {
    console.Print(row, at, piece);
    at += static_cast<int>(piece.size());
  };
  // Set here, not inherited: the register's Home lists over the page right after the
  // pointer was drawn in its own colour.
  console.SetColor(mainFg, bg);
  printPiece(entry.entryDate + " " + session.book.currencySymbol);
  const ColorRole amountRole = entry.amount.raw < 0 ? ColorRole::kNegative : ColorRole::kPositive;
  console.SetColor(session.Color(amountRole), bg);
  printPiece(amount);
  console.SetColor(session.Color(ColorRole::kPrimaryHighlight), bg);
  printPiece("  " + entry.categoryCode + "  ");
  console.SetColor(mainFg, bg);
  printPiece(entry.note.substr(0, noteWidth - extra));
}

}  // namespace

void ShowEntryLines(Session& session, const std::string& fileName, int& row, int column, int first,
                    int& last) {
  const RecordFile file = session.book.files.Open(fileName, EntryRecord::kSize);
  last = std::min(last, file.Count());
  const std::size_t noteWidth = NoteWidth(fileName);
  for (int k = std::max(first, 1); k <= last; ++k) {
    PrintEntryLine(session, DecodeEntry(file.Read(k)), row, column, noteWidth);
    ++row;
  }
}

void ShowCategoryLines(Session& session, const std::string& fileName, int& row, int column,
                       int& first, int& last) {
  const RecordFile file = session.book.files.Open(fileName, CategoryRecord::kSize);
  const int count = file.Count();
  first = std::max(first, 1);
  last = std::min(last, count);
  for (int k = first; k <= last; ++k) {
    const CategoryRecord category = DecodeCategory(file.Read(k));
    session.console.Print(row, column, category.code + " " + category.name.substr(0, 10));
    ++row;
  }
  if (count > kMoreThreshold && first == 1) session.console.Print(22, 63, " (MORE...)      ");
}

void ShowCategoryPanel(Session& session) {
  DrawBox(
      session, Box{2, 61, 23, 80}, BoxFrame::kSingle,
      ColorPair{session.Color(ColorRole::kPrimaryHighlight), session.Color(ColorRole::kPopUpBg)},
      BoxShadow::kNone);
  session.console.Print(3, 64, std::string(1, kDiamond) + " categories " + kDiamond);
  int row = 4;
  int first = 1;
  int last = kMoreThreshold;
  ShowCategoryLines(session, session.book.year.Categories(), row, 64, first, last);
}

void PageDown(Session& session, int& first, int& last, int count) {
  first += kPageSize;
  last += kPageSize;
  if (count < last) {
    session.console.Bell();
    last = count;
    first = std::max(count - (kPageSize - 1), 1);
  }
}

void PageUp(Session& session, int& first, int& last) {
  first -= kPageSize;
  last -= kPageSize;
  if (first < 1) {
    session.console.Bell();
    first = 1;
    last = kPageSize;
  }
}

std::optional<Money> SumAmounts(Session& session, const std::string& fileName) {
  // Read a slice at a time into one buffer: no copy of the whole year is made, and a
  // partial last record that the count takes in sums the bytes it has.
  constexpr int kSliceRecords = 1024;
  const RecordFile file = session.book.files.Open(fileName, EntryRecord::kSize);
  const int count = file.Count();
  const auto size = static_cast<std::size_t>(EntryRecord::kSize);
  std::string slice;
  MoneySum sum;
  for (int first = 1; first <= count; first += kSliceRecords) {
    const int n = std::min(kSliceRecords, count - first + 1);
    file.ReadRange(first, n, slice);
    for (int i = 0; i < n; ++i) sum.Add(EntryAmountAt(slice, static_cast<std::size_t>(i) * size));
  }
  return sum.Total();
}

void ShowTotal(Session& session, int row, int column, std::optional<Money> total) {
  Console& console = session.console;
  const int bg = console.Background();
  const int highlight = session.Color(ColorRole::kSecondaryHighlight);
  const std::string opening = std::string(" (Totaling ") + session.book.currencySymbol;
  console.SetColor(highlight, bg);
  console.Print(row, column, opening);
  column += static_cast<int>(opening.size());
  const bool negative = !total || *total < Money{};
  console.SetColor(session.Color(negative ? ColorRole::kNegative : ColorRole::kPositive), bg);
  const std::string amount = FormatTotal(total);
  console.Print(row, column, amount);
  column += static_cast<int>(amount.size());
  console.SetColor(highlight, bg);
  console.Print(row, column, ")");
}

}  // namespace lw
