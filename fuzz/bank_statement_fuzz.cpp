// A bank statement and a rules file of any bytes: broken quoting, stray line ends, binary
// data, preambles and totals, dates, amounts and marks of every shape, several charsets,
// QIF records and camt XML. Either is read by every statement reader or refused, never more.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "statements/bank_csv.h"
#include "statements/bank_statement.h"
#include "statements/camt_statement.h"
#include "statements/import_rules.h"
#include "statements/qif_statement.h"
#include "statements/statement_format.h"

namespace {

using lw::fuzz::Require;

// The month is tested before it indexes kDays, so month 0 or 13 stops the expression before an
// out-of-range read. February is allowed 29 days whatever the year.
bool IsDate(const lw::CivilDate& date) {
  constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= kDays[date.month - 1] && date.year >= 0 && date.year <= 9999;
}

// The first rule whose pattern the folded description holds, the plain way.
const lw::ImportRule* FirstMatch(const std::vector<lw::ImportRule>& rules,
                                 std::string_view description) {
  // The reference for ImportRuleMatcher: the order of the rules decides, not the place or length
  // of the match. The result points into `rules`, so the caller's comparison is by address and
  // tells two rules with equal patterns apart.
  std::string folded;
  lw::FoldCase(description, folded);
  for (const lw::ImportRule& rule : rules) {
    if (folded.find(rule.folded) != std::string::npos) return &rule;
  }
  return nullptr;
}

using Reader = lw::Statement (*)(std::string_view, const lw::StatementOptions&);

// Runs one reader and checks what it returns. An ImportRefusal is a proper answer and ends the
// check; another exception is not caught here and so stops the run.
void CheckStatement(Reader read, std::string_view bytes, const lw::StatementOptions& options,
                    const std::vector<lw::ImportRule>& rules) {
  lw::Statement statement;
  try {
    statement = read(bytes, options);
  } catch (const lw::ImportRefusal& refusal) {
    Require(refusal.line >= 0, "a refusal names a line or the whole file");
    return;
  }
  // LF, CR LF and a lone CR each end a line.
  int lines = 1;
  // "a\r\nb\rc\n" counts 4: one to begin with, then the LF of the pair, the lone CR and the last
  // LF. The count is over raw bytes, so a UTF-16LE CR LF, with a zero byte between its halves,
  // counts twice and the limit is merely looser.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    lines += static_cast<int>(
        bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')));
  }
  int last = 0;
  for (const lw::StatementRow& row : statement.rows) {
    Require(row.line >= 1 && row.line <= lines, "a row begins on a line of the file");
    Require(row.line >= last, "rows come in the order of their lines");
    last = row.line;
    Require(IsDate(row.date), "a row's date is a day of the calendar");
    const std::string_view kept = *statement.descriptions;
    // A non-empty description is a view into the buffer behind `descriptions` and is usable only
    // while that buffer lives. An empty one may point anywhere.
    Require(row.description.empty() ||
                (row.description.data() >= kept.data() &&
                 row.description.data() + row.description.size() <= kept.data() + kept.size()),
            "a description lies in the statement's own bytes");
    Require(
        lw::ImportRuleMatcher(rules).Match(row.description) == FirstMatch(rules, row.description),
        "the matcher finds the first rule whose pattern the description holds");
  }
  // A file of 5 lines may give at most 5 rows, with read, bad and pending ones added together.
  Require(statement.pending >= 0 && statement.rows.size() + statement.bad.size() +
                                            static_cast<std::size_t>(statement.pending) <=
                                        static_cast<std::size_t>(lines),
          "every row read, bad or pending is a row of its own lines");
  Require(statement.headerLine >= 0 && statement.headerLine <= lines,
          "the header stands on a line of the file");
  for (const int line : statement.passedOver) {
    Require(line > statement.headerLine && line <= lines,
            "a line passed over after the header is one of the file");
  }
  for (const lw::BadRow& bad : statement.bad) {
    Require(bad.line >= 1 && bad.line <= lines, "a bad row names a line of the file");
    Require(!bad.reason.empty(), "a bad row says what is wrong");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lw::fuzz::FuzzInput input(data, size);
  // One bit per option, and where two bits set the same option the later test wins: 1 and 2
  // together give four columns, 4 and 8 give kMdy. A control byte of 0x4A (64 + 8 + 2) means four
  // columns, kMdy and negated amounts.
  const std::uint8_t control = input.Byte();
  lw::StatementOptions options;
  if ((control & 1) != 0) options.columns = {1, 2, 3};
  if ((control & 2) != 0) options.columns = {1, 2, 3, 4};
  if ((control & 4) != 0) options.dateOrder = lw::DateOrder::kDmy;
  if ((control & 8) != 0) options.dateOrder = lw::DateOrder::kMdy;
  if ((control & 16) != 0) options.encoding = "WINDOWS-1251";
  if ((control & 32) != 0) options.encoding = "UTF-16LE";
  options.negate = (control & 64) != 0;

  std::vector<lw::ImportRule> rules;
  try {
    // The rules are the text up to the first NUL and the statement is what follows. A refusal
    // leaves `rules` empty, and the statement is still read without them.
    rules = lw::ParseImportRules(input.Text());
  } catch (const lw::ImportRefusal& refusal) {
    Require(refusal.line >= 1, "a bad rule names its line");
  }
  for (const lw::ImportRule& rule : rules) {
    Require(
        rule.code.size() == 2 &&
            std::all_of(rule.code.begin(), rule.code.end(),
                        [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }),
        "a rule's code is two capitals or digits");
    // An empty pattern would be found in every description and hide the rules after it.
    Require(!rule.folded.empty(), "a rule has a pattern");
  }
  const std::string_view statement = input.Rest();
  // All three readers get the same bytes, so each also meets the formats of the others and has to
  // refuse them by ImportRefusal or return a sound statement.
  for (const Reader read : {&lw::ReadAnyStatement, &lw::ReadQifStatement, &lw::ReadCamtStatement}) {
    CheckStatement(read, statement, options, rules);
  }
  return 0;
}
