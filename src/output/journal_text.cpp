// Writing the year as a journal.
#include "output/journal_text.h"

#include <algorithm>
#include <map>
#include <optional>

#include "book/blanks.h"
#include "output/exact_amount.h"
#include "output/report_text.h"

namespace lw {

namespace {

// Accounts are padded to this many characters, so that the amounts line up.
constexpr std::size_t kAccountColumn = 36;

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

std::size_t Glyphs(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The symbol in front of every amount: bare where both tools read it so (a letter, "$" or
// a character beyond ASCII), in double quotes otherwise; none for a blank and for the few
// characters that neither form carries.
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

std::string TwoDigits(int value) {
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// The account name of every code the year uses, category file first.
std::map<std::string, std::string> AccountsByCode(const std::vector<EntryView>& entries,
                                                  const std::vector<CategoryRecord>& categories) {
  std::map<std::string, std::string> accounts;
  for (const CategoryRecord& category : categories) {
    const std::string code = FitText(category.code, 2);
    if (!accounts.contains(code)) accounts[code] = JournalAccountName(category.name);
  }
  for (const EntryView& entry : entries) accounts.try_emplace(std::string(entry.Code()));
  std::map<std::string, int> uses;
  for (auto& [code, name] : accounts) {
    if (name.empty()) name = JournalAccountName(code);
    if (name.empty()) name = "no code";
    ++uses[name];
  }
  for (auto& [code, name] : accounts) {
    if (uses[name] > 1) name += " (" + JournalAccountName(code) + ")";
  }
  return accounts;
}

struct Dated {
  int month = 0;
  int day = 0;
  bool moved = false;  // the stored day lies outside its month
  EntryView entry;
};

class JournalWriter {
 public:
  JournalWriter(const JournalBook& book, std::map<std::string, std::string> accounts)
      : book_(book),
        yearNumber_(std::stoi(book.year)),
        commodity_(CommodityText(book.currencySymbol)),
        accounts_(std::move(accounts)) {}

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
           Utf8(Unreserved(entry.Code())) + " " + Amount(entry.Amount()) + " " +
           Utf8(TrimBlanks(Unreserved(entry.Note()))) + "\n";
  }

  void Transaction(std::string& out, const Dated& dated) const {
    const EntryView& entry = dated.entry;
    const Money amount = entry.Amount();
    out += "\n" + book_.year + "-" + TwoDigits(dated.month) + "-" + TwoDigits(dated.day);
    if (amount.raw == 0) out += " !";
    out += " (" + Utf8(Unreserved(entry.Code(), ")", "]")) + ")";
    const std::string note = Utf8(TrimBlanks(Unreserved(entry.Note())));
    if (!note.empty()) out += " " + note;
    std::string comment = amount.raw == 0 ? "open item" : "";
    if (dated.moved) {
      comment += (comment.empty() ? "" : ", ") + std::string("stored date ") +
                 Utf8(Unreserved(entry.Date()));
    }
    if (!comment.empty()) out += "  ; " + comment;
    out += "\n";
    const std::string account =
        (amount.raw > 0 ? "income:" : "expenses:") + accounts_.at(std::string(entry.Code()));
    // Ledger's signs: money into an expense account is positive, out of income negative.
    Posting(out, account, NegateMoney(amount));
    Posting(out, "assets:cash", amount);
  }

 private:
  std::string Amount(Money value) const { return commodity_ + ExactAmountText(value); }

  void Posting(std::string& out, const std::string& account, Money value) const {
    out += "    " + account;
    out.append(std::max<std::size_t>(2, kAccountColumn - std::min(kAccountColumn, Glyphs(account))),
               ' ');
    out += Amount(value) + "\n";
  }

  const JournalBook& book_;
  int yearNumber_;
  std::string commodity_;
  std::map<std::string, std::string> accounts_;
};

}  // namespace

std::string JournalAccountName(std::string_view cp437Name) {
  const std::string text = Unreserved(cp437Name, ":", "-");
  std::string joined;
  for (const char c : TrimBlanks(text)) {
    if (c != ' ' || joined.back() != ' ') joined += c;
  }
  return Utf8(joined);
}

std::string JournalText(const std::vector<EntryView>& entries,
                        const std::vector<CategoryRecord>& categories, const JournalBook& book) {
  const JournalWriter writer(book, AccountsByCode(entries, categories));
  std::string out;
  out.reserve(entries.size() * 160 + 256);
  writer.Heading(out);
  // The file keeps the newest entry first and, on one day, the one added last.
  std::vector<Dated> dated;
  dated.reserve(entries.size());
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (const std::optional<Dated> date = writer.Date(*entry)) {
      dated.push_back(*date);
    } else {
      writer.LeftOut(out, *entry);
    }
  }
  std::stable_sort(dated.begin(), dated.end(), [](const Dated& a, const Dated& b) {
    return a.month != b.month ? a.month < b.month : a.day < b.day;
  });
  for (const Dated& item : dated) writer.Transaction(out, item);
  return out;
}

}  // namespace lw
