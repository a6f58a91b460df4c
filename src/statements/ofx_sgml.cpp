// The SGML form of OFX, read by a small tokenizer: no DTD is needed to tell a value from
// an aggregate, since only aggregates are closed (and a value's end tag, when a bank
// writes one, comes straight after it).
#include "statements/ofx_sgml.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "book/blanks.h"
#include "platform/cp437.h"
#include "statements/byte_search.h"
#include "statements/import_refusal.h"
#include "statements/line_ends.h"

namespace lw {

namespace {

// Looked up rather than compared: every byte of every tag name is tried.
constexpr std::array<bool, 256> kTagBytes = [] {
  std::array<bool, 256> bytes{};
  for (int c = 0; c < 256; ++c) {
    bytes[static_cast<std::size_t>(c)] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                         (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
  }
  return bytes;
}();

bool IsTagByte(char c) {
  return kTagBytes[static_cast<unsigned char>(c)];
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// A numeric reference's character, if it names one.
bool AppendNumbered(std::string_view digits, std::string& out) {
  int base = 10;
  if (!digits.empty() && (digits.front() == 'x' || digits.front() == 'X')) {
    base = 16;
    digits.remove_prefix(1);
  }
  std::uint32_t code = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
  const bool character = code != 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
      !character) {
    return false;
  }
  AppendUtf8(out, static_cast<char32_t>(code));
  return true;
}

constexpr std::pair<std::string_view, char> kNamed[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};

// A value with its entities decoded: the value itself when it holds none, else the decoded
// text in `out`. An '&' that begins none stays, as banks write bare ampersands.
std::string_view DecodeEntities(std::string_view text, std::string& out) {
  // Looked for inline: values are short, and most hold no '&'.
  if (FindByte(text.data(), text.data() + text.size(), '&') == text.data() + text.size()) {
    return text;
  }
  out.clear();
  std::size_t at = 0;
  while (true) {
    const std::size_t amp = text.find('&', at);
    out.append(text.substr(at, amp == std::string_view::npos ? std::string_view::npos : amp - at));
    if (amp == std::string_view::npos) return out;
    const std::size_t semicolon = text.find(';', amp);
    const std::string_view name = semicolon == std::string_view::npos || semicolon - amp > 10
                                      ? std::string_view()
                                      : text.substr(amp + 1, semicolon - amp - 1);
    bool decoded = false;
    if (name.starts_with('#')) {
      decoded = AppendNumbered(name.substr(1), out);
    } else {
      const auto* named = std::find_if(std::begin(kNamed), std::end(kNamed),
                                       [name](const auto& entity) { return entity.first == name; });
      if (named != std::end(kNamed)) {
        out += named->second;
        decoded = true;
      }
    }
    if (decoded) {
      at = semicolon + 1;
    } else {
      out += '&';
      at = amp + 1;
    }
  }
}

// The aggregates a statement is made of, known to be such even where a damaged file
// never closes them: told by their size first, as most tags are values and differ from
// them all.
bool IsStatementAggregate(std::string_view tag) {
  switch (tag.size()) {
    case 3:
      return tag == "OFX";
    case 6:
      return tag == "STMTRS";
    case 7:
      return tag == "STMTTRN";
    case 8:
      return tag == "CCSTMTRS";
    case 9:
      return tag == "STMTTRNRS";
    case 11:
      return tag == "CCSTMTTRNRS";
    case 12:
      return tag == "BANKMSGSRSV1" || tag == "BANKTRANLIST";
    case 18:
      return tag == "CREDITCARDMSGSRSV1";
    default:
      return false;
  }
}

// Every name that an end tag in the body closes.
std::unordered_set<std::string_view> ClosedNames(std::string_view body) {
  std::unordered_set<std::string_view> names;
  for (std::size_t at = body.find("</"); at != std::string_view::npos;
       at = body.find("</", at + 2)) {
    std::size_t end = at + 2;
    while (end < body.size() && IsTagByte(body[end])) ++end;
    names.insert(body.substr(at + 2, end - at - 2));
  }
  return names;
}

class SgmlTokenizer {
 public:
  SgmlTokenizer(std::string_view body, int firstLine, OfxElementHandler& handler)
      : body_(body), lines_(body, firstLine), handler_(handler) {}

  void Run() {
    while (at_ < body_.size()) {
      const std::size_t open = static_cast<std::size_t>(
          FindByte(body_.data() + at_, body_.data() + body_.size(), '<') - body_.data());
      TakeText(body_.substr(at_, open - at_));
      at_ = open;
      if (at_ < body_.size()) TakeMarkup();
    }
    TakeText({});
    if (!open_.empty()) {
      throw ImportRefusal(LineOf(open_.back().at),
                          "<" + std::string(open_.back().tag) + "> is never closed");
    }
  }

 private:
  struct OpenTag {
    std::string_view tag;
    std::size_t at = 0;  // where its '<' is in the body
  };

  // The text up to the next tag: the value of the tag before it, if it has one.
  void TakeText(std::string_view text) {
    const std::string_view value = TrimWhiteSpace(text);
    justValue_ = {};
    if (!pendingTag_.empty()) {
      const OpenTag tag{std::exchange(pendingTag_, {}), pendingAt_};
      const bool aggregate =
          IsStatementAggregate(tag.tag) || (value.empty() && IsClosedSomewhere(tag.tag));
      if (!aggregate) {
        handler_.Value(tag.tag, DecodeEntities(value, decoded_), OfxPlace(lines_, tag.at));
        justValue_ = tag.tag;
        return;
      }
      if (static_cast<int>(open_.size()) >= kDeepestOfxNesting) {
        throw ImportRefusal(LineOf(tag.at), "aggregates nested more than " +
                                                std::to_string(kDeepestOfxNesting) + " deep");
      }
      open_.push_back(tag);
      handler_.Open(tag.tag, OfxPlace(lines_, tag.at));
    }
    if (!value.empty()) {
      throw ImportRefusal(LineOf(static_cast<std::size_t>(value.data() - body_.data())),
                          "text outside any tag: \"" + std::string(value.substr(0, 40)) + "\"");
    }
  }

  void TakeMarkup() {
    const std::string_view rest = body_.substr(at_);
    if (rest.starts_with("<!") || rest.starts_with("<?")) {
      const std::string_view close = rest.starts_with("<!--") ? "-->" : ">";
      const std::size_t end = rest.find(close, 2);
      if (end == std::string_view::npos) Refuse("a comment or declaration that never ends");
      Skip(end + close.size());
      return;
    }
    const bool closing = rest.starts_with("</");
    const std::size_t nameAt = closing ? 2 : 1;
    std::size_t nameEnd = nameAt;
    while (nameEnd < rest.size() && IsTagByte(rest[nameEnd])) ++nameEnd;
    if (nameEnd == nameAt || nameEnd == rest.size() || rest[nameEnd] != '>') {
      Refuse("a tag that does not read: \"" +
             std::string(rest.substr(0, std::min(nameEnd + 1, std::size_t{40}))) + "\"");
    }
    const std::string_view tag = rest.substr(nameAt, nameEnd - nameAt);
    const std::string_view lastValue = justValue_;
    const std::size_t tagAt = at_;
    at_ += nameEnd + 1;
    if (!closing) {
      pendingTag_ = tag;
      pendingAt_ = tagAt;
      return;
    }
    if (tag == lastValue) return;
    if (open_.empty() || open_.back().tag != tag) {
      const std::string openOne = open_.empty() ? std::string()
                                                : " (the open one is <" +
                                                      std::string(open_.back().tag) + "> of line " +
                                                      std::to_string(LineOf(open_.back().at)) + ")";
      throw ImportRefusal(LineOf(tagAt),
                          "</" + std::string(tag) + "> closes nothing open" + openOne);
    }
    open_.pop_back();
    handler_.Close(tag);
  }

  // Looked for only once a tag without a value is met: most files have none.
  bool IsClosedSomewhere(std::string_view tag) {
    if (!closed_) closed_ = ClosedNames(body_);
    return closed_->contains(tag);
  }

  void Skip(std::size_t count) { at_ += count; }

  int LineOf(std::size_t at) { return lines_.LineAt(at); }

  // A refusal at the markup being read.
  [[noreturn]] void Refuse(const std::string& message) {
    throw ImportRefusal(LineOf(at_), message);
  }

  std::string_view body_;
  std::size_t at_ = 0;
  LineCounter lines_;
  OfxElementHandler& handler_;
  std::optional<std::unordered_set<std::string_view>> closed_;
  std::vector<OpenTag> open_;
  std::string_view pendingTag_;  // a start tag whose text is not read yet, and its '<'
  std::size_t pendingAt_ = 0;
  std::string_view justValue_;  // the value's tag just read, whose end tag may follow
  std::string decoded_;
};

}  // namespace

OfxSgmlHeader ReadOfxSgmlHeader(std::string_view bytes) {
  OfxSgmlHeader header;
  header.bodyAt = std::min(bytes.find('<'), bytes.size());
  const std::string_view text = bytes.substr(0, header.bodyAt);
  header.bodyLine = 1 + static_cast<int>(CountLineEnds(text));
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsWhiteSpace(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !IsWhiteSpace(text[end])) ++end;
    const std::string_view pair = text.substr(at, end - at);
    const std::size_t colon = pair.find(':');
    if (colon != std::string_view::npos) {
      const std::string key = Upper(pair.substr(0, colon));
      const std::string value = Upper(pair.substr(colon + 1));
      if (key == "ENCODING") header.encoding = value;
      if (key == "CHARSET") header.charset = value;
    }
    at = end;
  }
  return header;
}

std::string OfxSgmlCharset(const OfxSgmlHeader& header) {
  if (header.encoding == "UTF-8" || header.encoding == "UNICODE") return "UTF-8";
  if (header.charset.empty() || header.charset == "NONE") return {};
  if (header.charset == "1252") return "WINDOWS-1252";
  if (header.charset == "8859-1" || header.charset == "ISO-8859-1") return "ISO-8859-1";
  return header.charset;
}

void ReadOfxSgml(std::string_view body, int firstLine, OfxElementHandler& handler) {
  SgmlTokenizer(body, firstLine, handler).Run();
}

}  // namespace lw
