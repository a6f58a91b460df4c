// QIF records: a line per field, the field's letter first, "^" at the end of each record.
#include "statements/qif_statement.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "book/ascii_digit.h"
#include "book/blanks.h"
#include "statements/bank_amount.h"
#include "statements/description_buffer.h"
#include "statements/import_refusal.h"
#include "statements/statement_text.h"

namespace lw {

namespace {

// By hand: find_first_not_of searches its set once for every character.
// Two-digit years after a slash or a dash are 1970 to 2069; after an apostrophe, as
// Quicken writes the years from 2000 on, they are 2000 to 2099.
constexpr int kCenturyPivot = 70;

// A date as Quicken writes it: "3/ 4'26", "03/04/2026", "3/4/26", "03-04-2026", or the
// year first, "2026-03-04". Blanks may pad a number in front.
std::optional<CivilDate> ReadQifDate(std::string_view text, DateOrder order) {
  std::array<int, 3> numbers{};
  std::array<int, 3> digits{};
  std::size_t part = 0;
  bool apostrophe = false;
  for (const char c : text) {
    if (IsDigit(c)) {
      if (++digits[part] > 4) return {};
      numbers[part] = numbers[part] * 10 + (c - '0');
    } else if (c == ' ' && digits[part] == 0) {
      // a blank that pads the number to its width
    } else if ((c == '/' || c == '-' || c == '.' || (c == '\'' && part == 1)) && digits[part] > 0 &&
               part < 2) {
      apostrophe = c == '\'';
      ++part;
    } else {
      return {};
    }
  }
  if (part != 2 || digits[2] == 0) return {};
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
  const CivilDate date{numbers[monthAt], numbers[dayAt], year};
  const std::chrono::year_month_day day{std::chrono::year(date.year),
                                        std::chrono::month(static_cast<unsigned>(date.month)),
                                        std::chrono::day(static_cast<unsigned>(date.day))};
  if (!day.ok()) return {};
  return date;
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

// A record's fields as they stand in the text.
struct QifRecord {
  int line = 0;  // where it begins, 0 while none is open
  std::optional<std::string_view> date;
  std::optional<std::string_view> total;   // T
  std::optional<std::string_view> amount;  // U, the same amount, taken when there is no T
  std::optional<std::string_view> payee;
  std::optional<std::string_view> memo;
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
  const std::string_view payee = record.payee.value_or("");
  const std::string_view memo = record.memo.value_or("");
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

  static void Keep(std::optional<std::string_view>& field, std::string_view value) {
    if (!field) field = value;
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
    const QifRecord record = std::exchange(record_, QifRecord{});
    const auto bad = [&](std::string reason) {
      statement_.bad.push_back({record.line, std::move(reason)});
    };
    if (!record.date || record.date->empty()) return bad("no date");
    const std::optional<CivilDate> date = ReadQifDate(*record.date, order_);
    if (!date) {
      const bool dayFirst = order_ != DateOrder::kDmy && ReadQifDate(*record.date, DateOrder::kDmy);
      return bad("the date \"" + std::string(*record.date) + "\" does not read" +
                 (dayFirst ? " month-first; say --date-order dmy for day-first dates" : ""));
    }
    const std::string_view amountText =
        record.total && !record.total->empty() ? *record.total : record.amount.value_or("");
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
  const std::string text = DecodeStatementText(bytes, options.encoding);
  QifReader reader(options);
  int number = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    reader.ReadLine(TrimWhiteSpace(std::string_view(text).substr(at, end - at)), ++number);
    at = end + 1;
  }
  return reader.Finish();
}

}  // namespace lw
