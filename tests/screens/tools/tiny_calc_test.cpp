// The calculator on an in-memory console: the box and its lines as the user sees them
// before each key, the operator cycle, the chain, the ways out and results no Money holds.
#include "screens/tools/tiny_calc.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "book/number_text.h"
#include "book/tiny_calc_arithmetic.h"
#include "support/entries_fixture.h"

namespace lw {
namespace {

// A row of the box at its callers' place (rows 2-6, columns 61-78, shadow on 79), with
// texts placed at their screen columns inside it.
std::string BoxRow(std::initializer_list<std::pair<int, std::string>> texts = {}) {
  std::string inside(16, ' ');
  for (const auto& [column, text] : texts) {
    inside.replace(static_cast<std::size_t>(column - 62), text.size(), text);
  }
  return std::string(60, ' ') + "║" + inside + "║░ ";
}

// Digits right-aligned in the twelve places of the number field.
std::string Field(const std::string& digits) {
  return std::string(12 - digits.size(), ' ') + digits;
}

const std::string kTopRow = std::string(60, ' ') + "╔══  TinyCalc  ══╗  ";
const std::string kChooseRow = std::string(60, ' ') + "╚══ (DN Arrow) ══╝░ ";
const std::string kAgainRow = std::string(60, ' ') + "╚═ Again? (y/N) ═╝░ ";

// The rows of a sum: the first number, the operator with the second, the result.
std::string FirstRow(const std::string& digits) {
  return BoxRow({{65, Field(digits)}});
}
std::string SecondRow(char op, const std::string& digits) {
  return BoxRow({{63, std::string(1, op)}, {65, Field(digits)}});
}
std::string ResultRow(const std::string& digits) {
  return BoxRow({{63, "= " + Field(digits)}});
}

class TinyCalcTest : public ::testing::Test {
 protected:
  TinyCalcTest() { SetDefaultColors(session.colors); }

  void Number(const std::string& typed) {
    console.Type(typed);
    console.PushKey(keys::kEnter);
  }
  // The Down arrows that choose the operator, and the Enter that takes it.
  void Downs(int count) {
    for (int i = 0; i < count; ++i) console.PushKey(keys::kDown);
    console.PushKey(keys::kEnter);
  }
  // Runs the calculator over every key queued; it must end having read them all.
  void Run() {
    TinyCalc(session, 3, 63);
    EXPECT_EQ(console.PendingKeys(), 0u);
  }
  // Index of the last key read so far, for RowBefore.
  std::size_t Last() const { return console.KeysRead() - 1; }

  ScreenRecorder console;
  FileSystem files{std::filesystem::temp_directory_path()};
  Book book{files};
  Session session{console, book};
};

TEST_F(TinyCalcTest, OneSumShowsItsNumbersAndResult) {
  struct Case {
    std::string a;
    int downs;
    std::string b;
    char op;
    std::string shownA;
    std::string shownB;
    std::string result;
  };
  const std::vector<Case> cases = {
      {"12", 0, "5", '-', "12.00", "5.00", "7.00"},
      {"12", 1, "5", '+', "12.00", "5.00", "17.00"},
      {"5", 0, "12", '-', "5.00", "12.00", "-7.00"},
      {"1234.5", 2, "1000", '*', "1,234.50", "1,000.00", "1,234,500.00"},
      {"10", 3, "3", '/', "10.00", "3.00", "3.33"},
      {"-2.005", 1, ".001", '+', "-2.00", "0.00", "-2.00"},
      {"-1", 3, "-8", '/', "-1.00", "-8.00", "0.12"},  // 0.125 to even
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " " + c.b);
    Number(c.a);
    Downs(c.downs);
    Number(c.b);
    console.PushKey(keys::kEnter);  // at "Again?": closes
    Run();
    const std::size_t again = Last();
    EXPECT_EQ(console.RowBefore(again, 2), kTopRow);
    EXPECT_EQ(console.RowBefore(again, 3), FirstRow(c.shownA));
    EXPECT_EQ(console.RowBefore(again, 4), SecondRow(c.op, c.shownB));
    EXPECT_EQ(console.RowBefore(again, 5), ResultRow(c.result));
    EXPECT_EQ(console.RowBefore(again, 6), kAgainRow);
  }
}

TEST_F(TinyCalcTest, ResultIsInTheNegativeColourAndTheBoxInThePositive) {
  Number("12");
  Downs(0);
  Number("5");
  console.PushKey('n');
  Run();
  EXPECT_EQ(console.Fg(5, 76), session.Color(ColorRole::kNegative));
  EXPECT_EQ(console.Bg(5, 76), session.Color(ColorRole::kMainBarBg));
  EXPECT_EQ(console.Fg(4, 76), session.Color(ColorRole::kPositive));
  EXPECT_EQ(console.Bg(4, 76), session.Color(ColorRole::kMainBarBg));
  EXPECT_EQ(console.Fg(6, 70), session.Color(ColorRole::kPositive));
}

TEST_F(TinyCalcTest, OperatorCyclesOnDownAndOtherKeysAreIgnored) {
  Number("12");
  console.PushKeys({'x', keys::kUp, keys::kEsc, keys::kDown, keys::kDown, keys::kDown, keys::kDown,
                    keys::kDown, keys::kEnter});
  Number("5");
  console.PushKey(keys::kEsc);
  Run();
  // Keys read: "1", "2", Enter, then the operator keys from index 3.
  const std::string shown = "----+*/-+";
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(console.RowBefore(3 + i, 3), FirstRow("12.00"));
    EXPECT_EQ(console.RowBefore(3 + i, 4), BoxRow({{63, shown.substr(i, 1)}}));
    EXPECT_EQ(console.RowBefore(3 + i, 6), kChooseRow);
  }
  EXPECT_EQ(console.RowBefore(Last(), 5), ResultRow("17.00"));
}

