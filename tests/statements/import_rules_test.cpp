// The rules file's lines and comments, the rule that a description gets, and the delimiter
// that a statement's first line gives.
#include "statements/import_rules.h"

#include <gtest/gtest.h>

#include "statements/bank_csv.h"

namespace lw {
namespace {

std::vector<std::string> PatternsAndCodes(const std::vector<ImportRule>& rules) {
  std::vector<std::string> out;
  out.reserve(rules.size());
  for (const ImportRule& rule : rules) out.push_back(rule.pattern + "=" + rule.code);
  return out;
}

// '#' and the apostrophe of the macro files begin a comment, after blanks too; anywhere
// else they are part of a pattern.
TEST(ParseImportRules, LeavesOutEmptyLinesAndCommentsAndKeepsTheRest) {
  const std::vector<ImportRule> rules = ParseImportRules(
      "# groceries\n"
      "rewe GR\n"
      "' the apostrophe as in macros\n"
      "\n"
      "   # indented\n"
      "\t' indented too\n"
      " \t \r\n"
      "Shop #12 sh\r\n"
      "O'Brien's Pub pu\n"
      "  padded   pa  \n");
  EXPECT_EQ(PatternsAndCodes(rules),
            (std::vector<std::string>{"rewe=GR", "Shop #12=SH", "O'Brien's Pub=PU", "padded=PA"}));
}

TEST(ParseImportRules, AnUncommentedLineThatIsNoRuleIsRefusedWithItsLine) {
  try {
    ParseImportRules("# one\n' two\nrewe GR\n;not a comment\n");
    FAIL() << "no refusal";
  } catch (const ImportRefusal& refusal) {
    EXPECT_EQ(refusal.line, 4);
  }
}

struct MatchCase {
  const char* name;
  const char* description;
  const char* code;  // nullptr when no rule matches
};

// Rules that overlap, so that which of several matching rules wins shows: the first in
// the file, wherever in the description the others stand.
TEST(ImportRuleMatcher, TheFirstMatchingRuleWinsOverEveryLaterOne) {
  const std::vector<ImportRule> rules = ParseImportRules(
      "rent R1\n"
      "salary S2\n"
      "coffee C3\n"
      "coffee bar C4\n"
      "bar B5\n"
      "co C6\n"
      "caf\xC3\xA9 K7\n");
  const MatchCase cases[] = {
      {"ThirdAndTwoLaterOnes", "Coffee Bar", "C3"},
      {"LaterRuleEarlierInText", "bar and coffee", "C3"},
      {"ShorterLaterRuleSameStart", "COFFEE", "C3"},
      {"OnlyALaterOne", "Barbershop", "B5"},
      {"OnlyTheLastButOne", "Cocoa", "C6"},
      {"FirstOverAll", "coffee bar rent", "R1"},
      {"SecondOverLater", "bar salary co", "S2"},
      {"FoldedLatin1", "CAF\xC3\x89 Central", "K7"},
      {"CapitalsBesideOtherUtf8", "\xE2\x82\xAC SALARY", "S2"},
      {"CapitalsBesideLatin1", "\xC3\x89T\xC3\x89 RENT", "R1"},
      {"NoneMatches", "Cinema", nullptr},
  };
  ImportRuleMatcher matcher(rules);
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ImportRule* rule = matcher.Match(c.description);
    if (c.code == nullptr) {
      EXPECT_EQ(rule, nullptr);
    } else {
      ASSERT_NE(rule, nullptr);
      EXPECT_EQ(rule->code, c.code);
    }
  }
}

struct FoldingCase {
  const char* name;
  std::string text;
  std::string folded;
};

// Texts long enough to be folded several bytes at a time, with the bytes around the
// capitals, letters beyond ASCII, and the lead byte of a Latin-1 letter at either side of
// the eighth byte.
TEST(FoldCase, FoldsAsciiAndLatin1CapitalsWhereverTheyStand) {
  const FoldingCase cases[] = {
      {"Short", "AbZ", "abz"},
      {"AroundTheCapitals", "@AZ[`az{@AZ[`az{", "@az[`az{@az[`az{"},
      {"CapitalsAtAWordsEdges", "ABCDEFGHIJKLMNOPQ", "abcdefghijklmnopq"},
      {"BytesBeyondAsciiStay", "\xC1\xDA\xE1 RENT \xFF\x80Z", "\xC1\xDA\xE1 rent \xFF\x80z"},
      {"Latin1InTheFirstWord", "CAF\xC3\x89 CENTRAL BAR", "caf\xC3\xA9 central bar"},
      {"Latin1InTheSecondWord", "SUPERMARKET \xC3\x9C\xC3\x97X", "supermarket \xC3\xBC\xC3\x97x"},
      {"LeadByteLastOfAWord",
       "ABCDEFG\xC3\x80"
       "BCDEFG",
       "abcdefg\xC3\xA0"
       "bcdefg"},
      {"LeadByteFirstOfAWord", "ABCDEFGH\xC3\x9EIJKLMN", "abcdefgh\xC3\xBEijklmn"},
      {"LeadByteAtTheEnd", "ABCDEFGHI\xC3", "abcdefghi\xC3"},
  };
  std::string folded;
  for (const FoldingCase& c : cases) {
    FoldCase(c.text, folded);
    EXPECT_EQ(folded, c.folded) << c.name;
  }
}

struct DelimiterCase {
  const char* name;
  const char* text;
  char delimiter;
};

// Only what stands outside quotes counts, a quote opening only a field; the delimiter is
// the one that splits the most lines alike, past a preamble and commas in the text; of
// equal ones the one of more fields, then ';'.
TEST(FindDelimiter, SplitsTheMostLinesAlikeOutsideQuotes) {
  const DelimiterCase cases[] = {
      {"Commas", "Date,Text,Amount\n", ','},
      {"Semicolons", "Date;Text;Amount\n", ';'},
      {"Tabs", "Date\tText\tAmount\n2026-07-01\tTea, hot\t-1,00\n", '\t'},
      {"SemicolonsInQuotes", "\"Date;of;the;booking\",Amount\n", ','},
      {"CommasInQuotes", "\"Text, long, with, commas\";Date;Amount\n", ';'},
      {"DoubledQuotesStayInside", "\"say \"\";\"\" ;;\",x\n", ','},
      {"QuoteInsideAFieldIsText",
       "Date,Text,Amount\n2026-07-01,5\" nails,-1.00\n2026-07-02,\"Gas; Oil; Coal; Wood\",-2.00\n",
       ','},
      {"TieIsSemicolon", "Date;Text,Amount\n", ';'},
      {"MoreFieldsOnOneLine", "a;b\nc,d,e,f\n", ','},
      {"CommasInTheText",
       "Datum;Text;Betrag\n1.7.;Rent, July, flat 3, Main St;-850,00\n2.7.;Gas;-20,00\n", ';'},
      {"PreambleOfOtherCounts",
       "Account;1234\nPeriod;July\nDate,Text,Amount\n2026-07-01,Tea,-1.00\n"
       "2026-07-02,Cake; large,-2.00\n2026-07-03,Pie,-3.00\n",
       ','},
      {"EmptyLinesFirst", "\n\nDate\nx;y\n", ';'},
      {"QuotedLineEnd", "\"two\nlines,\";a;b\n", ';'},
      {"NoDelimiterAtAll", "Date\n2026-03-01\n", ','},
  };
  for (const DelimiterCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindDelimiter(c.text), c.delimiter);
  }
}

}  // namespace
}  // namespace lw
