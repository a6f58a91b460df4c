// camt entries through pugixml: the tree built whole, its elements matched by their local
// names, and each entry's line found from the offset pugixml keeps of its name.
#include "statements/camt_statement.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <initializer_list>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "book/blanks.h"
#include "statements/bank_amount.h"
#include "statements/description_buffer.h"
#include "statements/import_refusal.h"
#include "statements/statement_text.h"

namespace lw {

namespace {

// The name without its namespace prefix: "camt:Ntry" is an entry as "Ntry" is.
std::string_view LocalName(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node Child(const pugi::xml_node& node, std::string_view name) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element && LocalName(child) == name) return child;
  }
  return {};
}

// The element at the end of a path of local names, or none.
pugi::xml_node Descendant(pugi::xml_node node, std::initializer_list<std::string_view> path) {
  for (const std::string_view name : path) node = Child(node, name);
  return node;
}

std::string_view TextOf(const pugi::xml_node& node) {
  return TrimWhiteSpace(node.child_value());
}

// The lines of offsets into the text, counted on from the offset asked before.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text_(text) {}

  int LineAt(std::ptrdiff_t offset) {
    const std::size_t to =
        std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), text_.size());
    if (to < at_) {
      at_ = 0;
      line_ = 1;
    }
    line_ += static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(at_),
                                         text_.begin() + static_cast<std::ptrdiff_t>(to), '\n'));
    at_ = to;
    return line_;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

// "2026-03-04", or the day of "2026-03-04T10:15:00+01:00".
std::optional<CivilDate> ReadIsoDate(std::string_view text) {
  constexpr std::size_t kDateSize = 10;
  if (text.size() < kDateSize || (text.size() > kDateSize && text[kDateSize] != 'T') ||
      text[4] != '-' || text[7] != '-') {
    return {};
  }
  const auto number = [&text](std::size_t at, std::size_t size) {
    int value = 0;
    const char* end = text.data() + at + size;
    const auto [stop, error] = std::from_chars(text.data() + at, end, value);
    return error == std::errc() && stop == end && value >= 0 ? value : -1;
  };
  const int year = number(0, 4);
  const int month = number(5, 2);
  const int day = number(8, 2);
  if (year < 0 || month < 0 || day < 0) return {};
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  if (!date.ok()) return {};
  return CivilDate{month, day, year};
}

// The booking date, else the value date; each a Dt or a DtTm.
std::string_view DateText(const pugi::xml_node& entry) {
  for (const std::string_view which : {"BookgDt", "ValDt"}) {
    const pugi::xml_node date = Child(entry, which);
    for (const std::string_view form : {"Dt", "DtTm"}) {
      const pugi::xml_node found = Child(date, form);
      if (found) return TextOf(found);
    }
  }
  return {};
}

// A party's name, in Nm of its own or, in the later versions, of its Pty.
std::string_view PartyName(const pugi::xml_node& party) {
  const pugi::xml_node name = Child(party, "Nm");
  return TextOf(name ? name : Descendant(party, {"Pty", "Nm"}));
}

void AppendWord(std::string& note, std::string_view word) {
  if (word.empty()) return;
  if (!note.empty()) note += ' ';
  note += word;
}

// The other party (the creditor paid by a debit, the debtor who paid a credit), then the
// unstructured remittance lines or, without them, the entry's additional information.
std::string NoteOf(const pugi::xml_node& entry, bool debit) {
  const pugi::xml_node details = Descendant(entry, {"NtryDtls", "TxDtls"});
  std::string note;
  AppendWord(note, PartyName(Descendant(details, {"RltdPties", debit ? "Cdtr" : "Dbtr"})));
  std::string remittance;
  const pugi::xml_node information = Child(details, "RmtInf");
  for (pugi::xml_node line = information.first_child(); line; line = line.next_sibling()) {
    if (line.type() == pugi::node_element && LocalName(line) == "Ustrd") {
      AppendWord(remittance, TextOf(line));
    }
  }
  if (remittance.empty()) remittance = TextOf(Child(entry, "AddtlNtryInf"));
  AppendWord(note, remittance);
  return note;
}

struct Currency {
  std::string code;
  int line = 0;
};

// The refusal of a second currency: the book keeps one.
class CurrencyCheck {
 public:
  explicit CurrencyCheck(LineCounter& lines) : lines_(lines) {}

  void Check(const pugi::xml_node& amount) {
    const std::string_view code = TrimWhiteSpace(amount.attribute("Ccy").value());
    if (code.empty()) return;
    if (!first_) {
      first_ = Currency{std::string(code), lines_.LineAt(amount.offset_debug())};
    } else if (code != first_->code) {
      throw ImportRefusal(lines_.LineAt(amount.offset_debug()),
                          "an amount in " + std::string(code) + ", where line " +
                              std::to_string(first_->line) + " has one in " + first_->code +
                              "; a book keeps one currency");
    }
  }

