// Statement rows: dates, amounts and their signs, the rows that are none passed over.
#include "statements/bank_statement.h"

#include <algorithm>
#include <array>

#include "book/ascii_digit.h"
#include "statements/bank_csv.h"
#include "statements/debit_credit_marks.h"
#include "statements/joined_notes.h"
#include "statements/statement_columns.h"
#include "statements/statement_layout.h"

namespace lw {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view TrimmedView(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsSeparator(char c) {
  return c == '.' || c == ',';
}

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

bool HasDigitFrom(std::string_view text, std::size_t at) {
  return std::any_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), IsDigit);
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The date as one number, yyyymmdd, or 0 when there is no such day: a number comes back
// in a register, where a returned structure would go through memory row after row.
int DateNumber(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1) return 0;
  const int last = kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && IsLeapYear(year));
  return day > last ? 0 : (year * 100 + month) * 100 + day;
}

// A date field's three numbers with how many digits each is written with, a time after a
// blank left out.
struct DateParts {
  std::array<int, 3> numbers{};
  std::array<int, 3> digits{};
  bool read = false;  // whether the field held such numbers at all
};

int FullYear(int number, int digits) {
  return digits == 2 ? 2000 + number : number;
}

// Three runs of digits with one separator, '-', '/' or '.', between them, and that
// separator once more at the end at most. Written into `parts`, which the caller keeps,
// rather than returned: a returned structure is copied through memory row after row.
bool SplitDate(std::string_view text, DateParts& parts) {
  constexpr std::array<int, 3> kMostDigits = {4, 2, 4};
  parts = DateParts{};
  std::size_t part = 0;
  char separator = '\0';
  for (std::size_t i = 0; i < text.size() && text[i] != ' ' && text[i] != 'T'; ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      if (++parts.digits[part] > kMostDigits[part]) return false;
      parts.numbers[part] = parts.numbers[part] * 10 + (c - '0');
      continue;
    }
    if (separator == '\0' && (c == '-' || c == '/' || c == '.')) separator = c;
    if (c != separator || parts.digits[part] == 0) return false;
    if (part == 2) {
      const bool last = i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == 'T';
      if (!last) return false;
    } else {
      ++part;
    }
  }
  parts.read = part == 2 && parts.digits[2] > 0;
  return parts.read;
}

bool IsIsoForm(const DateParts& parts) {
  return parts.digits[0] == 4;
}

// As DateNumber gives it.
int ReadDate(const DateParts& parts, DateOrder order) {
  const auto& [first, second, third] = parts.numbers;
  if (IsIsoForm(parts) || order == DateOrder::kYmd) {
    if (parts.digits[2] > 2) return 0;
    return DateNumber(FullYear(first, parts.digits[0]), second, third);
  }
  if (parts.digits[2] != 2 && parts.digits[2] != 4) return 0;
  const int year = FullYear(third, parts.digits[2]);
  return order == DateOrder::kMdy ? DateNumber(year, first, second)
                                  : DateNumber(year, second, first);
}

// The order of the day-and-month dates: the one every date reads in; refused when both do
// and some date means two days; otherwise the one more dates read in.
DateOrder FindDateOrder(const CsvTable& table, const std::vector<CsvRow>& rows,
                        const std::vector<DateParts>& dates, int column) {
  int mdyRead = 0;
  int dmyRead = 0;
  int total = 0;
  const CsvRow* twoWays = nullptr;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CsvRow& row = rows[i];
    const DateParts& parts = dates[i];
    if (!parts.read || IsIsoForm(parts)) continue;
    ++total;
    const int mdy = ReadDate(parts, DateOrder::kMdy);
    const int dmy = ReadDate(parts, DateOrder::kDmy);
    mdyRead += mdy != 0;
    dmyRead += dmy != 0;
    if (mdy != 0 && dmy != 0 && mdy != dmy && twoWays == nullptr) twoWays = &row;
  }
  if (mdyRead == total && dmyRead == total && twoWays != nullptr) {
    throw ImportRefusal(twoWays->line, "the dates read both month-first and day-first (\"" +
                                           std::string(table.Field(*twoWays, column)) +
                                           "\"); say which with --date-order ymd|mdy|dmy");
  }
  return dmyRead > mdyRead ? DateOrder::kDmy : DateOrder::kMdy;
}

