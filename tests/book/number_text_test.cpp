// Amount arithmetic, amounts in lists, plain number texts, "#" patterns and the reading of
// typed numbers.
#include "book/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "book/decimal_digits.h"
#include "book/money.h"
#include "book/number_pattern.h"
#include "book/number_reading.h"
#include "platform/failure.h"
#include "support/failure_of.h"

namespace lw {
namespace {

// Checks amount sums, rounding, formatting and reading against exact expected results, mostly as
// tables of cases looped over under a trace that names the failing row. An amount is a whole count
// of ten-thousandths, so raw 125000 is 12.5, and the tables give raw integers to keep floating
// point out of the expectations. Halves go to the even neighbour throughout, whether a value is
// formatted, rounded or read. Failures are compared as codes: FailureOf runs a callable and gives
// 0 when nothing was raised. The two limits here serve the edge rows of several tables.
constexpr std::int64_t kMaxRaw = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinRaw = std::numeric_limits<std::int64_t>::min();

TEST(Money, SumsAreExactAndOverflowRaisesFailure6) {
  struct Case {
    std::int64_t a;
    std::int64_t b;
    std::int64_t sum;  // meaningful when failure is 0
    int failure;
  };
  // Each limit is first reached exactly and then passed by one, so a range check that wrongly
  // refuses the limit itself shows as clearly as one that lets a sum wrap.
  const std::vector<Case> cases = {
      {125000, -125000, 0, 0},
      {1, 2, 3, 0},
      {kMaxRaw - 1, 1, kMaxRaw, 0},
      {kMinRaw + 1, -1, kMinRaw, 0},
      {kMaxRaw, 1, 0, failures::kOverflow},
      {kMinRaw, -1, 0, failures::kOverflow},
      {kMaxRaw, kMaxRaw, 0, failures::kOverflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " + " + std::to_string(c.b));
    // Declared outside the lambda so that the sum outlives the call that FailureOf makes.
    Money sum;
    EXPECT_EQ(FailureOf([&] { sum = AddMoney(Money::FromRaw(c.a), Money::FromRaw(c.b)); }),
              c.failure);
    if (c.failure == 0) {
      EXPECT_EQ(sum.raw, c.sum);
    }
  }
}

// The signed range has one more negative value than positive ones: -kMaxRaw still fits, while
// kMinRaw has no positive counterpart and must fail instead of wrapping back to itself.
TEST(Money, NegatingTheMostNegativeValueRaisesFailure6) {
  EXPECT_EQ(NegateMoney(Money::FromRaw(-125000)).raw, 125000);
  EXPECT_EQ(NegateMoney(Money::FromRaw(kMaxRaw)).raw, -kMaxRaw);
  EXPECT_EQ(FailureOf([] { NegateMoney(Money::FromRaw(kMinRaw)); }), failures::kOverflow);
}

// A text that fits keeps at least one leading blank, so at most 13 of the 14 columns hold the
// number. A longer one is written whole after " %" and widens the field. The sign is dropped, so
// callers must show direction in some other way.
TEST(FormatAmount, AbsoluteValueGroupedRightAlignedIn14) {
  struct Case {
    std::int64_t raw;
    std::string expected;
  };
  // A cent is 100 raw units. Raw 1349 is 13.49 cents and gives 0.13; rounding first to three
  // decimals would make 0.135 and then 0.14. Raw 9999950 is 99999.5 cents, which goes to the even
  // 100000, so rounding can add a digit and a comma. In the same way 999999999950 grows past the
  // field and gets the mark.
  const std::vector<Case> cases = {
      {-12345000, "      1,234.50"},
      {12345000, "      1,234.50"},
      {0, "          0.00"},
      {125000, "         12.50"},
      {50, "          0.00"},   // 0.005: half to the even cent
      {150, "          0.02"},  // 0.015
      {250, "          0.02"},  // 0.025
      {51, "          0.01"},   // just above half
      {-9999, "          1.00"},
      {10000000, "      1,000.00"},
      {1349, "          0.13"},  // rounded once, on the cent
      {9999950, "      1,000.00"},
      {999999999900, " 99,999,999.99"},
      {999999999950, " %100,000,000.00"},
      {1000000000000, " %100,000,000.00"},
      {-12345678901234567, " %1,234,567,890,123.46"},
      {kMaxRaw, " %922,337,203,685,477.58"},
      {kMinRaw + 1, " %922,337,203,685,477.58"},
      // 922,337,203,685,477.5808: the one value whose magnitude a Money cannot hold.
      {kMinRaw, " %922,337,203,685,477.58"},
      {kMinRaw + 50, " %922,337,203,685,477.58"},  // .5758 rounds up to .58
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(FormatAmount(Money::FromRaw(c.raw)), c.expected);
  }
}

TEST(FormatTotal, ASumOutOfRangeShowsTheOverflowMarkInTheAmountField) {
  // The mark is padded to the same 14 columns as an amount, which keeps a column of totals
  // aligned.
  EXPECT_EQ(FormatTotal(std::nullopt), "     %OVERFLOW");
  EXPECT_EQ(FormatTotal(Money::FromRaw(-125000)), "         12.50");
}

// The first position holds "-" or a blank, so numbers of either sign start their digits in the
// same column.
TEST(NumberText, WholeNumbersHaveSignPositionAndTrailingBlank) {
  struct Case {
    std::int64_t value;
    std::string printed;
  };
  const std::vector<Case> cases = {
      {60, " 60 "}, {0, " 0 "}, {-7, "-7 "}, {32767, " 32767 "}, {kMinRaw, "-9223372036854775808 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(PrintedNumber(c.value), c.printed);
    // NumberString gives the same text without the trailing blank, so the one expected value
    // checks both functions.
    EXPECT_EQ(NumberString(c.value) + " ", c.printed);
  }
}

TEST(NumberText, AmountsShowUpToFourDecimalsWithoutPaddingZeros) {
  struct Case {
    std::int64_t raw;
    std::string text;
  };
  // The 0 before the point is left out when decimals follow, as in " .5", but a plain zero keeps
  // its digit. Trailing zeros go: raw 12300 is 1.2300 and shows as " 1.23".
  const std::vector<Case> cases = {
      {-125000, "-12.5"},
      {1000000, " 100"},
      {5000, " .5"},
      {-5000, "-.5"},
      {0, " 0"},
      {1, " .0001"},
      {12300, " 1.23"},
      {10001, " 1.0001"},
      {12345678912, " 1234567.8912"},
      {kMinRaw, "-922337203685477.5808"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(NumberString(Money::FromRaw(c.raw)), c.text);
    EXPECT_EQ(PrintedNumber(Money::FromRaw(c.raw)), c.text + " ");
  }
}

// Every length of the whole part, on both sides of each power of ten: the digits counted
// and written, grouped or not, and the end given back. Put into a buffer, the texts stop
// where they say and never pass their room.
TEST(NumberText, EveryLengthOfTheWholePartIsWrittenInPlace) {
  std::vector<std::uint64_t> wholes = {0};
  // Each power adds the largest number of one length and the smallest of the next, such as 999 and
  // 1000, where a wrong digit count would show.
  for (std::uint64_t power = 10; power <= 100'000'000'000'000; power *= 10) {
    wholes.push_back(power - 1);
    wholes.push_back(power);
  }
  // The largest whole part an amount can hold; with the part 5000 added it still stays below
  // kMaxRaw.
  wholes.push_back(922'337'203'685'477);
  for (const std::uint64_t whole : wholes) {
    // The three parts give no decimals, one decimal after trailing zeros are dropped, and all four
    // decimals.
    for (const std::int64_t part : {0, 5000, 1}) {
      const auto raw = static_cast<std::int64_t>(whole) * Money::kScale + part;
      SCOPED_TRACE(raw);
      const std::string digits = std::to_string(whole);
      const std::string decimals = part == 0 ? "" : (part == 1 ? ".0001" : ".5");
      const std::string wholeShown = whole == 0 && part != 0 ? "" : digits;
      for (const Money value : {Money::FromRaw(raw), Money::FromRaw(-raw)}) {
        std::string expected = value.raw < 0 ? "-" : " ";
        expected.append(wholeShown).append(decimals) += ' ';
        // One byte more than the promised room, filled with "#", acts as a guard: a write past the
        // room would change it.
        std::string buffer(kPrintedNumberRoom + 1, '#');
        char* end = PutPrintedNumber(buffer.data(), value);
        EXPECT_EQ(std::string(buffer.data(), end), expected);
        EXPECT_EQ(buffer.back(), '#');
      }
      const std::string cents = part == 5000 ? ".50" : ".00";
      const std::string grouped = GroupThousands(digits) + cents;
      // At whole 99999999 the grouped text has 13 characters and gets one blank; at 100000000 it
      // has 14, no longer less than the width, and takes the mark.
      const std::string expected = grouped.size() < kAmountWidth
                                       ? std::string(kAmountWidth - grouped.size(), ' ') + grouped
                                       : " %" + grouped;
      std::string buffer(kFormattedAmountRoom + 1, '#');
      char* end = PutFormattedAmount(buffer.data(), Money::FromRaw(raw));
      EXPECT_EQ(std::string(buffer.data(), end), expected);
      EXPECT_EQ(buffer.back(), '#');
    }
  }
}

TEST(FormatPattern, AmountsFillTheDigitPlaces) {
  struct Case {
    std::string pattern;
    std::int64_t raw;
    std::string expected;
  };
  // The run of "#", commas and point sets the width, and text around it is copied. A "-" uses up a
  // place, so " (###.## %)" holds -99.50 but not -100.00, which gets "%" before the number. Commas
  // among the places turn grouping on; without one, 1234.50 stays ungrouped even when it
  // overflows.
  const std::vector<Case> cases = {
      {" ##,###,###.##", 12345000, "      1,234.50"},
      {" ##,###,###.##", -12345000, "     -1,234.50"},
      {" ##,###,###.##", 123456789000, " 12,345,678.90"},
      {" ##,###,###.##", -123456789000, " %-12,345,678.90"},
      {" ##,###,###.##", 1234567890000, " %123,456,789.00"},
      {" ##,###,###.##", 0, "          0.00"},
      {" ##,###,###.##", -40, "          0.00"},  // rounds to zero: no "-"
      {" ##,###,###.##", 50, "          0.00"},   // half to even
      {" ##,###,###.##", 150, "          0.02"},
      {" ##,###,###.##", 51, "          0.01"},
      {"#,###,###.##", 12345678910, "1,234,567.89"},
      {"#,###,###.##", 123456780000, "%12,345,678.00"},
      {"#,###,###.##", -1234560000, " -123,456.00"},
      {"#,###,###.##", -12345670000, "%-1,234,567.00"},
      {"= #,###,###.##", 420000, "=        42.00"},
      {"= #,###,###.##", -9999999990000, "= %-999,999,999.00"},
      {" (###.## %)", 123450, " ( 12.34 %)"},
      {" (###.## %)", 123550, " ( 12.36 %)"},
      {" (###.## %)", 1000000, " (100.00 %)"},
      {" (###.## %)", 12345000, " (%1234.50 %)"},
      {" (###.## %)", -55000, " ( -5.50 %)"},
      {" (###.## %)", -995000, " (-99.50 %)"},
      {" (###.## %)", -1000000, " (%-100.00 %)"},
      {" (###.## %)", 5000, " (  0.50 %)"},
      {"######", 12340000, "  1234"},  // no comma: no groups
      {"######", 12345670000, "%1234567"},
      {"###", 25000, "  2"},  // halves to even with no decimals
      {"###", 35000, "  4"},
      {"###.", 120000, " 12."},
      {".##", 5000, ".50"},  // no place for the 0
      {".##", 15000, "%1.50"},
      {"#.##", -5000, "-.50"},  // the "-" takes the 0's place
      {"#.##", 5000, "0.50"},
      {"###, units", 1230000, "123, units"},  // a comma after the places is text
      {"##.######", 15, " 0.001500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.pattern + "\" " + std::to_string(c.raw));
    EXPECT_EQ(FormatPattern(c.pattern, Money::FromRaw(c.raw)), c.expected);
  }
}

TEST(FormatPattern, DoublesFillTheDigitPlaces) {
  struct Case {
    std::string pattern;
    double value;
    std::string expected;
  };
  // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 cents goes to 12 and 37.5 to
  // 38. 1e20 lies beyond any Money, yet its digits are all written.
  const std::vector<Case> cases = {
      {" (###.## %)", 12.5, " ( 12.50 %)"},
      {" (###.## %)", 0.125, " (  0.12 %)"},  // an exact binary half goes to even
      {" (###.## %)", 0.375, " (  0.38 %)"},
      {" (###.## %)", -0.001, " (  0.00 %)"},
      {" (###.## %)", -37.5, " (-37.50 %)"},
      {" (###.## %)", 1e20, " (%100000000000000000000.00 %)"},
      {" ##,###,###.##", 1234567.891, "  1,234,567.89"},
      {" ##,###,###.##", -1e9, " %-1,000,000,000.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.pattern + "\" " + std::to_string(c.value));
    EXPECT_EQ(FormatPattern(c.pattern, c.value), c.expected);
  }
}

TEST(FormatPattern, UnprintableValuesAndPatternsWithoutPlacesFail) {
  EXPECT_EQ(FailureOf([] { FormatPattern(" (###.## %)", std::nan("")); }), failures::kOverflow);
  EXPECT_EQ(FailureOf([] { FormatPattern(" (###.## %)", HUGE_VAL); }), failures::kOverflow);
  EXPECT_EQ(FailureOf([] { FormatPattern("no places", Money::FromRaw(1)); }),
            failures::kIllegalFunctionCall);
  // A point alone is no digit place; at least one "#" is needed.
  EXPECT_EQ(FailureOf([] { FormatPattern("%.", 1.0); }), failures::kIllegalFunctionCall);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    std::int64_t expected;
  };
  const std::vector<Case> cases = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {0.5, 0},
      {-0.5, 0},
      {1.5, 2},
      {0.4999999, 0},
      {2.5000001, 3},
      {-2.5000001, -3},
      {7.0, 7},
      {1e18, 1000000000000000000},
      {-9223372036854775808.0, kMinRaw},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundHalfEven(c.value), c.expected);
  }
}

TEST(RoundHalfEven, OutOfRangeRaisesOverflow) {
  // 2^63 is the first double above the range, since the largest 64-bit integer has no exact
  // double. NaN compares false with both bounds, so a check must be written to catch it too.
  for (double value : {9223372036854775808.0, -1e19, HUGE_VAL, std::nan("")}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(FailureOf([value] { RoundHalfEven(value); }), failures::kOverflow);
  }
}

TEST(ReadNumber, LiteralStopsAtTheFirstCharacterThatDoesNotFit) {
  struct Case {
    std::string text;
    std::int64_t raw;
  };
  // Leading blanks are skipped, then one "-" may come directly before the digits; "+" or a blank
  // after the sign ends the reading at 0. Leading zeros do not count towards overflow.
  const std::vector<Case> cases = {
      {"", 0},
      {"   ", 0},
      {"abc", 0},
      {"-", 0},
      {".", 0},
      {"12.5", 125000},
      {"  -3", -30000},
      {"1 2", 10000},
      {"1.2.3", 12000},
      {"12abc", 120000},
      {"+5", 0},
      {"- 5", 0},
      {".5", 5000},
      {"-.5", -5000},
      {"5.", 50000},
      {"12.345", 123450},
      {"0.00015", 2},  // exact decimal: a double would give 0.0001
      {"0.00025", 2},  // half to even at the fourth decimal
      {"0.00035", 4},
      {"0.000251", 3},
      {"-0.00015", -2},
      {"0.00004999", 0},
      {"1234567890.12345", 12345678901234},
      {"1234567890.12355", 12345678901236},
      {"00000000000000000000001", 10000},
      {"922337203685477.5807", kMaxRaw},
      {"-922337203685477.5807", -kMaxRaw},
      {"922337203685477.58064", kMaxRaw - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(ReadNumberLiteral(c.text).raw, c.raw);
  }
}

TEST(ReadNumber, WholeNumbersRoundExactlyWithHalvesToEven) {
  struct Case {
    std::string text;
    std::int64_t expected;
  };
  // Rounding happens once, on the full text. Going through a four-decimal amount would turn
  // 3.49995 into 3.5 and then 4, and 2.5000001 into 2.
  const std::vector<Case> cases = {
      {"2.5", 2},
      {"1.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"-3.5", -4},
      {"0.5", 0},
      {"2.5000001", 3},
      {"2.4999999", 2},
      {"3.49995", 3},
      {" 60", 60},
      {"1 2", 1},
      {"", 0},
      {"x7", 0},
      {"-0.4", 0},
      {"32767", 32767},
      {"9223372036854775807", kMaxRaw},
      {"9223372036854775806.5", kMaxRaw - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(ReadWholeNumber(c.text), c.expected);
  }
}

TEST(ReadNumber, AmountsSkipBlanksWhereverTheyStand) {
  struct Case {
    std::string text;
    std::int64_t raw;
  };
  // "1 2" is 12 here but 1 as a literal. A comma still ends the number, so "1,234" reads as 1.
  const std::vector<Case> cases = {
      {"1 2", 120000}, {" - 1 2 . 5 ", -125000}, {"12.345", 123450},
      {"0.00015", 2},  {"1,234", 10000},         {"", 0},
      {"     ", 0},    {"-12.50", -125000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(ReadAmount(c.text).raw, c.raw);
  }
}

TEST(ReadNumber, DigitsTooManyForTheValueRaiseOverflow) {
  // The range is symmetric: the text of kMinRaw is refused although the integer exists. Range is
  // judged after rounding, so 922337203685477.58075, a tie, goes up to the even value just past
  // kMaxRaw and fails.
  const std::vector<std::string> texts = {
      "922337203685477.5808", "-922337203685477.5808", "922337203685477.58075",
      "99999999999999999999", std::string(400, '9'),
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FailureOf([&] { ReadNumberLiteral(text); }), failures::kOverflow);
    EXPECT_EQ(FailureOf([&] { ReadAmount(text); }), failures::kOverflow);
  }
  // The tie at ...807.5 rounds up out of range, while ...806.5 in the table above rounds down and
  // is accepted.
  for (const char* text : {"9223372036854775808", "9223372036854775807.5"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FailureOf([&] { ReadWholeNumber(text); }), failures::kOverflow);
  }
}

}  // namespace
}  // namespace lw