// 10 / 3 is 3.3333 within; carried on and times 3 it is 9.9999, shown as 10.00, and
// times 10000 it shows the lost ten-thousandth.
TEST_F(TinyCalcTest, ChainCarriesTheResultAndKeepsTheOperator) {
  Number("10");
  Downs(3);
  Number("3");
  console.PushKey('y');
  const std::size_t chained = 10;  // "1" "0" Enter, three Downs and Enter, "3" Enter, "y"
  Downs(3);                        // "/" -> "-" -> "+" -> "*"
  Number("3");
  const std::size_t secondAgain = chained + 6;
  console.PushKey('Y');
  Downs(0);
  Number("10000");
  console.PushKey(keys::kEnter);
  Run();
  EXPECT_EQ(console.RowBefore(chained - 1, 5), ResultRow("3.33"));
  EXPECT_EQ(console.RowBefore(chained, 2), kTopRow);
  EXPECT_EQ(console.RowBefore(chained, 3), FirstRow("3.33"));
  EXPECT_EQ(console.RowBefore(chained, 4), BoxRow({{63, "/"}}));
  EXPECT_EQ(console.RowBefore(chained, 5), BoxRow());
  EXPECT_EQ(console.RowBefore(chained, 6), kChooseRow);
  EXPECT_EQ(console.RowBefore(secondAgain, 5), ResultRow("10.00"));
  EXPECT_EQ(console.RowBefore(Last(), 3), FirstRow("10.00"));
  EXPECT_EQ(console.RowBefore(Last(), 4), SecondRow('*', "10,000.00"));
  EXPECT_EQ(console.RowBefore(Last(), 5), ResultRow("99,999.00"));
}

TEST_F(TinyCalcTest, ZeroFirstNumberCloses) {
  for (const std::string typed : {"", "0", "0.00004", "-", "."}) {
    for (const Key ending : {keys::kEnter, keys::kEsc, keys::kUp}) {
      SCOPED_TRACE(typed + " " + std::to_string(ending));
      console.Type(typed);
      console.PushKey(ending);
      Run();
      EXPECT_EQ(console.RowBefore(Last(), 3), BoxRow({{66, typed}}));
    }
  }
}

TEST_F(TinyCalcTest, ZeroSecondNumberStartsOverWithMinus) {
  Number("12");
  Downs(1);  // "+"
  Number("0");
  const std::size_t restarted = 7;  // "1" "2" Enter, Down Enter, "0" Enter
  Number("12");
  Downs(0);
  Number("5");
  console.PushKey('q');
  Run();
  EXPECT_EQ(console.RowBefore(restarted, 2), kTopRow);
  for (int row : {3, 4, 5}) EXPECT_EQ(console.RowBefore(restarted, row), BoxRow()) << row;
  EXPECT_EQ(console.RowBefore(Last(), 4), SecondRow('-', "5.00"));
  EXPECT_EQ(console.RowBefore(Last(), 5), ResultRow("7.00"));
}

