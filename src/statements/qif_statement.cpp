// QIF records: a line per field, the field's letter first, "^" at the end of each record.
#include "statements/qif_statement.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "book/ascii_digit.h"
#include "book/blanks.h"
#include "statements/bank_amount.h"
#include "statements/byte_search.h"
#include "statements/description_buffer.h"
#include "statements/import_refusal.h"
#include "statements/statement_text.h"

namespace lw {

namespace {

// Two-digit years after a slash or a dash are 1970 to 2069; after an apostrophe, as
// Quicken writes the years from 2000 on, they are 2000 to 2099.
constexpr int kCenturyPivot = 70;

constexpr std::array<int, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool IsDayOf(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDaysInMonth[static_cast<std::size_t>(month - 1)] + (month == 2 && leap);
}

// A date as Quicken writes it: "3/ 4'26", "03/04/2026", "3/4/26", "03-04-2026", or the
// year first, "2026-03-04". Blanks may pad a number in front.
std::optional<CivilDate> ReadQifDate(std::string_view text, DateOrder order) {
  std::array<int, 3> numbers{};
  std::array<int, 3> digits{};
  bool apostrophe = false;
  const char* at = text.data();
  const char* const end = at + text.size();
  for (std::size_t part = 0;; ++part) {
    while (at < end && *at == ' ') ++at;
    int number = 0;
    int count = 0;
    for (; at < end && IsDigit(*at); ++at) {
      if (++count > 4) return {};
      number = number * 10 + (*at - '0');
    }
    if (count == 0) return {};
    numbers[part] = number;
    digits[part] = count;
    if (part == 2) break;
    if (at == end) return {};
    const char separator = *at++;
    if (separator != '/' && separator != '-' && separator != '.' &&
        (separator != '\'' || part != 1)) {
      return {};
    }
    apostrophe = separator == '\'';
  }
  if (at != end) return {};
  std::size_t yearAt = 2;
  std::size_t monthAt = order == DateOrder::kDmy ? 1 : 0;
  if (digits[0] == 4 || order == DateOrder::kYmd) {
    yearAt = 0;
    monthAt = 1;
  }
  const std::size_t dayAt = 3 - yearAt - monthAt;
  if (digits[yearAt] == 3 || digits[monthAt] > 2 || digits[dayAt] > 2) return {};
  int year = numbers[yearAt];
  if (digits[yearAt] <= 2) year += apostrophe || year < kCenturyPivot ? 2000 : 1900;
  if (!IsDayOf(year, numbers[monthAt], numbers[dayAt])) return {};
  return CivilDate{numbers[monthAt], numbers[dayAt], year};
}

enum class Section { kNone, kTaken, kPassedOver };

// A section's header: the register types are taken, every other "!" line begins a section
// that is passed over, but !Option and !Clear, which only switch Quicken's reading.
std::optional<Section> HeaderSection(std::string_view line) {
  std::string folded;
  for (const char c : line) folded += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  if (folded.starts_with("!option:") || folded.starts_with("!clear:")) return {};
  if (folded == "!type:bank" || folded == "!type:ccard" || folded == "!type:cash") {
    return Section::kTaken;
  }
  return Section::kPassedOver;
}

// A record's fields as they stand in the text; a field the record does not hold has no
// data, one it holds empty has.
struct QifRecord {
  int line = 0;  // where it begins, 0 while none is open
  std::string_view date;
  std::string_view total;   // T
  std::string_view amount;  // U, the same amount, taken when there is no T
  std::string_view payee;
  std::string_view memo;
};

bool HoldsCaseBlind(std::string_view text, std::string_view part) {
  const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return std::search(text.begin(), text.end(), part.begin(), part.end(),
                     [&fold](char a, char b) { return fold(a) == fold(b); }) != text.end();
}

// The note: the payee, then the memo unless the payee holds it already, capitals or not.
// The payee or the memo alone as it stands; both joined in `joined`, kept from one record
// to the next so that no string is made for each.
std::string_view NoteOf(const QifRecord& record, std::string& joined) {
  const std::string_view payee = record.payee;
  const std::string_view memo = record.memo;
  if (memo.empty() || HoldsCaseBlind(payee, memo)) return payee;
  if (payee.empty()) return memo;
  joined.assign(payee);
  joined += ' ';
  joined += memo;
  return joined;
}

class QifReader {
 public:
  explicit QifReader(const StatementOptions& options)
      : order_(options.dateOrder.value_or(DateOrder::kMdy)) {}