// What the amount of a lone separator followed by three digits means: the decimal
// separator that the amounts without that doubt use most, else the one the delimiter
// suggests.
char FindDecimalSeparator(const CsvTable& table, const std::vector<int>& columns, char delimiter) {
  int commas = 0;
  int points = 0;
  for (const CsvRow& row : table.rows) {
    for (const int column : columns) {
      const std::string_view text = table.Field(row, column);
      const auto last = std::find_if(text.rbegin(), text.rend(), IsSeparator).base();
      if (last == text.begin()) continue;
      const auto digitsEnd = std::find_if_not(last, text.end(), IsDigit);
      const bool lone = std::find_if(text.begin(), text.end(), IsSeparator) == last - 1;
      if (digitsEnd - last == 3 && lone) continue;
      (last[-1] == ',' ? commas : points) += 1;
    }
  }
  if (commas != points) return commas > points ? ',' : '.';
  return delimiter == ';' ? ',' : '.';
}

bool LooksLikeCurrency(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte == '$' ||
         byte >= 0x80;
}

// The digits of an amount with its separators, read exactly as a Money's raw value. A
// flag and an out value rather than an optional: this runs for every row, and an optional
// returned through memory stalls the load that reads it back.
bool ReadDigits(std::string_view core, char decimalSeparator, std::int64_t& raw) {
  constexpr std::size_t kAbsent = std::string_view::npos;
  std::size_t firstPoint = kAbsent, lastPoint = kAbsent, firstComma = kAbsent, lastComma = kAbsent;
  for (std::size_t i = 0; i < core.size(); ++i) {
    if (core[i] == '.') {
      firstPoint = std::min(firstPoint, i);
      lastPoint = i;
    } else if (core[i] == ',') {
      firstComma = std::min(firstComma, i);
      lastComma = i;
    }
  }
  std::size_t decimalAt = core.size();
  if (lastPoint != kAbsent && lastComma != kAbsent) {
    decimalAt = std::max(lastPoint, lastComma);
  } else if (lastPoint != kAbsent || lastComma != kAbsent) {
    const bool point = lastPoint != kAbsent;
    const std::size_t at = point ? lastPoint : lastComma;
    const bool once = (point ? firstPoint : firstComma) == at;
    const bool asDecimal = (point ? '.' : ',') == decimalSeparator;
    if (once && (core.size() - at - 1 != 3 || asDecimal)) decimalAt = at;
  }
  const std::string_view whole = core.substr(0, decimalAt);
  const std::string_view fraction =
      decimalAt == core.size() ? std::string_view() : core.substr(decimalAt + 1);
  if (!IsDigits(fraction) && !fraction.empty()) return false;
  if (fraction.size() > 4) return false;
  // The whole part: digits, grouped in threes when separators stand in it.
  std::int64_t units = 0;
  int digits = 0;
  std::size_t group = 0;
  bool grouped = false;
  for (const char c : whole) {
    if (c >= '0' && c <= '9') {
      units = units * 10 + (c - '0');
      ++group;
      if (++digits > 14) return false;
    } else {
      if (group == 0 || (grouped && group != 3) || (!grouped && group > 3)) return false;
      grouped = true;
      group = 0;
    }
  }
  if (grouped && group != 3) return false;
  if (digits == 0 && fraction.empty()) return false;
  constexpr std::array<std::int64_t, 4> kPlaces = {1000, 100, 10, 1};
  static_assert(Money::kScale == 10000);
  std::int64_t scaled = units * Money::kScale;
  for (std::size_t i = 0; i < fraction.size(); ++i) scaled += (fraction[i] - '0') * kPlaces[i];
  raw = scaled;
  return true;
}

