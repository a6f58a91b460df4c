// The manual that ships with the program: it fits the 80-column browser as plain text and
// names every form of the command line.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace lw {
namespace {

std::vector<std::string> ManualLines() {
  std::ifstream in(std::string(LEDGERWICK_SOURCE_DIR) + "/lwkdos.txt", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TEST(ManualTest, EveryLineIsPlainTextUnderEightyColumns) {
  const std::vector<std::string> lines = ManualLines();
  ASSERT_GT(lines.size(), 100u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + lines[i]);
    EXPECT_LT(lines[i].size(), 80u);
    // The browser expands nothing and shows other bytes as the PC character set.
    for (const char c : lines[i]) EXPECT_TRUE(c >= ' ' && c <= '~') << static_cast<int>(c);
  }
}

TEST(ManualTest, NamesEveryFormOfTheCommandLine) {
  std::string text;
  for (const std::string& line : ManualLines()) text += line + "\n";
  const char* forms[] = {
      "ledgerwick [EDITOR COMMAND]",
      "ledgerwick -- EDITOR",
      "ledgerwick -h",
      "ledgerwick --help",
      "ledgerwick --version",
      "ledgerwick --report S|F BEGIN END [--year YYYY]",
      "ledgerwick --export BEGIN END [--year YYYY]",
      "ledgerwick --journal [--year YYYY]",
      "ledgerwick --monthly [--year YYYY] [--csv]",
      "ledgerwick --budget [--year YYYY] [--months B-E] [--csv]",
      "ledgerwick --set-budget CODE AMOUNT [--month M] [--year YYYY]",
      "ledgerwick --yearly [--csv]",
      "ledgerwick --import FILE [--year YYYY]",
      "LEDGERWICK_LPT1",
  };
  for (const char* form : forms) EXPECT_NE(text.find(form), std::string::npos) << form;
  for (const char* status : {"\n  0  ", "\n  1  ", "\n  2  "}) {
    EXPECT_NE(text.find(status), std::string::npos) << "exit status" << status;
  }
}

}  // namespace
}  // namespace lw
