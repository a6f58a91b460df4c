// Name and text joined: the name comes first, as the party is what a note is read by,
// and the 40 characters of a note keep it.
#include "statements/joined_notes.h"

#include "book/blanks.h"

namespace lw {

JoinedNotes JoinNotes(const CsvTable& table, const std::vector<CsvRow>& rows, int nameColumn,
                      int textColumn) {
  JoinedNotes joined;
  std::size_t size = 0;
  for (const CsvRow& row : rows) {
    size += table.Field(row, nameColumn).size() + 1 + table.Field(row, textColumn).size();
  }
  std::string& bytes = *joined.bytes;
  bytes.reserve(size);
  joined.notes.reserve(rows.size());
  for (const CsvRow& row : rows) {
    const std::string_view name = TrimWhiteSpace(table.Field(row, nameColumn));
    const std::string_view text = TrimWhiteSpace(table.Field(row, textColumn));
    const std::size_t at = bytes.size();
    bytes += name;
    if (!name.empty() && !text.empty() && text != name) bytes += ' ';
    if (text != name) bytes += text;
    joined.notes.emplace_back(at, bytes.size() - at);
  }
  return joined;
}

}  // namespace lw
