// The order of the year file: the sort key of an entry, the ordered insertion of a new
// entry and the lookup of a category's name by its code.
#include "entries/entry_order.h"

#include <string_view>

#include "iface10/error_box.h"
#include "iface10/progress.h"
#include "platform/failure.h"

namespace lw {
namespace {

// Reads the key's digits as one number as far as they go, and 0 for none, so a damaged
// date still gives a key that sorts. At most twelve digits: a double holds them exactly.
class KeyReader {
 public:
  void Take(char character) {
    if (stopped_ || character < '0' || character > '9') {
      stopped_ = true;
      return;
    }
    value_ = value_ * 10 + (character - '0');
  }
  // The decimal digits of a character's code: one, two or three of them.
  void TakeCode(char character) {
    const int code = static_cast<unsigned char>(character);
    if (code >= 100) Take(static_cast<char>('0' + code / 100));
    if (code >= 10) Take(static_cast<char>('0' + code / 10 % 10));
    Take(static_cast<char>('0' + code % 10));
  }
  double Value() const { return value_; }

 private:
  double value_ = 0;
  bool stopped_ = false;
};

// `date` holds at least 8 characters and `code` at least 2.
double SortKeyOf(char dateOrder, std::string_view date, std::string_view code) {
  const std::size_t month = dateOrder == 'E' ? 3 : 0;
  const std::size_t day = dateOrder == 'E' ? 0 : 3;
  KeyReader key;
  key.Take(date[6]);
  key.Take(date[7]);
  key.Take(date[month]);
  key.Take(date[month + 1]);
  key.Take(date[day]);
  key.Take(date[day + 1]);
  key.TakeCode(code[0]);
  key.TakeCode(code[1]);
  return key.Value();
}

}  // namespace

double EntrySortKey(const Session& session, const EntryRecord& entry) {
  return SortKeyOf(session.dateOrder, FitText(entry.entryDate, 8), FitText(entry.categoryCode, 2));
}

double RecordSortKey(const Session& session, std::string_view records, int k) {
  const std::string_view record =
      records.substr(static_cast<std::size_t>(k - 1) * EntryRecord::kSize, EntryRecord::kSize);
  return SortKeyOf(session.dateOrder, record.substr(0, 8), record.substr(8, 2));
}

void InsertEntryInOrder(Session& session, const EntryRecord& entry) {
  session.console.Print(25, 1, std::string(16, ' '));
  ShowWorking(session, 25, 2);
  const std::string newRecord = EncodeEntry(entry);
  const double key = EntrySortKey(session, entry);
  try {
    if (RefuseFullYear(session)) return;
    std::string records;
    int n = 0;
    {
      RecordFile year = session.files.Open(session.dataFileName, EntryRecord::kSize);
      n = year.Count();
      session.files.CheckWritable(session.dataFileName);
      if (n < 100) session.console.Pause(1);
      // A partial last record counts by the rounding of the count and is padded.
      records = year.ReadAll();
      records.resize(static_cast<std::size_t>(n) * EntryRecord::kSize, '\0');
    }
    // The file need not be in order after edits: the first record not above the new
    // key takes the new entry's place, so it goes in front of its equals.
    int place = n + 1;
    for (int i = 1; i <= n; ++i) {
      ShowWorking(session, 25, 2);
      if (RecordSortKey(session, records, i) <= key) {
        place = i;
        break;
      }
    }
    for (int j = place + 1; j <= n; ++j) ShowWorking(session, 25, 2);
    records.insert(static_cast<std::size_t>(place - 1) * EntryRecord::kSize, newRecord);
    session.files.ReplaceContents(session.dataFileName, "tempins.$$$", records);
  } catch (const Failure& failure) {
    ShowErrorBox(session, failure);
  }
}

bool RefuseFullYear(Session& session) {
  if (RecordCount(session, session.dataFileName, EntryRecord::kSize) < kMaxRecords) return false;
  ShowMessageBox(session, "The year file is full: it holds 32,767 entries");
  return true;
}

void LookupCategoryName(Session& session, const std::string& code, std::string& name) {
  const FileSystem& files = session.files;
  if (!files.Exists(session.categoryFileName)) return;
  const int n = files.CountRecords(session.categoryFileName, CategoryRecord::kSize);
  std::string records = files.ReadWhole(session.categoryFileName);
  records.resize(static_cast<std::size_t>(n) * CategoryRecord::kSize, '\0');
  for (int k = 0; k < n; ++k) {
    const CategoryRecord category = DecodeCategory(std::string_view(records).substr(
        static_cast<std::size_t>(k) * CategoryRecord::kSize, CategoryRecord::kSize));
    if (category.code == code) {
      name = category.name;
      return;
    }
  }
}

}  // namespace lw
