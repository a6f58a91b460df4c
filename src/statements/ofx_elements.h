// The elements of an OFX body in the order of the file, as both of its forms give them:
// OFX 1 (SGML, values without end tags) and OFX 2 (XML).
#pragma once

#include <cstddef>
#include <string_view>

#include "statements/line_ends.h"

namespace lw {

// Deeper than any statement nests; refused rather than followed.
constexpr int kDeepestOfxNesting = 64;

// Where an element begins: its line is counted only when it is asked for, as most are
// never named.
class OfxPlace {
 public:
  OfxPlace(LineCounter& lines, std::size_t offset) : lines_(lines), offset_(offset) {}
  int Line() const { return lines_.LineAt(offset_); }

 private:
  LineCounter& lines_;
  std::size_t offset_;
};

class OfxElementHandler {
 public:
  OfxElementHandler() = default;
  OfxElementHandler(const OfxElementHandler&) = delete;
  OfxElementHandler& operator=(const OfxElementHandler&) = delete;
  virtual ~OfxElementHandler() = default;

  // An aggregate begins at `place`; every one is closed before its parent.
  virtual void Open(std::string_view tag, const OfxPlace& place) = 0;
  // An element with a value: UTF-8, entities decoded, blanks around it dropped.
  virtual void Value(std::string_view tag, std::string_view value, const OfxPlace& place) = 0;
  virtual void Close(std::string_view tag) = 0;
};

}  // namespace lw
