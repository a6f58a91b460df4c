// Date fields read into their numbers, and the numbers into days.
#include "statements/statement_dates.h"

#include <algorithm>
#include <string>

#include "book/ascii_digit.h"
#include "statements/import_refusal.h"

namespace lw {

namespace {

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

int FullYear(int number, int digits) {
  return digits == 2 ? 2000 + number : number;
}

bool IsIsoForm(const DateParts& parts) {
  return parts.digits[0] == 4;
}

bool EndsDate(char c) {
  return c == ' ' || c == 'T' || c == ',';
}

bool IsLetterByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte >= 0x80;
}

// Letters folded to small ones, ASCII and the Latin-1 capitals of UTF-8.
std::string FoldedWord(std::string_view word) {
  std::string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const auto byte = static_cast<unsigned char>(word[i]);
    out += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + 32 : byte);
    if (byte == 0xC3 && i + 1 < word.size()) {
      const auto next = static_cast<unsigned char>(word[++i]);
      out += static_cast<char>(next >= 0x80 && next <= 0x9E && next != 0x97 ? next + 0x20 : next);
    }
  }
  return out;
}

struct MonthName {
  std::string_view name;
  int month;
};

// English, German, French, Spanish, Italian and Dutch, whole and as banks shorten them;
// no name means two months.
constexpr MonthName kMonthNames[] = {
    {"jan", 1},        {"january", 1},    {"januar", 1},    {"janv", 1},       {"janvier", 1},
    {"ene", 1},        {"enero", 1},      {"gen", 1},       {"gennaio", 1},    {"januari", 1},
    {"feb", 2},        {"february", 2},   {"februar", 2},   {"fév", 2},        {"févr", 2},
    {"février", 2},    {"febrero", 2},    {"febbraio", 2},  {"februari", 2},   {"mar", 3},
    {"march", 3},      {"mär", 3},        {"märz", 3},      {"mrz", 3},        {"mars", 3},
    {"marzo", 3},      {"mrt", 3},        {"maart", 3},     {"apr", 4},        {"april", 4},
    {"avr", 4},        {"avril", 4},      {"abr", 4},       {"abril", 4},      {"aprile", 4},
    {"may", 5},        {"mai", 5},        {"mayo", 5},      {"mag", 5},        {"maggio", 5},
    {"mei", 5},        {"jun", 6},        {"june", 6},      {"juni", 6},       {"juin", 6},
    {"junio", 6},      {"giu", 6},        {"giugno", 6},    {"jul", 7},        {"july", 7},
    {"juli", 7},       {"juil", 7},       {"juillet", 7},   {"julio", 7},      {"lug", 7},
    {"luglio", 7},     {"aug", 8},        {"august", 8},    {"août", 8},       {"ago", 8},
    {"agosto", 8},     {"augustus", 8},   {"sep", 9},       {"sept", 9},       {"september", 9},
    {"septembre", 9},  {"septiembre", 9}, {"set", 9},       {"settembre", 9},  {"oct", 10},
    {"october", 10},   {"okt", 10},       {"oktober", 10},  {"octobre", 10},   {"octubre", 10},
    {"ott", 10},       {"ottobre", 10},   {"nov", 11},      {"november", 11},  {"novembre", 11},
    {"noviembre", 11}, {"dec", 12},       {"december", 12}, {"dez", 12},       {"dezember", 12},
    {"déc", 12},       {"décembre", 12},  {"dic", 12},      {"diciembre", 12}, {"dicembre", 12},
};

// The month a word names, or 0.
int MonthNamed(std::string_view word) {
  constexpr std::size_t kLongest = 12;
  if (word.size() > kLongest) return 0;
  const std::string folded = FoldedWord(word);
  for (const MonthName& name : kMonthNames) {
    if (name.name == folded) return name.month;
  }
  return 0;
}

// Eight digits, yyyymmdd, alone or before a time.
bool SplitEightDigits(std::string_view text, DateParts& parts) {
  constexpr std::size_t kDigits = 8;
  if (text.size() < kDigits || (text.size() > kDigits && !EndsDate(text[kDigits]))) return false;
  if (!std::all_of(text.begin(), text.begin() + kDigits, IsDigit)) return false;
  int number = 0;
  for (std::size_t i = 0; i < kDigits; ++i) number = number * 10 + (text[i] - '0');
  parts.numbers = {number / 10000, number / 100 % 100, number % 100};
  parts.digits = {4, 2, 2};
  parts.read = true;
  return true;
}

// A day, a month's name and a year with blanks, dashes, dots, slashes or commas between
// them: the month first ("Apr 8, 2018"), between a day and a year ("8-Apr-2018") or between
// a year and a day ("2018-Apr-08").
bool SplitNamedMonth(std::string_view text, DateParts& parts) {
  struct Token {
    int value = 0;
    int digits = 0;
    bool month = false;
  };
  constexpr int kMostDigits = 4;
  constexpr std::string_view kBetween = " -./,";
  std::array<Token, 3> tokens{};
  std::size_t i = 0;
  for (std::size_t count = 0; count < tokens.size(); ++count) {
    Token& token = tokens[count];
    if (i < text.size() && IsDigit(text[i])) {
      for (; i < text.size() && IsDigit(text[i]); ++i) {
        if (++token.digits > kMostDigits) return false;
        token.value = token.value * 10 + (text[i] - '0');
      }
    } else {
      const std::size_t start = i;
      while (i < text.size() && IsLetterByte(text[i])) ++i;
      token.value = MonthNamed(text.substr(start, i - start));
      if (token.value == 0) return false;
      token.digits = 2;
      token.month = true;
    }
    const std::size_t start = i;
    while (i < text.size() && kBetween.find(text[i]) != std::string_view::npos) ++i;
    // Between the three a separator; after the last the end, or a time after a blank.
    if (count + 1 < tokens.size() ? i == start : i < text.size() && !EndsDate(text[start])) {
      return false;
    }
  }
  const auto months =
      std::count_if(tokens.begin(), tokens.end(), [](const Token& token) { return token.month; });
  if (months != 1 || tokens[2].month) return false;
  const auto dayAndYear = [](const Token& day, const Token& year) {
    return day.digits <= 2 && (year.digits == 2 || year.digits == 4);
  };
  if (tokens[0].month) {
    if (!dayAndYear(tokens[1], tokens[2])) return false;
    parts.fixed = DateOrder::kMdy;
  } else if (tokens[0].digits == 4) {
    if (tokens[2].digits > 2) return false;
    parts.fixed = DateOrder::kYmd;
  } else {
    if (!dayAndYear(tokens[0], tokens[2])) return false;
    parts.fixed = DateOrder::kDmy;
  }
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    parts.numbers[k] = tokens[k].value;
    parts.digits[k] = tokens[k].digits;
  }
  parts.read = true;
  return true;
}

