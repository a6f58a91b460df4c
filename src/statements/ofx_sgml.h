// OFX 1: the header of "KEY:VALUE" lines and the SGML body, whose values end where the
// next tag begins rather than at an end tag.
#pragma once

#include <string>
#include <string_view>

#include "statements/ofx_elements.h"

namespace lw {

struct OfxSgmlHeader {
  std::string encoding;  // "USASCII", "UTF-8"; empty when not given
  std::string charset;   // "1252", "ISO-8859-1", "NONE"; empty when not given
  std::size_t bodyAt = 0;
  int bodyLine = 1;
};

// The header before the first '<' (its pairs on lines of their own or not).
OfxSgmlHeader ReadOfxSgmlHeader(std::string_view bytes);

// The iconv name of the body's character set: UTF-8 when the encoding says so, else the
// CHARSET's; none when neither tells.
std::string OfxSgmlCharset(const OfxSgmlHeader& header);

// The UTF-8 body's elements to `handler`. A tag is an aggregate when no value follows it
// and the file closes that name somewhere, or it is one of a statement's; any other is a
// value. An aggregate left open, an
// end tag that closes nothing open and a tag that does not read raise ImportRefusal with
// the line.
void ReadOfxSgml(std::string_view body, int firstLine, OfxElementHandler& handler);

}  // namespace lw
