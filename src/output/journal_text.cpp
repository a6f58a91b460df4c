// Writing the year as a journal.
#include "output/journal_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "book/blanks.h"
#include "output/exact_amount.h"
#include "output/report_text.h"

namespace lw {

namespace {

// Accounts are padded to this many characters, so that the amounts line up.
constexpr std::size_t kAccountColumn = 36;
constexpr std::size_t kIndent = 4;

// Code page 437 bytes with what the journal syntax reserves replaced: NUL (a blank cell)
// as a blank, ";" (a comment to hledger) as ",", and each of `also` as its stand-in.
std::string Unreserved(std::string_view cp437, std::string_view also = {},
                       std::string_view standIns = {}) {
  std::string text(cp437);
  for (char& c : text) {
    if (c == '\0') c = ' ';
    if (c == ';') c = ',';
    if (const std::size_t at = also.find(c); at != std::string_view::npos) c = standIns[at];
  }
  return text;
}

std::string Utf8(std::string_view cp437) {
  std::string text;
  AppendAsUtf8(text, cp437);
  return text;
}

// A note as the journal writes it: reserved bytes replaced, blanks trimmed, in UTF-8.
// Most notes are printable ASCII without ";" and go across whole.
void AppendTrimmedText(std::string& out, std::string_view cp437) {
  const auto blank = [](char c) { return c == ' ' || c == '\0'; };
  std::size_t first = 0;
  std::size_t end = cp437.size();
  while (first < end && blank(cp437[first])) ++first;
  while (end > first && blank(cp437[end - 1])) --end;
  const std::string_view text = cp437.substr(first, end - first);
  const bool plain = std::all_of(text.begin(), text.end(),
                                 [](char c) { return c >= ' ' && c <= '~' && c != ';'; });
  if (plain) {
    out.append(text);
  } else {
    AppendAsUtf8(out, Unreserved(text));
  }
}

std::size_t Glyphs(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The symbol in front of every amount: bare where both tools read it so (a
// letter, "$" or a character beyond ASCII), in double quotes otherwise; none
// for a blank and for the few characters that neither form carries.
std::string CommodityText(char symbol) {
  const auto code = static_cast<unsigned char>(symbol);
  const bool letter = (symbol >= 'A' && symbol <= 'Z') || (symbol >= 'a' && symbol <= 'z');
  constexpr unsigned char kNoBreakSpace = 0xFF;  // read as a blank when bare
  if (letter || symbol == '$' || (code >= 0x80 && code != kNoBreakSpace)) return Utf8({&symbol, 1});
  if (symbol == ' ' || symbol == '\0' || symbol == ';' || symbol == '"' || symbol == '\\') {
    return "";
  }
  return "\"" + Utf8({&symbol, 1}) + "\"";
}

int DaysInMonth(int month, int year) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

void AppendTwoDigits(std::string& out, int value) {
  out += static_cast<char>('0' + value / 10);
  out += static_cast<char>('0' + value % 10);
}

// An account's posting up to its amount: indented, padded to the amount column.
std::string PostingStart(const std::string& account) {
  std::string text(kIndent, ' ');
  text += account;
  text.append(std::max<std::size_t>(2, kAccountColumn - std::min(kAccountColumn, Glyphs(account))),
              ' ');
  return text;
}

// What every entry of one code writes the same: its code field and both accounts'
// postings up to the amount.
struct CodeTexts {
  std::string codeField;
  std::string expensePosting;
  std::string incomePosting;
};

// The texts of every code the year uses, category file first, and the code's number in
// them from 1.
class AccountsByCode {
 public:
  AccountsByCode(const EntryRecords& entries, const std::vector<CategoryRecord>& categories) {
    std::vector<std::string> names;
    for (const CategoryRecord& category : categories) {
      const std::string code = FitText(category.code, 2);
      if (Add(code)) names.push_back(JournalAccountName(category.name));
    }
    for (std::size_t k = 0; k < entries.size(); ++k) {
      if (Add(entries[k].Code())) names.emplace_back();
    }
    std::map<std::string, int> uses;
    for (std::size_t k = 0; k < names.size(); ++k) {
      if (names[k].empty()) names[k] = JournalAccountName(codes_[k]);
      if (names[k].empty()) names[k] = "no code";
      ++uses[names[k]];
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
      if (uses[names[k]] > 1) names[k] += " (" + JournalAccountName(codes_[k]) + ")";
      texts_.push_back({" (" + Utf8(Unreserved(codes_[k], ")", "]")) + ")",
                        PostingStart("expenses:" + names[k]), PostingStart("income:" + names[k])});
    }
  }

  const CodeTexts& Of(std::string_view code) const { return texts_[numberOf_[code] - 1]; }

 private:
  // False for a code already met.
  bool Add(std::string_view code) {
    std::uint16_t& number = numberOf_[code];
    if (number != 0) return false;
    codes_.emplace_back(code);
    number = static_cast<std::uint16_t>(codes_.size());
    return true;
  }

  CodeTable<std::uint16_t> numberOf_;
  std::vector<std::string> codes_;
  std::vector<CodeTexts> texts_;
};

struct Dated {
  int month = 0;
  int day = 0;
  bool moved = false;  // the stored day lies outside its month
  EntryView entry;
};

// Dates sort by month and day: one slot for each, in one counting pass; slot 0 for an
// entry left out.
constexpr std::size_t kDaySlots = 32;
constexpr std::size_t kDateSlots = 13 * kDaySlots;

std::uint16_t DateSlot(const Dated& dated) {
  return static_cast<std::uint16_t>(static_cast<std::size_t>(dated.month) * kDaySlots +
                                    static_cast<std::size_t>(dated.day));
}

class JournalWriter {
 public:
  JournalWriter(const JournalBook& book, const EntryRecords& entries,
                const std::vector<CategoryRecord>& categories)
      : book_(book),
        yearNumber_(std::stoi(book.year)),
        commodity_(CommodityText(book.currencySymbol)),
        cashPosting_(PostingStart("assets:cash")),
        accounts_(entries, categories) {}

  std::optional<Dated> Date(const EntryView& entry) const {
    const int month = EntryMonth(entry.Date(), book_.dateOrder);
    if (month < 1 || month > 12) return {};
    // The day stands where the other order keeps its month.
    const int stored = EntryMonth(entry.Date(), book_.dateOrder == 'E' ? 'A' : 'E');
    const int day = std::clamp(stored, 1, DaysInMonth(month, yearNumber_));
    return Dated{month, day, day != stored, entry};
  }

  void Heading(std::string& out) const {
    const std::string user = Utf8(TrimBlanks(Unreserved(book_.userName)));
    out += "; Ledgerwick, the year " + book_.year + (user.empty() ? "" : " of " + user) + "\n";
  }

  void LeftOut(std::string& out, const EntryView& entry) const {
    out += "\n; left out, its stored date has no month: " + Utf8(Unreserved(entry.Date())) + " " +
           Utf8(Unreserved(entry.Code())) + " ";
    AppendAmount(out, entry.Amount());
    out += " " + Utf8(TrimBlanks(Unreserved(entry.Note()))) + "\n";
  }

  void Transaction(std::string& out, const Dated& dated) const {
    const EntryView& entry = dated.entry;
    const Money amount = entry.Amount();
    const CodeTexts& texts = accounts_.Of(entry.Code());
    out += '\n';
    out += book_.year;
    out += '-';
    AppendTwoDigits(out, dated.month);
    out += '-';
    AppendTwoDigits(out, dated.day);
    if (amount.raw == 0) out += " !";
    out += texts.codeField;
    const std::size_t noteAt = out.size() + 1;
    out += ' ';
    AppendTrimmedText(out, entry.Note());
    if (out.size() == noteAt) out.pop_back();
    if (amount.raw == 0 || dated.moved) {
      out += "  ; ";
      if (amount.raw == 0) out += "open item";
      if (amount.raw == 0 && dated.moved) out += ", ";
      if (dated.moved) out += "stored date " + Utf8(Unreserved(entry.Date()));
    }
    out += '\n';
    // Ledger's signs: money into an expense account is positive, out of income
    // negative.
    out += amount.raw > 0 ? texts.incomePosting : texts.expensePosting;
    AppendAmount(out, NegateMoney(amount));
    out += '\n';
    out += cashPosting_;
    AppendAmount(out, amount);
    out += '\n';
  }

 private:
  void AppendAmount(std::string& out, Money value) const {
    out += commodity_;
    AppendExactAmount(out, value);
  }

  const JournalBook& book_;
  int yearNumber_;
  std::string commodity_;
  std::string cashPosting_;
  AccountsByCode accounts_;
};

// The journal into `out`, handed to `grown` after every transaction.
template <typename Grown>
void WriteJournalText(const EntryRecords& entries, const std::vector<CategoryRecord>& categories,
                      const JournalBook& book, std::string& out, Grown grown) {
  const JournalWriter writer(book, entries, categories);
  writer.Heading(out);
  // The file keeps the newest entry first and, on one day, the one added last: read
  // backwards, the entries of a date keep the order they were added in.
  const std::size_t count = entries.size();
  std::vector<std::uint16_t> slots(count);
  std::array<std::size_t, kDateSlots + 1> next{};
  for (std::size_t k = count; k-- > 0;) {
    if (const std::optional<Dated> date = writer.Date(entries[k])) {
      // An amount that cannot be posted fails here, before a piece has been handed on.
      NegateMoney(entries[k].Amount());
      slots[k] = DateSlot(*date);
      ++next[slots[k] + 1U];
    } else {
      writer.LeftOut(out, entries[k]);
    }
  }
  for (std::size_t s = 1; s < next.size(); ++s) next[s] += next[s - 1];
  std::vector<std::uint32_t> byDate(next.back());
  for (std::size_t k = count; k-- > 0;) {
    if (slots[k] != 0) byDate[next[slots[k]]++] = static_cast<std::uint32_t>(k);
  }
  for (const std::uint32_t k : byDate) {
    writer.Transaction(out, *writer.Date(entries[k]));
    grown(out);
  }
}

}  // namespace

std::string JournalAccountName(std::string_view cp437Name) {
  const std::string text = Unreserved(cp437Name, ":", "-");
  std::string joined;
  for (const char c : TrimBlanks(text)) {
    if (c != ' ' || joined.back() != ' ') joined += c;
  }
  return Utf8(joined);
}

std::string JournalText(std::string_view records, const std::vector<CategoryRecord>& categories,
                        const JournalBook& book) {
  const EntryRecords entries(records);
  std::string out;
  out.reserve(entries.size() * 160 + 256);
  WriteJournalText(entries, categories, book, out, [](const std::string&) {});
  return out;
}

void WriteJournal(std::string_view records, const std::vector<CategoryRecord>& categories,
                  const JournalBook& book, std::ostream& to) {
  // Pieces small enough to stay in the cache between being made and being written.
  constexpr std::size_t kPiece = 64 * 1024;
  std::string out;
  out.reserve(2 * kPiece);
  const auto write = [&to](std::string& text) {
    to.write(text.data(), static_cast<std::streamsize>(text.size()));
    text.clear();
  };
  WriteJournalText(EntryRecords(records), categories, book, out, [&write](std::string& text) {
    if (text.size() >= kPiece) write(text);
  });
  write(out);
}

}  // namespace lw
