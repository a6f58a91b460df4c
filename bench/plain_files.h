// The floors' file work with none of the program's layers: a whole file read into a buffer
// that is never zero-filled, a new file written whole, and bytes put in place through a
// flushed scratch file renamed over the old one.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace lw {

struct PlainBytes {
  std::unique_ptr<char[]> data;
  std::size_t size = 0;
  std::string_view View() const { return {data.get(), size}; }
};

// The whole file by read() into one buffer; empty when it cannot be read.
PlainBytes ReadPlainly(const std::string& path);

// The bytes written to a file made new, closed; false on any failure.
bool WriteNewPlainly(const std::string& path, std::string_view bytes);

// The bytes written whole to `scratch`, flushed and renamed over `path`.
bool ReplacePlainly(const std::string& path, const std::string& scratch, std::string_view bytes);

}  // namespace lw
