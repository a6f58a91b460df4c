// Golden files of the reports and the export: the settings, categories and entries that
// go in, the choices made on the screen and the exact text that comes out, one readable
// file each, read into a year on a fresh working directory.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "book/blanks.h"
#include "book/number_reading.h"
#include "book/number_text.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "support/category_fixture.h"

namespace lw {

// [settings] "key: value" lines; [categories] "FO Food"; [entries] "date | code | amount |
// note"; [choices] "key: value"; [existing] the export file's lines before the run; then
// [report] or [export] to the end of the file: the lines that come out, here with LF
// ends.
struct Golden {
  std::string name;
  std::map<std::string, std::string> settings;
  std::vector<CategoryRecord> categories;
  std::vector<EntryRecord> entries;
  std::map<std::string, std::string> choices;
  std::vector<std::string> existing;
  bool hasExisting = false;
  std::vector<std::string> output;
  // The command-line goldens': the budget file's lines before and after, "FO | -300" for
  // every month or twelve amounts; and the year files of other years, by their digits.
  std::vector<std::string> budget;
  std::vector<std::string> budgetAfter;
  struct OtherYear {
    std::vector<CategoryRecord> categories;
    std::vector<EntryRecord> entries;
  };
  std::map<std::string, OtherYear> otherYears;

  std::string Setting(const std::string& key) const { return settings.at(key); }
  std::string Choice(const std::string& key) const {
    const auto found = choices.find(key);
    return found == choices.end() ? std::string() : found->second;
  }
  // The picked codes in order, or {"all"}.
  std::vector<std::string> Picks() const {
    std::istringstream words(Choice("select"));
    std::vector<std::string> picks;
    for (std::string word; words >> word;) picks.push_back(word);
    return picks;
  }
  bool AllCategories() const { return Choice("select") == "all"; }
  std::string Month(int which) const {
    std::istringstream words(Choice("months"));
    std::string begin;
    std::string end;
    words >> begin >> end;
    return which == 0 ? begin : end;
  }
};

// A golden case's test name: its file name without ".txt", as a test name may hold only
// letters, digits and underscores.
inline std::string GoldenCaseName(const ::testing::TestParamInfo<const char*>& info) {
  std::string name = info.param;
  if (name.ends_with(".txt")) name.resize(name.size() - 4);
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

inline std::string GoldenPath(const std::string& name) {
  return std::string(LEDGERWICK_SOURCE_DIR) + "/tests/output/golden/" + name;
}

inline std::string Trimmed(const std::string& text) {
  return TrimBlanks(text);
}

inline void ReadKeyValue(const std::string& line, std::map<std::string, std::string>& into) {
  const auto colon = line.find(':');
  if (colon == std::string::npos) return;
  // One blank after the colon; a note keeps the blanks that follow it.
  std::string value = line.substr(colon + 1);
  if (!value.empty() && value[0] == ' ') value.erase(0, 1);
  into[line.substr(0, colon)] = value;
}

inline EntryRecord ReadGoldenEntry(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    const auto bar = line.find(" | ", at);
    fields.push_back(line.substr(at, bar - at));
    at = bar + 3;
  }
  fields.push_back(line.substr(at));
  return MakeEntry(fields[0], fields[1], ReadNumberLiteral(Trimmed(fields[2])).raw,
                   Utf8ToCp437(fields[3]));
}

inline Golden ReadGolden(const std::string& name) {
  Golden golden;
  golden.name = name;
  std::ifstream in(GoldenPath(name), std::ios::binary);
  EXPECT_TRUE(in) << "no golden file " << GoldenPath(name);
  std::string section;
  for (std::string line; std::getline(in, line);) {
    const bool output = section == "[report]" || section == "[export]";
    if (!output && line.starts_with("[") && line.ends_with("]")) {
      section = line;
      golden.hasExisting = golden.hasExisting || section == "[existing]";
      continue;
    }
    if (output) {
      golden.output.push_back(line);
    } else if (section == "[existing]") {
      golden.existing.push_back(line);
    } else if (line.empty() || line.starts_with("#")) {
      continue;
    } else if (section == "[settings]") {
      ReadKeyValue(line, golden.settings);
    } else if (section == "[categories]") {
      golden.categories.push_back(MakeCategory(line.substr(0, 2), Utf8ToCp437(line.substr(3))));
    } else if (section == "[entries]") {
      golden.entries.push_back(ReadGoldenEntry(line));
    } else if (section == "[choices]") {
      ReadKeyValue(line, golden.choices);
    }
  }
  while (!golden.existing.empty() && golden.existing.back().empty()) golden.existing.pop_back();
  return golden;
}

inline std::string JoinGoldenLines(const std::vector<std::string>& lines, const std::string& end) {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

// A year on a fresh directory made from a golden file's settings, categories and entries.
class GoldenTest : public CategoryTest {
 protected:
  void Load(const Golden& golden) {
    session.book.userName = FitText(golden.Setting("user"), 28);
    session.book.currencySymbol = Utf8ToCp437(golden.Setting("symbol"))[0];
    session.book.dateOrder = golden.Setting("order")[0];
    const std::string today = golden.Setting("today");  // "MM-DD-YYYY"
    console.SetToday({std::stoi(today.substr(0, 2)), std::stoi(today.substr(3, 2)),
                      std::stoi(today.substr(6, 4))});
    WriteCategories(golden.categories);
    WriteEntries(golden.entries);
  }

  // The settings file a command-line run reads: the golden's name, symbol and order.
  void WriteSettingsFile(const Golden& golden) {
    SettingsRecord record;
    record.userName = FitText(golden.Setting("user"), 28);
    record.currencySymbol = Utf8ToCp437(golden.Setting("symbol"))[0];
    record.dateOrder = golden.Setting("order")[0];
    WriteBytes(dir / "PERSONAL.DAT", EncodeSettings(record));
  }

  // The keys from F4's first question to the output question: the categories (picked by
  // their place in the list) and the months.
  void PushSelectionAndMonths(const Golden& golden) {
    if (golden.AllCategories()) {
      console.PushKey('A');
    } else {
      console.PushKey('S');
      for (const std::string& code : golden.Picks()) {
        if (code == "none") break;
        std::size_t place = 0;
        while (Trimmed(golden.categories.at(place).code) != code) ++place;
        for (std::size_t i = 0; i < place; ++i) console.PushKey(keys::kDown);
        console.PushKey(keys::kEnter);
      }
      console.PushKey(keys::kEsc);
    }
    console.Type(golden.Month(0));
    console.PushKey(keys::kEnter);
    if (golden.Month(0) != "12") {
      console.Type(golden.Month(1));
      console.PushKey(keys::kEnter);
    }
  }
};

}  // namespace lw
