// A statement or rules file read whole.
#include "statements/statement_file.h"

#include <fstream>
#include <system_error>

#include "statements/bank_csv.h"

namespace lw {

// Settles the file's kind and size by its path before opening it, then fills a buffer of exactly
// that size in one binary read.
std::string ReadStatementFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error) throw ImportRefusal(0, "cannot read: " + error.message());
  // The status follows symbolic links, so a link to a plain file passes.
  if (!std::filesystem::is_regular_file(status)) {
    throw ImportRefusal(0, "not a plain file");
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw ImportRefusal(0, "cannot read: " + error.message());
  // Exactly 67108864 bytes still pass; the shift by 20 turns that limit into the 64 of the
  // message.
  if (size > kLargestStatementFile) {
    throw ImportRefusal(0, "larger than " + std::to_string(kLargestStatementFile >> 20) +
                               " MB, too large for a statement");
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // A failed open also ends here, as does a file that shrank since it was measured; an empty one
  // passes.
  if (!in || in.gcount() != static_cast<std::streamsize>(size)) {
    throw ImportRefusal(0, "cannot read it whole");
  }
  return bytes;
}

}  // namespace lw
