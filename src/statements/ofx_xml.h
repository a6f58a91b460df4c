// OFX 2: the statement as XML, read with pugixml.
#pragma once

#include <string>
#include <string_view>

#include "statements/ofx_elements.h"

namespace lw {

// The elements of the XML document in `text` (UTF-8) to
// `handler`: an element that holds text and no elements is a value, any other an
// aggregate. XML that does not parse, nests too deep or holds more elements than any
// statement raises ImportRefusal with the line.
void ReadOfxXml(std::string_view text, OfxElementHandler& handler);

// The encoding that the XML declaration at the start of `bytes` names; empty when none.
std::string XmlDeclaredEncoding(std::string_view bytes);

}  // namespace lw