std::optional<Money> ReadOptionalAmount(std::string_view text, char decimalSeparator,
                                        bool& present) {
  present = HasDigitFrom(text, 0);
  if (text.find_first_not_of(" \t") == std::string_view::npos) return Money{};
  return ReadBankAmount(text, decimalSeparator);
}

bool IsEmptyRow(const CsvTable& table, const CsvRow& row) {
  for (std::size_t i = 0; i < row.count; ++i) {
    if (!TrimmedView(table.Field(row, static_cast<int>(i))).empty()) return false;
  }
  return true;
}

// A mark's amount: out below zero, in above, whatever sign it was written with; unchanged
// without a mark.
Money Marked(Money amount, DebitCreditMark mark) {
  if (mark == DebitCreditMark::kNone) return amount;
  const std::int64_t size = std::abs(amount.raw);
  return Money::FromRaw(mark == DebitCreditMark::kDebit ? -size : size);
}

}  // namespace

std::optional<DateOrder> ParseDateOrder(std::string_view text) {
  if (text == "ymd") return DateOrder::kYmd;
  if (text == "mdy") return DateOrder::kMdy;
  if (text == "dmy") return DateOrder::kDmy;
  return {};
}

std::optional<Money> ReadBankAmount(std::string_view text, char decimalSeparator) {
  // Most amounts are digits and separators after a sign, read without a copy.
  const bool signedPlain = !text.empty() && (text.front() == '-' || text.front() == '+');
  const std::string_view plain = text.substr(signedPlain ? 1 : 0);
  if (!plain.empty() && std::all_of(plain.begin(), plain.end(),
                                    [](char c) { return IsDigit(c) || IsSeparator(c); })) {
    std::int64_t raw = 0;
    if (!ReadDigits(plain, decimalSeparator, raw)) return {};
    return Money::FromRaw(text.front() == '-' ? -raw : raw);
  }
  std::string core;
  bool negative = false;
  bool parenthesis = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::string_view rest = byte >= 0x80 ? text.substr(i) : std::string_view();
    if (rest.starts_with("\xE2\x88\x92")) {  // the minus sign
      negative = !negative;
      i += 2;
    } else if (rest.starts_with("\xC2\xA0")) {  // a blank that does not break
      ++i;
    } else if (rest.starts_with("\xE2\x80\xAF")) {  // a narrow one
      i += 2;
    } else if (byte == '-') {
      // One sign, in front or behind: not between digits.
      if (negative || (!core.empty() && HasDigitFrom(text, i))) return {};
      negative = true;
    } else if (byte == '+' || byte == ' ' || byte == '\'' || byte == '\t') {
    } else if (byte == '(' || byte == ')') {
      parenthesis = !parenthesis;
      if (byte == ')') negative = !negative;
    } else if ((byte >= '0' && byte <= '9') || byte == '.' || byte == ',') {
      core += static_cast<char>(byte);
    } else if (!LooksLikeCurrency(byte) || (!core.empty() && HasDigitFrom(text, i))) {
      return {};
    }
  }
  if (parenthesis || core.empty()) return {};
  std::int64_t raw = 0;
  if (!ReadDigits(core, decimalSeparator, raw)) return {};
  return Money::FromRaw(negative ? -raw : raw);
}