// Three runs of digits with one separator between them, as SplitDate tells.
bool SplitDigitRuns(std::string_view text, DateParts& parts) {
  constexpr std::array<int, 3> kMostDigits = {4, 2, 4};
  std::size_t part = 0;
  char separator = '\0';
  for (std::size_t i = 0; i < text.size() && !EndsDate(text[i]); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      if (++parts.digits[part] > kMostDigits[part]) return false;
      parts.numbers[part] = parts.numbers[part] * 10 + (c - '0');
      continue;
    }
    if (separator == '\0' && (c == '-' || c == '/' || c == '.')) separator = c;
    if (c != separator || parts.digits[part] == 0) return false;
    if (part == 2) {
      const bool last = i + 1 == text.size() || EndsDate(text[i + 1]);
      if (!last) return false;
    } else {
      ++part;
    }
  }
  parts.read = part == 2 && parts.digits[2] > 0;
  parts.dotted = parts.read && separator == '.' && !IsIsoForm(parts);
  return parts.read;
}

// The order of the dates whose form leaves it open: the one every date reads in; refused
// when both do and some date means two days; otherwise the one more dates read in.
DateOrder FindDateOrder(const std::vector<DateField>& fields, const std::vector<DateParts>& dates) {
  int mdyRead = 0;
  int dmyRead = 0;
  int total = 0;
  const DateField* twoWays = nullptr;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const DateParts& parts = dates[i];
    if (!parts.read || parts.fixed || parts.dotted || IsIsoForm(parts)) continue;
    ++total;
    const int mdy = ReadDate(parts, DateOrder::kMdy);
    const int dmy = ReadDate(parts, DateOrder::kDmy);
    mdyRead += mdy != 0;
    dmyRead += dmy != 0;
    if (mdy != 0 && dmy != 0 && mdy != dmy && twoWays == nullptr) twoWays = &fields[i];
  }
  if (mdyRead == total && dmyRead == total && twoWays != nullptr) {
    throw ImportRefusal(twoWays->line, "the dates read both month-first and day-first (\"" +
                                           std::string(twoWays->text) +
                                           "\"); say which with --date-order ymd|mdy|dmy");
  }
  return dmyRead > mdyRead ? DateOrder::kDmy : DateOrder::kMdy;
}

}  // namespace

std::optional<DateOrder> ParseDateOrder(std::string_view text) {
  if (text == "ymd") return DateOrder::kYmd;
  if (text == "mdy") return DateOrder::kMdy;
  if (text == "dmy") return DateOrder::kDmy;
  return {};
}

bool SplitDate(std::string_view text, DateParts& parts) {
  parts = DateParts{};
  if (SplitDigitRuns(text, parts)) return true;
  parts = DateParts{};
  if (!text.empty() && IsDigit(text.front()) && SplitEightDigits(text, parts)) return true;
  parts = DateParts{};
  return SplitNamedMonth(text, parts);
}

int ReadDate(const DateParts& parts, DateOrder order) {
  const auto& [first, second, third] = parts.numbers;
  const DateOrder used = parts.fixed.value_or(IsIsoForm(parts) ? DateOrder::kYmd : order);
  if (used == DateOrder::kYmd) {
    if (parts.digits[2] > 2) return 0;
    return DateNumber(FullYear(first, parts.digits[0]), second, third);
  }
  if (parts.digits[2] != 2 && parts.digits[2] != 4) return 0;
  const int year = FullYear(third, parts.digits[2]);
  return used == DateOrder::kMdy ? DateNumber(year, first, second)
                                 : DateNumber(year, second, first);
}

bool SaysPending(std::string_view text) {
  constexpr std::array<std::string_view, 5> kPending = {"pending", "ausstehend", "vorgemerkt",
                                                        "en attente", "pendiente"};
  // Asked of every row's date: compared in place, no folded copy made. The words are
  // small ASCII letters, so a byte beyond ASCII never matches and ASCII capitals alone fold.
  const auto sameFolded = [text](std::string_view word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char c, char w) {
      return (c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) == w;
    });
  };
  return std::any_of(kPending.begin(), kPending.end(), sameFolded);
}

std::vector<int> ReadDates(const std::vector<DateField>& fields, std::optional<DateOrder> given) {
  std::vector<DateParts> parts(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) SplitDate(fields[i].text, parts[i]);
  const DateOrder found = given ? *given : FindDateOrder(fields, parts);
  std::vector<int> dates(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!parts[i].read) {
      dates[i] = SaysPending(fields[i].text) ? kPendingDate : 0;
      continue;
    }
    dates[i] = ReadDate(parts[i], given || !parts[i].dotted ? found : DateOrder::kDmy);
  }
  return dates;
}

}  // namespace lw
