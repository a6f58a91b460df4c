// The remembered name of the import's rules file.
#include "book/remembered_rules_file.h"

#include "book/blanks.h"
#include "book/text_file.h"
#include "platform/scratch_names.h"

namespace lw {

// Keeps a single file name as the first line of a small text file; reading trims blanks from that
// line and ignores any others, and a missing or empty file gives an empty name.
std::string RememberedRulesFile(const Book& book) {
  if (!book.files.Exists(kRememberedRulesFileName)) return {};
  const std::string text = ReadTextFile(book.files, kRememberedRulesFileName);
  TextLines lines(text);
  std::string_view first;
  return lines.Next(first) ? TrimBlanks(first) : std::string();
}

void RememberRulesFile(Book& book, std::string_view name) {
  book.files.ReplaceContents(kRememberedRulesFileName, scratch_names::kRememberedRules,
                             std::string(name) + "\n");
}

}  // namespace lw