// A number too wide for the field is written whole after "%", over the frame, and moved
// left as far as it must be to keep every digit on the screen.
TEST_F(TinyCalcTest, WideNumbersAreWrittenWhole) {
  const std::string left(60, ' ');
  Number("12345.67");
  Downs(2);
  Number("1000");
  console.PushKey('n');
  Run();
  EXPECT_EQ(console.RowBefore(Last(), 5), left + "║ = %12,345,670.00░ ");

  // Over the caller's screen, which comes back beside the box when it is drawn empty.
  console.ClearScreen();
  for (int row = 3; row <= 5; ++row) console.PrintRepeated(row, 1, 'x', kScreenColumns);
  const std::size_t start = console.KeysRead();
  Number("99999999");
  Downs(2);
  Number("9223372");
  const std::size_t again = start + 20;  // 8 digits Enter, Downs, 7 digits Enter
  console.PushKey('y');
  Downs(0);
  Number("0");
  console.PushKey(keys::kEnter);
  Run();
  EXPECT_EQ(console.RowBefore(start + 9, 3), std::string(60, 'x') + "║   %99,999,999.00░x");
  EXPECT_EQ(console.RowBefore(again, 5), std::string(55, 'x') + "= %922,337,190,776,628.00");
  // Carried on: the first number is wide again, the lines below it are the caller's again.
  const std::string xs(60, 'x');
  EXPECT_EQ(console.RowBefore(again + 1, 3), std::string(57, 'x') + "%922,337,190,776,628.00");
  EXPECT_EQ(console.RowBefore(again + 1, 4), xs + "║ *              ║░x");
  EXPECT_EQ(console.RowBefore(again + 1, 5), xs + "║                ║░x");
}

TEST_F(TinyCalcTest, ResultsNoMoneyHoldsAreNamedAndStartOver) {
  struct Step {
    int downs;
    std::string b;
  };
  struct Case {
    std::string name;
    std::string a;
    std::vector<Step> steps;  // carried on with "y" between them
  };
  // A carried-on step starts from the operator before it: "*" and one Down is "/".
  const std::vector<Case> cases = {
      {"product", "99999999", {{2, "99999999"}}},
      {"quotient", "99999999", {{2, "999999"}, {1, ".0001"}}},
      {"sum", "99999999", {{2, "9223372"}, {3, "99999999"}}},
      {"difference", "-9999999", {{2, "92233720"}, {2, "99999999"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console.ClearScreen();
    Number(c.a);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      if (i > 0) console.PushKey('y');
      Downs(c.steps[i].downs);
      Number(c.steps[i].b);
    }
    console.PushKey(keys::kEnter);  // the key after the message
    console.PushKey(keys::kEnter);  // an empty first number closes
    const int bells = console.Bells();
    Run();
    const std::size_t message = Last() - 1;
    EXPECT_EQ(console.RowBefore(message, 5), BoxRow({{63, "= OUT OF RANGE"}}));
    EXPECT_EQ(console.RowBefore(message, 6), std::string(60, ' ') + "╚═ press a key ══╝░ ");
    EXPECT_EQ(console.RowBefore(Last(), 2), kTopRow);
    for (int row : {3, 4, 5}) EXPECT_EQ(console.RowBefore(Last(), row), BoxRow()) << row;
    EXPECT_EQ(console.Bells(), bells + 1);
  }
}

TEST(CalculateTest, RoundsProductsAndRefusesWhatPassesTheRange) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  struct Case {
    std::int64_t a;
    char op;
    std::int64_t b;
    std::optional<std::int64_t> raw;
  };
  const std::vector<Case> cases = {
      {33333, '*', 30000, 99999},         // 3.3333 * 3
      {1, '*', 5000, 0},                  // 0.00005 to even: 0
      {3, '*', 5000, 2},                  // 0.00015 to even: 0.0002
      {-3, '*', 5000, -2},                //
      {100000, '/', 30000, 33333},        // 10 / 3
      {kMax, '+', 1, std::nullopt},       //
      {kMin, '-', 1, std::nullopt},       //
      {kMin, '*', -10000, std::nullopt},  // -(most negative)
      {kMin, '/', -10000, std::nullopt},  //
      {kMax, '*', 10000, kMax},           // times 1
      {kMax, '*', kMax, std::nullopt},    //
      {kMax, '/', 1, std::nullopt},       // divided by 0.0001
      {-kMax, '/', 10000, std::nullopt},  // a double rounds it to -2^63: refused
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + c.op + std::to_string(c.b));
    const std::optional<Money> result = Calculate(Money::FromRaw(c.a), c.op, Money::FromRaw(c.b));
    ASSERT_EQ(result.has_value(), c.raw.has_value());
    if (c.raw) {
      EXPECT_EQ(result->raw, *c.raw);
    }
  }
}

}  // namespace
}  // namespace lw
