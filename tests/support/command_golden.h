// Golden files of the month-by-month table and the journal: the settings, categories and
// entries that go in, the command line, and after [output] the exact text that comes
// out (here with LF ends), read into a year on a fresh working directory.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/report_golden.h"

namespace lw {

inline std::string CommandGoldenPath(const std::string& name) {
  return std::string(LEDGERWICK_SOURCE_DIR) + "/tests/cli/golden/" + name;
}

// The sections of the report's golden files and [budget], [budget after], [categories
// YYYY] and [entries YYYY] of the budget and the years side by side, with [command] holding the
// line after "ledgerwick" (kept as the choice "command") and [output] the text.
inline Golden ReadCommandGolden(const std::string& name) {
  Golden golden;
  golden.name = name;
  std::ifstream in(CommandGoldenPath(name), std::ios::binary);
  EXPECT_TRUE(in) << "no golden file " << CommandGoldenPath(name);
  std::string section;
  for (std::string line; std::getline(in, line);) {
    if (section == "[output]") {
      golden.output.push_back(line);
    } else if (line.starts_with("[") && line.ends_with("]")) {
      section = line;
    } else if (line.empty() || line.starts_with("#")) {
      continue;
    } else if (section == "[settings]" || section == "[choices]") {
      ReadKeyValue(line, section == "[settings]" ? golden.settings : golden.choices);
    } else if (section == "[budget]" || section == "[budget after]") {
      (section == "[budget]" ? golden.budget : golden.budgetAfter).push_back(line);
    } else if (section.starts_with("[categories ") || section.starts_with("[entries ")) {
      const std::string digits = section.substr(section.find(' ') + 1, 4);
      Golden::OtherYear& year = golden.otherYears[digits];
      if (section.starts_with("[entries ")) {
        year.entries.push_back(ReadGoldenEntry(line));
      } else {
        year.categories.push_back(MakeCategory(line.substr(0, 2), Utf8ToCp437(line.substr(3))));
      }
    } else if (section == "[categories]") {
      // A code alone is a category without a name.
      golden.categories.push_back(MakeCategory(
          line.substr(0, 2), Utf8ToCp437(line.size() > 3 ? line.substr(3) : std::string())));
    } else if (section == "[entries]") {
      golden.entries.push_back(ReadGoldenEntry(line));
    } else if (section == "[command]") {
      golden.choices["command"] = line.substr(line.find(' ') + 1);
    }
  }
  return golden;
}

// The words of the golden's command line.
inline std::vector<std::string> CommandWords(const Golden& golden) {
  std::istringstream words(golden.Choice("command"));
  std::vector<std::string> out;
  for (std::string word; words >> word;) out.push_back(word);
  return out;
}

// The value after `option` on the command line, if it is there.
inline std::optional<std::string> CommandValue(const Golden& golden, const std::string& option) {
  const std::vector<std::string> words = CommandWords(golden);
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (words[i] == option) return words[i + 1];
  }
  return std::nullopt;
}

inline bool CommandHas(const Golden& golden, const std::string& option) {
  const std::vector<std::string> words = CommandWords(golden);
  return std::find(words.begin(), words.end(), option) != words.end();
}

}  // namespace lw
