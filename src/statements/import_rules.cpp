// Rules files and their matching.
#include "statements/import_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "book/ascii_digit.h"
#include "book/category_file.h"
#include "statements/bank_csv.h"
#include "statements/statement_text.h"

namespace lw {

namespace {

// Every byte as itself but the ASCII capitals, as small letters: looked up, so that a
// description of capitals and small letters takes no branch at each change between them.
constexpr std::array<char, 256> kAsciiFolded = [] {
  std::array<char, 256> folded{};
  for (int c = 0; c < 256; ++c) {
    folded[static_cast<std::size_t>(c)] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  }
  return folded;
}();

constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x80 * kEveryByte;

// Whether a byte of `word` is `byte`: a byte of their difference is zero.
bool HoldsByte(std::uint64_t word, unsigned char byte) {
  const std::uint64_t difference = word ^ (byte * kEveryByte);
  return ((difference - kEveryByte) & ~difference & kHighBits) != 0;
}

// The ASCII capitals of eight bytes as small letters, found without a branch: a byte's
// low seven bits plus 0x80 - 'A' carry into its high bit from 'A' on, plus 0x7F - 'Z' past
// 'Z', and neither sum reaches the next byte.
std::uint64_t FoldAsciiCapitals(std::uint64_t word) {
  const std::uint64_t low = word & ~kHighBits;
  const std::uint64_t fromA = low + (0x80 - 'A') * kEveryByte;
  const std::uint64_t pastZ = low + (0x7F - 'Z') * kEveryByte;
  const std::uint64_t capitals = (fromA ^ pastZ) & ~word & kHighBits;
  return word | capitals >> 2;  // 0x80 >> 2 is the bit of a small letter
}

}  // namespace

void FoldCase(std::string_view utf8, std::string& out) {
  out.assign(utf8);
  // Through a plain pointer: a store through the string itself could change the string, so
  // the compiler would read its size and data back at every byte.
  char* const text = out.data();
  const std::size_t size = out.size();
  std::size_t i = 0;
  // Eight bytes at a time up to the first lead byte of a Latin-1 letter, which most
  // descriptions lack; from there one at a time.
  for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, text + i, sizeof word);
    if (HoldsByte(word, 0xC3)) break;
    word = FoldAsciiCapitals(word);
    std::memcpy(text + i, &word, sizeof word);
  }
  for (; i < size; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    text[i] = kAsciiFolded[byte];
    if (byte == 0xC3 && i + 1 < size) {
      const auto next = static_cast<unsigned char>(text[++i]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) text[i] = static_cast<char>(next + 0x20);
    }
  }
}

bool IsImportCode(std::string_view code) {
  return code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) {
           return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
         });
}

std::vector<ImportRule> ParseImportRules(std::string_view bytes) {
  const std::string text = DecodeStatementText(bytes);
  std::vector<ImportRule> rules;
  std::string_view rest = text;
  for (int line = 1; !rest.empty(); ++line) {
    const std::size_t end = rest.find('\n');
    std::string_view content = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    const std::size_t first = content.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) continue;
    content = content.substr(first, content.find_last_not_of(" \t\r") - first + 1);
    if (content.front() == '#' || content.front() == '\'') continue;
    const std::size_t split = content.find_last_of(" \t");
    if (split == std::string_view::npos) {
      throw ImportRefusal(line, "a rule is a pattern, a blank and a two-character code, not \"" +
                                    std::string(content) + "\"");
    }
    const std::string_view code = content.substr(split + 1);
    std::string_view pattern = content.substr(0, split);
    pattern = pattern.substr(0, pattern.find_last_not_of(" \t") + 1);
    if (!IsImportCode(code)) {
      throw ImportRefusal(
          line, "the code of a rule is two letters or digits, not \"" + std::string(code) + "\"");
    }
    ImportRule rule{std::string(pattern), UpperCode(code), {}};
    FoldCase(pattern, rule.folded);
    rules.push_back(std::move(rule));
  }
  return rules;
}

ImportRuleMatcher::ImportRuleMatcher(const std::vector<ImportRule>& rules) : rules_(rules) {
  // A rules file never gives an empty pattern; one made otherwise matches nothing.
  for (std::size_t i = 0; i < rules.size(); ++i) {
    if (rules[i].folded.empty()) continue;
    const auto byte = static_cast<unsigned char>(rules[i].folded.front());
    startingWith_[byte].push_back(i);
  }
  // A byte starts some rule as a capital too, so that a description is scanned unfolded.
  for (std::size_t byte = 0; byte < startsSome_.size(); ++byte) {
    startsSome_[byte] = !startingWith_[static_cast<unsigned char>(kAsciiFolded[byte])].empty();
  }
}

const ImportRule* ImportRuleMatcher::Match(std::string_view description) {
  // The capital of a Latin-1 letter folds only after its lead byte, so a description with
  // one is folded whole first; the others, most of them, are folded byte by byte as they
  // are compared, with no copy made.
  if (description.find('\xC3') != std::string_view::npos) {
    FoldCase(description, folded_);
    description = folded_;
  }
  auto fold = [](char c) { return kAsciiFolded[static_cast<unsigned char>(c)]; };
  std::size_t first = rules_.size();
  for (std::size_t at = 0; at < description.size() && first > 0; ++at) {
    const auto byte = static_cast<unsigned char>(description[at]);
    if (!startsSome_[byte]) continue;
    const std::string_view rest = description.substr(at);
    for (const std::size_t i : startingWith_[static_cast<unsigned char>(fold(description[at]))]) {
      if (i >= first) break;
      // The second byte first: most places where a pattern's first byte stands go on
      // otherwise, and are told so without comparing the rest.
      const std::string_view pattern = rules_[i].folded;
      if (pattern.size() > rest.size() || (pattern.size() > 1 && pattern[1] != fold(rest[1]))) {
        continue;
      }
      if (std::equal(pattern.begin(), pattern.end(), rest.begin(),
                     [&fold](char p, char c) { return p == fold(c); })) {
        first = i;
      }
    }
  }
  return first < rules_.size() ? &rules_[first] : nullptr;
}

}  // namespace lw
