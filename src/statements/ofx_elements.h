// The elements of an OFX body in the order of the file, as both of its forms give them:
// OFX 1 (SGML, values without end tags) and OFX 2 (XML).
#pragma once

#include <string_view>

namespace lw {

// Deeper than any statement nests; refused rather than followed.
constexpr int kDeepestOfxNesting = 64;

class OfxElementHandler {
 public:
  OfxElementHandler() = default;
  OfxElementHandler(const OfxElementHandler&) = delete;
  OfxElementHandler& operator=(const OfxElementHandler&) = delete;
  virtual ~OfxElementHandler() = default;

  // An aggregate begins on `line`; every one is closed before its parent.
  virtual void Open(std::string_view tag, int line) = 0;
  // An element with a value: UTF-8, entities decoded, blanks around it dropped.
  virtual void Value(std::string_view tag, std::string_view value, int line) = 0;
  virtual void Close(std::string_view tag) = 0;
};

}  // namespace lw
