// The rules that give an imported row its category: lines "PATTERN CODE", a pattern found
// anywhere in the description whatever its case, the first rule that matches winning.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct ImportRule {
  std::string pattern;  // UTF-8 as written
  std::string code;     // two letters or digits, capitals
  std::string folded;   // the pattern as it is matched
};

// Whether `code` is a category code that an import may give: two ASCII letters or digits.
bool IsImportCode(std::string_view code);

// The rules of a rules file's text, UTF-8 or Windows-1252. Empty lines and lines that begin
// with '#' or an apostrophe are left out; a line without a pattern and such a code
// raises ImportRefusal with its line.
std::vector<ImportRule> ParseImportRules(std::string_view bytes);

// Finds the rule of one description after another: the first rule whose pattern the
// description holds, capitals and small letters alike.
class ImportRuleMatcher {
 public:
  explicit ImportRuleMatcher(const std::vector<ImportRule>& rules);
  const ImportRule* Match(std::string_view description);

 private:
  const std::vector<ImportRule>& rules_;
  // By its first byte, the rules whose patterns begin with it, in their order: one pass
  // over a description tries every rule where it can begin.
  std::array<std::vector<std::size_t>, 256> startingWith_;
  // Whether the byte, or the small letter of an ASCII capital, starts a rule.
  std::array<bool, 256> startsSome_{};
  std::string folded_;  // a description folded whole, kept for the next one's bytes
};

// ASCII and the Latin-1 letters of UTF-8 text in small letters, in `out`.
void FoldCase(std::string_view utf8, std::string& out);

}  // namespace lw
