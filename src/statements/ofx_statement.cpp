// OFX statements: the elements of either form gathered into rows.
#include "statements/ofx_statement.h"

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
#include "statements/line_ends.h"
#include "statements/ofx_sgml.h"
#include "statements/ofx_xml.h"
#include "statements/statement_text.h"

namespace lw {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view SkipBlanks(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  return text;
}

bool IsStatementTag(std::string_view tag) {
  return tag == "STMTRS" || tag == "CCSTMTRS";
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// "YYYYMMDD", then a time and a time zone, or nothing.
std::optional<CivilDate> ReadOfxDate(std::string_view text) {
  constexpr std::size_t kDigits = 8;
  if (text.size() < kDigits || !std::all_of(text.begin(), text.begin() + kDigits, IsDigit))
    return {};
  if (text.size() > kDigits && !IsDigit(text[kDigits]) && text[kDigits] != '[' &&
      text[kDigits] != '.') {
    return {};
  }
  const auto number = [text](std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int year = number(0, 4);
  const int month = number(4, 2);
  const int day = number(6, 2);
  if (month < 1 || month > 12 || day < 1) return {};
  const int last = kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && IsLeapYear(year));
  if (day > last) return {};
  return CivilDate{month, day, year};
}

// OFX writes no thousands separators, so a lone comma is the decimal one: an amount
// without a point reads with a decimal comma, which changes none that holds no comma.
std::optional<Money> ReadOfxAmount(std::string_view text) {
  const char* const end = text.data() + text.size();
  return ReadBankAmount(text, FindByte(text.data(), end, '.') == end ? ',' : '.');
}

// Appends the value with its line ends and tabs as blanks: in blocks of a fixed size,
// which the compiler turns into vector instructions.
void AppendOneLine(std::string_view value, std::string& out) {
  const std::size_t at = out.size();
  out.append(value);
  // Through a plain pointer, so that the string's size and data are not read back at
  // every byte.
  char* const to = out.data() + at;
  const auto blank = [](char c) { return c == '\n' || c == '\r' || c == '\t' ? ' ' : c; };
  constexpr std::size_t kBlock = 16;
  std::size_t i = 0;
  for (; i + kBlock <= value.size(); i += kBlock) {
    for (std::size_t k = 0; k < kBlock; ++k) to[i + k] = blank(to[i + k]);
  }
  for (; i < value.size(); ++i) to[i] = blank(to[i]);
}

bool HoldsFolded(std::string_view text, std::string_view piece) {
  const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return std::search(text.begin(), text.end(), piece.begin(), piece.end(),
                     [fold](char a, char b) { return fold(a) == fold(b); }) != text.end();
}

// Appends the note: the name, and the memo after it unless the name already says it.
void AppendNote(std::string_view name, std::string_view memo, std::string& out) {
  if (name.empty() || HoldsFolded(name, memo)) {
    AppendOneLine(name.empty() ? memo : name, out);
    return;
  }
  AppendOneLine(name, out);
  out += ' ';
  AppendOneLine(memo, out);
}

// Kept from one STMTTRN to the next: its values end to end in one string that keeps its
// room, as a string for each value costs more to fill than the value to read.
struct Transaction {
  struct Span {  // where a value is in `values`
    std::size_t at = 0;
    std::size_t size = 0;
  };

  bool open = false;
  int line = 0;
  bool dated = false;
  bool amounted = false;
  std::string values;
  Span date;
  Span amount;
  Span name;
  Span payee;  // the NAME of a PAYEE aggregate, for a transaction without its own
  Span memo;

  void Begin(int lineIn) {
    open = true;
    line = lineIn;
    dated = amounted = false;
    values.clear();
    date = amount = name = payee = memo = Span{};
  }
  void Keep(Span& span, std::string_view value) {
    span = {values.size(), value.size()};
    values.append(value);
  }
  std::string_view Of(const Span& span) const {
    return std::string_view(values).substr(span.at, span.size);
  }
};

class StatementGatherer : public OfxElementHandler {
 public:
  void Open(std::string_view tag, const OfxPlace& place) override {
    const std::string_view parent = path_.empty() ? std::string_view() : path_.back();
    path_.push_back(tag);
    if (IsStatementTag(tag)) {
      statementLine_ = place.Line();
      listSeen_ = false;
      ++statements_;
    } else if (tag == "BANKTRANLIST" && IsStatementTag(parent)) {
      listSeen_ = true;
    } else if (tag == "STMTTRN" && parent == "BANKTRANLIST") {
      transaction_.Begin(place.Line());
    }
  }

  void Value(std::string_view tag, std::string_view value, const OfxPlace& place) override {
    const std::string_view parent = path_.empty() ? std::string_view() : path_.back();
    if (tag == "CURDEF" && IsStatementTag(parent)) TakeCurrency(value, place);
    if (!transaction_.open) return;
    if (parent == "STMTTRN") {
      if (tag == "DTPOSTED") {
        transaction_.Keep(transaction_.date, value);
        transaction_.dated = true;
      } else if (tag == "TRNAMT") {
        transaction_.Keep(transaction_.amount, value);
        transaction_.amounted = true;
      } else if (tag == "NAME") {
        transaction_.Keep(transaction_.name, value);
      } else if (tag == "MEMO") {
        transaction_.Keep(transaction_.memo, value);
      }
    } else if (parent == "PAYEE" && tag == "NAME") {
      transaction_.Keep(transaction_.payee, value);
    }
  }

  void Close(std::string_view tag) override {
    path_.pop_back();
    if (tag == "STMTTRN" && transaction_.open && !path_.empty() && path_.back() == "BANKTRANLIST") {
      TakeTransaction(transaction_);
      transaction_.open = false;
    } else if (IsStatementTag(tag) && !listSeen_) {
      throw ImportRefusal(statementLine_,
                          "the statement <" + std::string(tag) + "> holds no <BANKTRANLIST>");
    }
  }

  Statement Finish() {
    if (statements_ == 0) {
      throw ImportRefusal(0,
                          "no bank or credit-card statement (<STMTRS> or <CCSTMTRS>) in the file");
    }
    descriptions_.GiveTo(statement_);
    return std::move(statement_);
  }

 private:
  void TakeCurrency(std::string_view currency, const OfxPlace& place) {
    if (currency_.empty()) {
      currency_ = currency;
      currencyLine_ = place.Line();
    } else if (currency != currency_) {
      throw ImportRefusal(place.Line(), "a statement in " + std::string(currency) +
                                            ", after one in " + currency_ + " (line " +
                                            std::to_string(currencyLine_) +
                                            "); a book keeps one currency: import them apart");
    }
  }

  void TakeTransaction(const Transaction& transaction) {
    const std::optional<CivilDate> date =
        transaction.dated ? ReadOfxDate(transaction.Of(transaction.date)) : std::nullopt;
    const std::optional<Money> amount =
        transaction.amounted ? ReadOfxAmount(transaction.Of(transaction.amount)) : std::nullopt;
    if (!date || !amount) {
      statement_.bad.push_back({transaction.line, Fault(transaction, date.has_value())});
      return;
    }
    StatementRow& row = statement_.rows.emplace_back();
    row.line = transaction.line;
    row.date = *date;
    row.amount = *amount;
    note_.clear();
    const std::string_view name = transaction.Of(transaction.name);
    AppendNote(name.empty() ? transaction.Of(transaction.payee) : name,
               transaction.Of(transaction.memo), note_);
    descriptions_.Add(note_);
  }

  // Why a transaction whose date or amount is missing or does not read is no row.
  static std::string Fault(const Transaction& transaction, bool dateRead) {
    if (!transaction.dated) return "no DTPOSTED";
    if (!dateRead) {
      return "the DTPOSTED \"" + std::string(transaction.Of(transaction.date)) + "\" does not read";
    }
    if (!transaction.amounted) return "no TRNAMT";
    return "the TRNAMT \"" + std::string(transaction.Of(transaction.amount)) + "\" does not read";
  }

  std::vector<std::string_view> path_;
  int statements_ = 0;
  int statementLine_ = 0;
  bool listSeen_ = false;
  std::string currency_;
  int currencyLine_ = 0;
  Transaction transaction_;
  Statement statement_;
  DescriptionBuffer descriptions_;
  std::string note_;  // kept from one row to the next
};

bool IsHeaderStart(std::string_view start) {
  constexpr std::string_view kKey = "OFXHEADER";
  return start.size() >= kKey.size() &&
         std::equal(kKey.begin(), kKey.end(), start.begin(),
                    [](char key, char c) { return key == (c >= 'a' && c <= 'z' ? c - 32 : c); });
}

// In blocks of a fixed size, which the compiler turns into vector instructions.
bool IsAscii(std::string_view bytes) {
  constexpr std::size_t kBlock = 64;
  unsigned char high = 0;
  std::size_t i = 0;
  for (; i + kBlock <= bytes.size(); i += kBlock) {
    for (std::size_t k = 0; k < kBlock; ++k) high |= static_cast<unsigned char>(bytes[i + k]);
  }
  for (; i < bytes.size(); ++i) high |= static_cast<unsigned char>(bytes[i]);
  return (high & 0x80) == 0;
}

bool IsXml(std::string_view start) {
  return start.starts_with("<?xml") || start.starts_with("<?OFX");
}

}  // namespace

Statement ReadOfxStatement(std::string_view bytes, const StatementOptions& options) {
  std::string_view start = bytes;
  if (start.starts_with(kByteOrderMark)) start.remove_prefix(kByteOrderMark.size());
  start = SkipBlanks(start);
  // The charset --encoding names, else the file's own, else UTF-8 or Windows-1252. Text
  // of ASCII alone reads alike in every charset a header can name, and needs no iconv.
  std::string converted;
  const auto decode = [bytes, &options, &converted](const std::string& named) {
    if (!options.encoding.empty()) return StatementTextOf(bytes, options.encoding, converted);
    return StatementTextOf(bytes, named.empty() || IsAscii(bytes) ? std::string() : named,
                           converted);
  };
  StatementGatherer gatherer;
  if (IsXml(start)) {
    ReadOfxXml(decode(XmlDeclaredEncoding(start)), gatherer);
  } else if (start.starts_with('<') || IsHeaderStart(start)) {
    const std::string_view text = decode(OfxSgmlCharset(ReadOfxSgmlHeader(start)));
    const OfxSgmlHeader header = ReadOfxSgmlHeader(text);
    ReadOfxSgml(text.substr(header.bodyAt), header.bodyLine, gatherer);
  } else {
    const int line =
        1 + static_cast<int>(CountLineEnds(bytes.substr(0, start.data() - bytes.data())));
    throw ImportRefusal(line, "not an OFX file: it begins with neither OFXHEADER nor a tag");
  }
  return gatherer.Finish();
}

}  // namespace lw