  void ReadLine(std::string_view line, int number) {
    if (line.empty()) return;
    if (line.front() == '!') {
      const std::optional<Section> section = HeaderSection(line);
      if (!section) return;
      RefuseOpenRecord(line);
      section_ = *section;
      if (section_ == Section::kTaken) {
        taken_ = true;
      } else if (passedOver_.size() < kNamesListed) {
        passedOver_.emplace_back(line);
      }
      return;
    }
    if (section_ == Section::kNone) {
      throw ImportRefusal(number, "a QIF record before any !Type line");
    }
    if (section_ == Section::kPassedOver) return;
    if (line.front() == '^') return EndRecord();
    if (record_.line == 0) record_.line = number;
    const std::string_view value = TrimWhiteSpace(line.substr(1));
    switch (line.front()) {
      case 'D':
        Keep(record_.date, value);
        break;
      case 'T':
        Keep(record_.total, value);
        break;
      case 'U':
        Keep(record_.amount, value);
        break;
      case 'P':
        Keep(record_.payee, value);
        break;
      case 'M':
        Keep(record_.memo, value);
        break;
      default:
        break;  // splits, number, cleared, category, address: the total T counts
    }
  }

  Statement Finish() {
    RefuseOpenRecord("the end of the file");
    if (!taken_) {
      std::string message = "the QIF file holds no !Type:Bank, !Type:CCard or !Type:Cash section";
      for (std::size_t i = 0; i < passedOver_.size(); ++i) {
        message += (i == 0 ? "; only " : ", ") + passedOver_[i];
      }
      throw ImportRefusal(0, message);
    }
    descriptions_.GiveTo(statement_);
    return std::move(statement_);
  }

 private:
  static constexpr std::size_t kNamesListed = 4;

  // The first of a field the record holds twice counts.
  static void Keep(std::string_view& field, std::string_view value) {
    if (field.data() == nullptr) field = value;
  }

  void RefuseOpenRecord(std::string_view before) const {
    if (record_.line == 0) return;
    throw ImportRefusal(record_.line, "the QIF record that begins here has no \"^\" before " +
                                          (before.front() == '!' ? "\"" + std::string(before) + "\""
                                                                 : std::string(before)) +
                                          "; the file may be cut short");
  }

  // A record that holds nothing, a "^" after another, is no row.
  void EndRecord() {
    if (record_.line == 0) return;
    EndRecordAt(record_);
    // Field by field: the whole structure is cleared by a slow string instruction.
    record_.line = 0;
    record_.date = record_.total = record_.amount = record_.payee = record_.memo = {};
  }

  void EndRecordAt(const QifRecord& record) {
    const auto bad = [&](std::string reason) {
      statement_.bad.push_back({record.line, std::move(reason)});
    };
    if (record.date.empty()) return bad("no date");
    const std::optional<CivilDate> date = ReadQifDate(record.date, order_);
    if (!date) {
      const bool dayFirst = order_ != DateOrder::kDmy && ReadQifDate(record.date, DateOrder::kDmy);
      return bad("the date \"" + std::string(record.date) + "\" does not read" +
                 (dayFirst ? " month-first; say --date-order dmy for day-first dates" : ""));
    }
    const std::string_view amountText = record.total.empty() ? record.amount : record.total;
    if (amountText.empty()) return bad("no amount");
    const std::optional<Money> amount = ReadBankAmount(amountText, '.');
    if (!amount) return bad("the amount \"" + std::string(amountText) + "\" does not read");
    StatementRow& row = statement_.rows.emplace_back();
    row.line = record.line;
    row.date = *date;
    row.amount = *amount;
    descriptions_.Add(NoteOf(record, note_));
  }

  DateOrder order_;
  Section section_ = Section::kNone;
  bool taken_ = false;
  std::vector<std::string> passedOver_;  // the first few headers of sections passed over
  QifRecord record_;
  Statement statement_;
  DescriptionBuffer descriptions_;
  std::string note_;
};

}  // namespace

Statement ReadQifStatement(std::string_view bytes, const StatementOptions& options) {
  std::string converted;
  const std::string_view text = StatementTextOf(bytes, options.encoding, converted);
  QifReader reader(options);
  const char* at = text.data();
  const char* const end = at + text.size();
  int number = 0;
  while (at < end) {
    const char* const lineEnd = FindByte(at, end, '\n');
    reader.ReadLine(TrimWhiteSpace(std::string_view(at, static_cast<std::size_t>(lineEnd - at))),
                    ++number);
    at = lineEnd + 1;
  }
  return reader.Finish();
}

}  // namespace lw