 private:
  LineCounter& lines_;
  std::optional<Currency> first_;
};

constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kStatementKinds = {{
    {"BkToCstmrStmt", "Stmt"},
    {"BkToCstmrAcctRpt", "Rpt"},
}};

class CamtReader {
 public:
  explicit CamtReader(std::string_view text) : lines_(text), currencies_(lines_) {}

  Statement Read(const pugi::xml_document& document) {
    pugi::xml_node root = document.document_element();
    bool found = false;
    for (const auto& [message, statement] : kStatementKinds) {
      pugi::xml_node body = LocalName(root) == message ? root : Child(root, message);
      if (!body) continue;
      found = true;
      for (pugi::xml_node part = body.first_child(); part; part = part.next_sibling()) {
        if (part.type() == pugi::node_element && LocalName(part) == statement) ReadPart(part);
      }
    }
    if (!found) {
      throw ImportRefusal(lines_.LineAt(root.offset_debug()),
                          "not a camt.053 or camt.052 statement: the XML holds no "
                          "BkToCstmrStmt or BkToCstmrAcctRpt");
    }
    descriptions_.GiveTo(statement_);
    return std::move(statement_);
  }

 private:
  void ReadPart(const pugi::xml_node& part) {
    for (pugi::xml_node child = part.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      const std::string_view name = LocalName(child);
      if (name == "Bal") currencies_.Check(Child(child, "Amt"));
      if (name == "Ntry") ReadEntry(child);
    }
  }

  void ReadEntry(const pugi::xml_node& entry) {
    const int line = lines_.LineAt(entry.offset_debug());
    const auto bad = [&](std::string reason) {
      statement_.bad.push_back({line, std::move(reason)});
    };
    const pugi::xml_node amountNode = Child(entry, "Amt");
    currencies_.Check(amountNode);
    // The status is the element's text in the early versions and its code in the later.
    const pugi::xml_node status = Child(entry, "Sts");
    const std::string_view statusCode =
        Child(status, "Cd") ? TextOf(Child(status, "Cd")) : TextOf(status);
    if (statusCode == "PDNG") {
      ++statement_.pending;
      return;
    }
    const std::string_view dateText = DateText(entry);
    if (dateText.empty()) return bad("no booking or value date");
    const std::optional<CivilDate> date = ReadIsoDate(dateText);
    if (!date) return bad("the date \"" + std::string(dateText) + "\" does not read");
    const std::string_view amountText = TextOf(amountNode);
    if (amountText.empty()) return bad("no amount");
    const std::optional<Money> amount = ReadBankAmount(amountText, '.');
    if (!amount || amount->raw < 0) {
      return bad("the amount \"" + std::string(amountText) + "\" does not read");
    }
    const std::string_view mark = TextOf(Child(entry, "CdtDbtInd"));
    if (mark != "CRDT" && mark != "DBIT") {
      return bad(mark.empty() ? "no CdtDbtInd"
                              : "the CdtDbtInd \"" + std::string(mark) + "\" is not CRDT or DBIT");
    }
    const bool debit = mark == "DBIT";
    StatementRow& row = statement_.rows.emplace_back();
    row.line = line;
    row.date = *date;
    row.amount = Money::FromRaw(debit ? -amount->raw : amount->raw);
    descriptions_.Add(NoteOf(entry, debit));
  }

  LineCounter lines_;
  CurrencyCheck currencies_;
  Statement statement_;
  DescriptionBuffer descriptions_;
};

}  // namespace

Statement ReadCamtStatement(std::string_view bytes, const StatementOptions& /*options*/) {
  const std::string text = DecodeStatementText(bytes);
  // pugixml parses without recursion, so nesting of any depth only costs its nodes, some
  // 64 bytes each, one at most for every '<'. A statement has one for every ten bytes or
  // more, so that of the largest file the import takes holds far fewer than this.
  constexpr std::size_t kMostTags = 8u << 20;
  if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '<')) > kMostTags) {
    throw ImportRefusal(0, "the XML holds more than " + std::to_string(kMostTags) +
                               " tags, more than any statement; it is not read");
  }
  pugi::xml_document document;
  // Read as the UTF-8 it has become, whatever the declaration said of the bytes. Not in
  // place: the parse moves text over its escapes and line ends and leaves stray bytes
  // behind, and the lines are counted in the text as it came.
  const pugi::xml_parse_result parsed =
      document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    LineCounter lines(text);
    throw ImportRefusal(lines.LineAt(parsed.offset),
                        std::string("the XML does not parse: ") + parsed.description());
  }
  return CamtReader(text).Read(document);
}

}  // namespace lw
