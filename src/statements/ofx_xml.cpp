// The XML form of OFX through pugixml, its tree walked without recursion.
#include "statements/ofx_xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "book/blanks.h"
#include "statements/byte_search.h"
#include "statements/import_refusal.h"
#include "statements/line_ends.h"

namespace lw {

namespace {

// More than a statement of a year's 32,767 transactions, at about ten elements each, needs
// with room to spare; the tree of so many takes some 70 MB.
constexpr std::size_t kMostElements = std::size_t{1} << 20;

int LineOf(std::string_view text, std::size_t at) {
  return 1 + static_cast<int>(CountLineEnds(text.substr(0, at)));
}

// The depth and number of the elements, told by their tags alone before the tree is built,
// so that a hostile file is refused before it takes memory. One pass over the text a word
// at a time, each '<' between tags and each '>' ending one taken in turn.
void CheckShape(std::string_view text) {
  int depth = 0;
  std::size_t elements = 0;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  // An element's tag from its '<' to its first '>'.
  const auto takeTag = [&](const char* open, const char* close) {
    if (open[1] == '/') {
      --depth;
      return;
    }
    if (close[-1] != '/') ++depth;
    const std::size_t at = static_cast<std::size_t>(open - begin);
    if (depth > kDeepestOfxNesting) {
      throw ImportRefusal(LineOf(text, at), "elements nested more than " +
                                                std::to_string(kDeepestOfxNesting) + " deep");
    }
    if (++elements > kMostElements) {
      throw ImportRefusal(LineOf(text, at), "more than " + std::to_string(kMostElements) +
                                                " elements, more than a statement holds");
    }
  };
  const char* open = nullptr;  // the '<' of the tag being read, none between tags
  for (const char* at = begin; at < end;) {
    const std::uint64_t word = LoadWord(at, end);
    const std::uint64_t opens = BytesEqual(word, '<');
    const std::uint64_t closes = BytesEqual(word, '>');
    std::uint64_t marks = opens | closes;
    const char* next = at + 8;
    while (marks != 0) {
      const std::uint64_t mark = marks & (~marks + 1);
      marks ^= mark;
      const char* const byte = at + (std::countr_zero(mark) >> 3);
      if (open != nullptr) {
        if ((closes & mark) != 0) {
          takeTag(open, byte);
          open = nullptr;
        }
        continue;
      }
      if ((opens & mark) == 0) continue;
      // Markup of '!' or '?' (a comment, a CDATA section, a declaration) is rare: its end
      // is looked for at once, and the scan goes on after it.
      const std::string_view tag(byte, static_cast<std::size_t>(end - byte));
      if (!tag.starts_with("<!") && !tag.starts_with("<?")) {
        open = byte;
        continue;
      }
      std::string_view ending = ">";
      if (tag.starts_with("<!--")) ending = "-->";
      if (tag.starts_with("<![CDATA[")) ending = "]]>";
      if (tag.starts_with("<?")) ending = "?>";
      const std::size_t found = text.find(ending, static_cast<std::size_t>(byte - begin) + 1);
      if (found == std::string_view::npos) return;  // left for the parser to refuse
      next = begin + found + 1;
      break;
    }
    at = next;
  }
}

bool HoldsElements(const pugi::xml_node& node) {
  return static_cast<bool>(node.find_child(
      [](const pugi::xml_node& child) { return child.type() == pugi::node_element; }));
}

}  // namespace

std::string XmlDeclaredEncoding(std::string_view bytes) {
  if (!bytes.starts_with("<?xml")) return {};
  const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
  const std::size_t key = declaration.find("encoding");
  if (key == std::string_view::npos) return {};
  const std::size_t quote = declaration.find_first_of("\"'", key);
  if (quote == std::string_view::npos) return {};
  const std::size_t end = declaration.find(declaration[quote], quote + 1);
  if (end == std::string_view::npos) return {};
  return std::string(declaration.substr(quote + 1, end - quote - 1));
}

void ReadOfxXml(std::string_view text, OfxElementHandler& handler) {
  CheckShape(text);
  // Parsed from a copy: in place, decoded references would change the text whose lines
  // are counted.
  pugi::xml_document document;
  // A value's text is kept in its element rather than in a node of its own: half the nodes.
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_embed_pcdata,
                           pugi::encoding_utf8);
  LineCounter lines(text);
  if (!result) {
    throw ImportRefusal(
        lines.LineAt(static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0))),
        std::string("the XML does not parse: ") + result.description());
  }
  // Elements come in the order of the file, so the lines asked for are counted in one pass.
  pugi::xml_node node = document.first_child();
  if (!node) return;
  // pugixml keeps the names of the elements it parsed in its one buffer, a copy of the
  // text: an element's offset is its name's distance from the buffer's start, found once.
  const pugi::xml_node root = document.document_element();
  const char* const buffer = root.name() - std::max<std::ptrdiff_t>(root.offset_debug(), 0);
  while (true) {
    bool descended = false;
    if (node.type() == pugi::node_element) {
      const char* const name = node.name();
      const OfxPlace place(lines, static_cast<std::size_t>(name - buffer));
      const pugi::xml_node first = node.first_child();
      // Most elements hold one text and nothing else. A text first in its element is the
      // element's own; any other text or CDATA section is a node.
      const char* const ownText = node.value();
      const bool holdsText =
          *ownText != '\0' || first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata;
      const bool textAlone = *ownText != '\0' ? !first : !first.next_sibling();
      if (holdsText && (textAlone || !HoldsElements(node))) {
        handler.Value(name, TrimWhiteSpace(*ownText != '\0' ? ownText : node.text().get()), place);
      } else {
        handler.Open(name, place);
        if (first) {
          node = first;
          descended = true;
        } else {
          handler.Close(name);
        }
      }
    }
    if (descended) continue;
    pugi::xml_node next = node.next_sibling();
    while (!next) {
      node = node.parent();
      if (node == document) return;
      handler.Close(node.name());
      next = node.next_sibling();
    }
    node = next;
  }
}

}  // namespace lw