Statement ReadStatement(std::string_view bytes, const StatementOptions& options) {
  std::string text = DecodeStatementText(bytes);
  UnifyLineEnds(text);
  const char delimiter = FindDelimiter(text);
  CsvTable table = SplitCsvRows(text, delimiter);
  std::vector<CsvRow>& rows = table.rows;
  if (rows.empty()) throw ImportRefusal(0, "the statement holds no rows");

  Statement statement;
  StatementColumns columns;
  std::size_t firstRow = 0;
  if (options.columns.empty()) {
    const StatementHeader header = FindHeader(table);
    columns = header.columns;
    firstRow = header.row + 1;
    statement.headerLine = rows[header.row].line;
  } else {
    columns = ColumnsByNumber(options.columns);
    // A header over numbered columns is the first row whose date does not read.
    DateParts parts;
    firstRow = SplitDate(table.Field(rows.front(), columns.date), parts) ? 0 : 1;
  }
  const RowLayout layout{columns.date, columns.FieldsNeeded(),
                         firstRow == 0
                             ? std::string_view()
                             : TrimmedView(table.Field(rows[firstRow - 1], columns.date))};
  rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(firstRow));
  std::erase_if(rows, [&table](const CsvRow& row) { return IsEmptyRow(table, row); });
  statement.passedOver = PassOverNonRows(table, rows, layout);

  std::vector<DateParts> dates(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SplitDate(TrimmedView(table.Field(rows[i], columns.date)), dates[i]);
  }
  if (columns.signByType && !HoldsOnlyMarks(table, rows, columns.sign)) columns.sign = kNoColumn;
  const DateOrder order =
      options.dateOrder ? *options.dateOrder : FindDateOrder(table, rows, dates, columns.date);
  const std::vector<int> amountColumns = columns.amount != kNoColumn
                                             ? std::vector<int>{columns.amount}
                                             : std::vector<int>{columns.debit, columns.credit};
  const char decimalSeparator = FindDecimalSeparator(table, amountColumns, delimiter);
  const bool joined = columns.name != kNoColumn;
  const JoinedNotes notes =
      joined ? JoinNotes(table, rows, columns.name, columns.description) : JoinedNotes{};

  statement.descriptions = joined ? notes.bytes : table.bytes;
  statement.rows.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CsvRow& row = rows[i];
    const int date = dates[i].read ? ReadDate(dates[i], order) : 0;
    if (date == 0) {
      const std::string_view dateText = TrimmedView(table.Field(row, columns.date));
      statement.bad.push_back({row.line, dateText.empty() ? "no date"
                                                          : "the date \"" + std::string(dateText) +
                                                                "\" does not read"});
      continue;
    }
    std::optional<Money> amount;
    std::string_view amountText;
    if (columns.amount != kNoColumn) {
      amountText = TrimmedView(table.Field(row, columns.amount));
      amount = ReadBankAmount(amountText, decimalSeparator);
      if (amountText.empty()) {
        statement.bad.push_back({row.line, "no amount"});
        continue;
      }
    } else {
      bool debitPresent = false;
      bool creditPresent = false;
      const std::string_view debitText = TrimmedView(table.Field(row, columns.debit));
      const std::string_view creditText = TrimmedView(table.Field(row, columns.credit));
      const std::optional<Money> debit =
          ReadOptionalAmount(debitText, decimalSeparator, debitPresent);
      const std::optional<Money> credit =
          ReadOptionalAmount(creditText, decimalSeparator, creditPresent);
      if (!debitPresent && !creditPresent) {
        statement.bad.push_back({row.line, "no amount"});
        continue;
      }
      amountText = debit ? creditText : debitText;
      if (debit && credit) {
        amount = Money::FromRaw(std::abs(credit->raw) - std::abs(debit->raw));
      }
    }
    if (!amount) {
      statement.bad.push_back(
          {row.line, "the amount \"" + std::string(amountText) + "\" does not read"});
      continue;
    }
    if (columns.sign != kNoColumn) {
      const std::string_view markText = TrimmedView(table.Field(row, columns.sign));
      const DebitCreditMark mark = ReadDebitCreditMark(markText);
      if (mark == DebitCreditMark::kNone && !columns.signByType) {
        statement.bad.push_back({row.line, markText.empty()
                                               ? "no debit or credit mark"
                                               : "the mark \"" + std::string(markText) +
                                                     "\" is neither debit nor credit"});
        continue;
      }
      amount = Marked(*amount, mark);
    }
    // Filled in place: a row built aside would be copied through memory.
    StatementRow& read = statement.rows.emplace_back();
    read.line = row.line;
    read.date = CivilDate{date / 100 % 100, date % 100, date / 10000};
    read.amount = options.negate ? Money::FromRaw(-amount->raw) : *amount;
    read.description = joined ? notes.Note(i) : TrimmedView(table.Field(row, columns.description));
  }
  return statement;
}

}  // namespace lw
